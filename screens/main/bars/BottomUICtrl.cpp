/*
 * Turns taps on the bottom buttons into moves of the page row. A tap enters ClickPanel, which may
 * ask a question first, then SwitchTo, which tells the model what to cancel, updates the music and
 * slides or places the row. When a slide ends, FinishSlide starts the guide steps of the page it
 * reached. curShowIndex and exitCallBack together decide both the question and the music, so a
 * change to either is followed by UpdateBgm.
 */
#include "screens/main/bars/BottomUICtrl.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/hero/bag/RoleBag.h"
#include "screens/hero/guide/NoviceGuideCtrl.h"
#include "screens/main/bars/BtnItem.h"
#include "screens/main/bars/GameFailPanel.h"

REGISTER_COMPONENT(BottomUICtrl, BaseComponent, btnParent, panelParent, bagItemTargetImage, shopIndex, bossIndex,
                   fightIndex, roleIndex, strengthenIndex)

namespace {

// The page that is shown while the row of pages stands at its origin.
constexpr int kMiddlePage = 2;
constexpr float kSlideSeconds = 0.2f;
constexpr int kDeveloperExp = 1'000'000;

}  // namespace

void BottomUICtrl::OnCreate() {
    GameModel::Instance().bagItemTargetImage = bagItemTargetImage;
    GameModel::Instance().bottomUICtrl = this;

    btnItems = btnParent->FindAllInChildren<BtnItem>();
    // A button's place in this list becomes its index, so the buttons must come in the same order
    // as the pages.
    for (int i = 0; const Ref<BtnItem>& button : btnItems) button->SetClickAct(i++, {this, &BottomUICtrl::ClickPanel});
    RaiseButton(kMiddlePage);

    screenWidth = panelParent->FindInParents<Canvas>()->GetNode()->Size().x;
    // With a screen 1080 wide, page 0 stands at -2160 and page 4 at 2160. GetTargetX(4) is -2160,
    // so moving the row there brings page 4 to the middle.
    for (int i = 0; i < panelParent->ChildCount(); ++i) panelParent->Child(i)->SetLocalPosition({-GetTargetX(i), 0});

    // Set before the call, so that ClickPanel sees no change of page and neither plays the sound
    // nor asks about a fight.
    curShowIndex = GI::Data().localData.noviceGuide2_3 == 1 ? fightIndex : roleIndex;
    ClickPanel(curShowIndex, curShowIndex == fightIndex);
}

float BottomUICtrl::GetTargetX(int index) const {
    return screenWidth * static_cast<float>(kMiddlePage - index);
}

void BottomUICtrl::ClickPanel(int index, bool needTween) {
    const bool leaves = index != curShowIndex;
    if (leaves) MyAudioCtrl::Instance()->PlayEffect("qtcjzh.mp3");
    // The question is put only on leaving the boss page during a fight. A tap on the boss button
    // itself goes straight through.
    if (!leaves || curShowIndex != bossIndex || !exitCallBack) {
        SwitchTo(index, needTween);
        return;
    }
    const auto answered = [this, index, needTween](const std::any& result) {
        // The cast gives null when the panel closes without a bool, which counts as staying.
        const bool* wantsToLeave = std::any_cast<bool>(&result);
        if (!wantsToLeave || !*wantsToLeave) return;
        // Empty by now if the fight ended under the question.
        exitCallBack();
        SwitchTo(index, needTween);
    };
    GI::UIMgr().Create("Prefabs/Panel/BossFightTipPanel", {}, PanelMaskMode::ClickDisappear, {this, answered});
}

void BottomUICtrl::SwitchTo(int index, bool needTween) {
    const bool isStreng = index == strengthenIndex;
    GameModel& model = GameModel::Instance();
    // From here on, index is the tapped button and curShowIndex the page. For the strengthen
    // button they are 0 and 1 with the default indices.
    curShowIndex = isStreng ? roleIndex : index;
    model.CheckStrengthen(isStreng);
    if (!isStreng) model.CheckCancelDecompostion();
    // Tests the button, not the page, so opening the anvil cancels the artifact too.
    if (index != roleIndex) model.CheckCancelArtifact();

    for (const Tween& slide : moveTweens) slide.Kill();
    moveTweens.clear();
    RaiseButton(index);
    const Vec2 target{GetTargetX(curShowIndex), 0};
    // Compares with where the row really stands. A second tap on the same button in mid-slide
    // therefore starts a new slide over the remaining distance.
    isTween = target.x != panelParent->LocalPosition().x;
    PostEvent(ShowGamePanelEvent{});
    UpdateBgm();

    // Going from the hero page to the anvil moves nothing, so FinishSlide will not run and the
    // guide has to be offered here.
    if (!isTween) {
        if (isStreng) OfferAnvilGuide();
    } else if (needTween) {
        moveTweens.push_back(
            Tweens::LocalMove(panelParent, target, kSlideSeconds).SetEase(Ease::Linear).OnComplete(this, [this, index] {
                FinishSlide(index);
            }));
    } else {
        panelParent->SetLocalPosition(target);
        isTween = false;
    }
}

void BottomUICtrl::RaiseButton(int index) {
    for (int i = 0; const Ref<BtnItem>& button : btnItems) button->SetShow(i++ == index);
}

void BottomUICtrl::FinishSlide(int index) {
    moveTweens.clear();
    isTween = false;

    const GameModel& model = GameModel::Instance();
    const auto guide = NoviceGuideCtrl::Find();
    const LocalData& local = GI::Data().localData;
    if (!guide) return;
    if (curShowIndex == shopIndex && local.noviceGuide5 == 0) guide->ShowGuide5();
    if (index == strengthenIndex) OfferAnvilGuide();
    if (curShowIndex == bossIndex && local.noviceGuide8 == 0) guide->ShowGuide8();
    // The anvil also shows the hero page, but its index differs, so it stops here and the hero
    // page's own guides stay away.
    if (index != roleIndex) return;
    if (local.noviceGuide2_3 == 1 && local.noviceGuide11 == 0) guide->ShowFirstEquipGuide();
    if (local.noviceGuide12 == 0 && !model.CheckPlayerBagIsNotFull()) guide->ShowGuide12();
}

void BottomUICtrl::OfferAnvilGuide() const {
    const GameModel& model = GameModel::Instance();
    if (!model.noviceGuideCtrl || GI::Data().localData.noviceGuide7 != 0) return;
    // The soldier's weapon is selected before the guide step opens over it.
    model.roleBag.As<RoleBag>()->ShowRoleAndEquipPart(RoleType::Soldier, EquipPartType::weapon);
    NoviceGuideCtrl::Find()->ShowGuide7();
}

void BottomUICtrl::SetBossTipCallback(Handler<> callback) {
    exitCallBack = std::move(callback);
    UpdateBgm();
}

void BottomUICtrl::UpdateBgm() {
    const bool wantFight = (curShowIndex == bossIndex && exitCallBack) || curShowIndex == fightIndex;
    // Without this check, each switch between two pages with the same music would ask for the
    // track again.
    if (wantFight == curFightBgm) return;
    curFightBgm = wantFight;
    MyAudioCtrl::Instance()->PlayBgm(wantFight ? "bgmfight.mp3" : "bgmshop.mp3");
}

void BottomUICtrl::FailGameHelp(int choice) {
    switch (choice) {
        case GameFailPanel::kStrengthen: ClickPanel(strengthenIndex, true); break;
        case GameFailPanel::kSkills: HelpWithSkills(); break;
        case GameFailPanel::kShop: ClickPanel(shopIndex, true); break;
        default: break;
    }
}

void BottomUICtrl::HelpWithSkills() {
    ClickPanel(roleIndex, true);
    GameModel& model = GameModel::Instance();
    const RoleType hero = model.roleBag->ShownRoleType();
    if (GI::Data().localData.noviceGuide4 != 0) {
        GI::UIMgr().Create("Prefabs/Panel/AddSkillPanel", hero, PanelMaskMode::ClickDisappear);
        return;
    }
    // The guide has the player learn this skill, which costs one shard.
    const int skill = model.GetRoleData(hero)->baseSkills.at(0);
    // Given only at zero, so coming back before the guide is done does not pile up shards.
    if (GI::Data().playerData.skillDebris[skill] == 0) model.AddSkillDebris(skill, 1);
    NoviceGuideCtrl::Find()->ShowGuide4();
}

void BottomUICtrl::OnFrame() {
    GameModel& model = GameModel::Instance();
    if (Keyboard::DeveloperKeyPressed("P"))
        GI::UIMgr().Create("Prefabs/Panel/TestSkillPanel", {}, PanelMaskMode::Block);
    if (Keyboard::DeveloperKeyPressed("T")) {
        for (const RoleType hero : {RoleType::Soldier, RoleType::Archer, RoleType::Assassin})
            model.TestRoleDamage(hero);
    }
    if (Keyboard::DeveloperKeyPressed("I")) model.TestMonsterDamage();
    if (Keyboard::DeveloperKeyPressed("O")) {
        GI::UIMgr().Create("Prefabs/Panel/TestPanel", {}, PanelMaskMode::ClickDisappear);
    }
    if (Keyboard::DeveloperKeyPressed("Y")) model.AddExp(kDeveloperExp);
}
