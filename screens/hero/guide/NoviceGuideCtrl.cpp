/*
 * Turns the saved guide flags and the player's current map into due flags, and these into red
 * dots. Events drive it: passing a map raises flags, the end event of a step clears its own, and
 * the handlers then refresh the dots concerned. Steps are put on screen through one method, which
 * first makes another visible step give way. From then on the frame check tests whether the step's
 * button can be tapped, and withdraws the step when it can't for several frames running.
 * Withdrawing leaves the due flags as they are.
 */
#include "screens/hero/guide/NoviceGuideCtrl.h"

#include <algorithm>

#include "engine/input/Pointer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/hero/guide/NoviceGuide10.h"
#include "screens/hero/guide/NoviceGuide12.h"
#include "screens/hero/guide/NoviceGuide2_3.h"
#include "screens/hero/guide/NoviceGuide4.h"
#include "screens/hero/guide/NoviceGuide5.h"
#include "screens/hero/guide/NoviceGuide7.h"
#include "screens/hero/guide/NoviceGuide8.h"
#include "screens/hero/guide/NoviceGuide9_2.h"
#include "screens/hero/skills/AddSkillPanel.h"
#include "screens/main/bars/BottomUICtrl.h"
#include "screens/main/bars/BtnItem.h"
#include "screens/main/maps/SelectMapPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuideCtrl, BaseComponent, noviceGuide2_3, noviceGuide4, noviceGuide5, noviceGuide7,
                   noviceGuide8, noviceGuide9_2, noviceGuide10, noviceGuide12, shopBtn, anvilBtn, bossBtn,
                   roleBtnRedImage, shopBtnRedImage, anvilBtnRedImage, bossBtnRedImage, mapRedImage, fightRedImage)

namespace {

// The maps whose passing opens each feature.
constexpr int kSkillMap = 1;
// A feature opens once the player's current map is beyond the number given: with 2 here, the shop
// appears when he has reached map 3.
constexpr int kShopMap = 2;
constexpr int kFreeEntryMap = 2;
constexpr int kMapSelectionMap = 3;
constexpr int kAnvilMap = 4;
constexpr int kBossMap = 6;
constexpr int kSecondBossMap = 9;
// A step points one frame after it is shown, and a page slides in twelve.
constexpr int kFramesToTakeATap = 6;

// The comparison is strict because the current map is still being fought: at map 3, maps 1 and 2
// count as passed and 3 does not.
bool Passed(int map) {
    return Player().curChallengeBigLevel > map;
}

// The level asked for is compared with the highest among the heroes, not with that of the hero to
// be unlocked. A nonzero entry in hadNewRoleTween rules the hero out whatever the levels are.
bool CanUnlock(RoleType hero) {
    return Player().hadNewRoleTween.at(ToIndex(hero)) == 0 &&
           GameModel::Instance().GetMaxRoleLevel() >= StaticData::levelRole.at(ToIndex(hero));
}

// Its button is in view and hears a press at its centre, or a pop-up over the whole guide has the screen for now.
bool TakesItsTap(const Node& guide, const Button& button) {
    if (!button.Usable()) return false;
    // The test uses the centre alone, so a button partly off the canvas still counts while its
    // middle is on it.
    const Vec2 centre = button.GetNode()->CanvasBounds().Center();
    if (!kCanvasRect.Contains(centre)) return false;
    const Ref<Node> hit = Pointer::HitTest(centre);
    // Two hits are accepted: one whose press ends up at this button, and one on a node outside the
    // guide, which is taken for a pop-up. A hit on another node inside the guide means that the
    // button is covered, and no hit at all counts as a failure too.
    return hit && (Pointer::PressTarget(hit).Get() == button.GetNode() || !hit->IsWithin(&guide));
}

}  // namespace

Ref<NoviceGuideCtrl> NoviceGuideCtrl::Find() {
    return GameModel::Instance().noviceGuideCtrl.As<NoviceGuideCtrl>();
}

void NoviceGuideCtrl::OnCreate() {
    // Other screens reach the controller through this reference, and Find casts it back to the
    // concrete class.
    GameModel::Instance().noviceGuideCtrl = this;
    AddEvent<PassLevelEvent>(this, &NoviceGuideCtrl::PassGuide);
    AddEvent<NoviceGuide4OverEvent>(this, &NoviceGuideCtrl::SkillGuideOver);
    AddEvent<NoviceGuide5OverEvent>(this, &NoviceGuideCtrl::ShopGuideOver);
    AddEvent<NoviceGuide7OverEvent>(this, &NoviceGuideCtrl::AnvilGuideOver);
    AddEvent<NoviceGuide8OverEvent>(this, &NoviceGuideCtrl::BossGuideOver);
    AddEvent<NoviceGuide10OverEvent>(this, &NoviceGuideCtrl::MapGuideOver);
    AddEvent<NoviceGuide12OverEvent>(this, &NoviceGuideCtrl::AutoDecompostionOver);
    AddEvent<RoleLevelUpEvent>(this, &NoviceGuideCtrl::CheckNeedRoleGuide);
    AddEvent<AddNewRoleEvent>(this, &NoviceGuideCtrl::CheckNeedRoleGuide);
    AddEvent<BagHadCountEvent>(this, &NoviceGuideCtrl::CheckAutoDecompostion);
    AddEvent<FreeTickUpdateEvent>(this, &NoviceGuideCtrl::CheckFreeTickEvent);
    Oninit();
}

void NoviceGuideCtrl::Oninit() {
    if (Local().noviceGuide2_3 == 0) Show(*noviceGuide2_3);
    // Sized here to one entry per hero, because UpdateSelectRed writes with at(), which throws on
    // an empty vector.
    selectRoleReds.assign(std::size(kRoleTypes), false);
}

void NoviceGuideCtrl::OnStart() {
    // Events report only changes, so the state loaded at the start has to be worked out once by
    // hand.
    PassGuide();
    ShowFirstEquipGuide();
}

// Watches the step that is shown, if any.
void NoviceGuideCtrl::OnFrame() {
    // Only the first visible step is examined, as the loop returns after it. One good frame sets
    // the count back to 0, so five bad frames, a good one and five more bad ones hide nothing,
    // while the sixth bad frame in a row does.
    for (const auto& [step, button, panel] : Steps()) {
        if (!step->ActiveInTree()) continue;
        if (TakesItsTap(*GetNode(), *button)) {
            framesWithoutTap = 0;
        } else if (++framesWithoutTap >= kFramesToTakeATap) {
            GiveWay({step, button, panel});
        }
        return;
    }
    // With no step in view the count starts afresh, which also clears what is left after a step
    // has given way.
    framesWithoutTap = 0;
}

std::array<NoviceGuideCtrl::StepParts, 8> NoviceGuideCtrl::Steps() const {
    // Built anew on each call, so that a panel opened since the last frame is seen. A null panel
    // marks a step with nothing to close when it gives way.
    return {{{noviceGuide2_3->GetNode(), noviceGuide2_3->guideBtn, nullptr},
             {noviceGuide4->GetNode(), noviceGuide4->guideBtn, noviceGuide4->addSkillPanel},
             {noviceGuide5->GetNode(), noviceGuide5->guideBtn, nullptr},
             {noviceGuide7->GetNode(), noviceGuide7->guideBtn, nullptr},
             {noviceGuide8->GetNode(), noviceGuide8->guideBtn, nullptr},
             {noviceGuide9_2->GetNode(), noviceGuide9_2->guideBtn, nullptr},
             {noviceGuide10->GetNode(), noviceGuide10->guideBtn, noviceGuide10->selectMapPanel},
             {noviceGuide12->GetNode(), noviceGuide12->guideBtn, nullptr}}};
}

// The panel that the step opened would otherwise be left over another page, or over the next step.
void NoviceGuideCtrl::GiveWay(const StepParts& parts) {
    parts.step->SetActive(false);
    if (parts.panel) parts.panel->Close();
}

// The step asked for last is the one on the page in view, or the one that the player has just chosen.
void NoviceGuideCtrl::Show(const Component& step) {
    for (const auto& [other, button, panel] : Steps()) {
        // The requested step is passed over, so that asking again for one already in view doesn't
        // hide it or close its panel.
        if (other != step.GetNode() && other->ActiveInTree()) GiveWay({other, button, panel});
    }
    // Bad frames counted for the previous step must not shorten the time that the new one gets to
    // come into place.
    framesWithoutTap = 0;
    step.GetNode()->SetActive(true);
}

void NoviceGuideCtrl::ShowGuide4() {
    Show(*noviceGuide4);
}

void NoviceGuideCtrl::ShowGuide5() {
    Show(*noviceGuide5);
}

void NoviceGuideCtrl::ShowGuide7() {
    Show(*noviceGuide7);
}

void NoviceGuideCtrl::ShowGuide8() {
    Show(*noviceGuide8);
}

void NoviceGuideCtrl::ShowGuide9_2() {
    Show(*noviceGuide9_2);
}

void NoviceGuideCtrl::ShowGuide10(Handler<const std::any&> closed) {
    // Handed over before the step is shown, so that the handler is in place by the time the player
    // can press.
    noviceGuide10->SetPanelCallBack(std::move(closed));
    Show(*noviceGuide10);
}

void NoviceGuideCtrl::ShowGuide12() {
    Show(*noviceGuide12);
}

void NoviceGuideCtrl::PassGuide() {
    const LocalData& local = Local();
    // These flags are only raised here, never lowered: once due, a step stays due until its end
    // event clears it. The saved flag must be set by then, or the next passed map would raise it
    // again.
    isNeedGuide4 |= Passed(kSkillMap) && local.noviceGuide4 == 0;
    isNeedGuide5 |= Passed(kShopMap) && local.noviceGuide5 == 0;
    isNeedGuide7 |= Passed(kAnvilMap) && local.noviceGuide7 == 0;
    isNeedGuide8 |= Passed(kBossMap) && local.noviceGuide8 == 0;
    isNeedGuide10 |= Passed(kMapSelectionMap) && local.noviceGuide10 == 0;
    CheckEquipRed();
    CheckShopRed();
    CheckAnvilRed();

    // The buttons follow the map alone, so a feature stays open after its step is done.
    shopBtn->SetActive(Passed(kShopMap));
    anvilBtn->SetActive(Passed(kAnvilMap));
    bossBtn->SetActive(Passed(kBossMap));
    // These two refresh the other dots.
    CheckSecondBoss();
    CheckFreeTick();
}

void NoviceGuideCtrl::CheckNeedRoleGuide() {
    // Assigned and not merged with the old value, so a hero stops counting once his unlocking has
    // been recorded and one of the two events calls this again.
    noviceGuide6_2 = CanUnlock(RoleType::Priest);
    noviceGuide6_3 = CanUnlock(RoleType::Archer);
    noviceGuide6_4 = CanUnlock(RoleType::Mage);
    noviceGuide6_5 = CanUnlock(RoleType::Assassin);
    CheckEquipRed();
}

void NoviceGuideCtrl::ShowFirstEquipGuide() {
    const GameModel& model = GameModel::Instance();
    isNeedGuide11 = false;
    if (Local().noviceGuide11 == 0 && model.CheckNewEquip()) {
        const auto bar = model.bottomUICtrl.As<BottomUICtrl>();
        // If the hero page is already open, the dot would lead the player to where he is. The hint
        // is then stored as done at once, and otherwise the dot is lit.
        if (bar->curShowIndex == bar->roleIndex) {
            Local().noviceGuide11 = 1;
        } else {
            isNeedGuide11 = true;
        }
    }
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckAutoDecompostion() {
    if (Local().noviceGuide12 != 0) return;
    // Follows the bag both ways until the step is done: a full bag lights the dot, and room made
    // in it puts the dot out at the next count event.
    isNeedGuide12 = !GameModel::Instance().CheckPlayerBagIsNotFull();
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckFreeTick() {
    const auto& freeEntries = Local().levelFreeCount;
    isFreeMap = false;
    // Entry 0 belongs to map 1, hence the + 1, and the loop ends at the first map not passed. With
    // the counts 0, 2, 1 and the player at map 3, entries 0 and 1 are read and the 2 sets the
    // flag. At map 2 only entry 0 is read, and kFreeEntryMap is not yet passed, so even a count
    // there would not set it.
    for (int index = 0; index < std::ssize(freeEntries) && Passed(index + 1); ++index) {
        isFreeMap |= Passed(kFreeEntryMap) && freeEntries.at(index) > 0;
    }
    CheckFightRed();
    CheckMapRed();
}

void NoviceGuideCtrl::CheckSecondBoss() {
    // Recomputed in full, so calling this again after the saved flag is set puts this reason for
    // the dot out.
    isNeedGuide13 = Local().noviceGuide13 == 0 && Passed(kSecondBossMap);
    CheckBossRed();
}

void NoviceGuideCtrl::UpdateSelectRed(RoleType roleType, bool isRed) {
    selectRoleReds.at(ToIndex(roleType)) = isRed;
    CheckEquipRed();
}

void NoviceGuideCtrl::SkillGuideOver() {
    isNeedGuide4 = false;
    CheckEquipRed();
}

void NoviceGuideCtrl::ShopGuideOver() {
    isNeedGuide5 = false;
    CheckShopRed();
}

void NoviceGuideCtrl::AnvilGuideOver() {
    isNeedGuide7 = false;
    CheckAnvilRed();
}

void NoviceGuideCtrl::BossGuideOver() {
    isNeedGuide8 = false;
    CheckBossRed();
}

void NoviceGuideCtrl::MapGuideOver() {
    isNeedGuide10 = false;
    CheckMapRed();
}

void NoviceGuideCtrl::AutoDecompostionOver() {
    isNeedGuide12 = false;
    CheckEquipRed();
}

void NoviceGuideCtrl::CheckEquipRed() {
    // Several reasons share the one dot of the hero button, so each handler changes its own flag
    // and leaves the decision to this method. Setting the image directly would put out a dot that
    // another reason still needs.
    const bool heroWaits = noviceGuide6_2 || noviceGuide6_3 || noviceGuide6_4 || noviceGuide6_5;
    const bool heroIsRed = std::find(selectRoleReds.begin(), selectRoleReds.end(), true) != selectRoleReds.end();
    roleBtnRedImage->SetActive(isNeedGuide4 || isNeedGuide11 || isNeedGuide12 || heroWaits || heroIsRed);
}

void NoviceGuideCtrl::CheckShopRed() {
    shopBtnRedImage->SetActive(isNeedGuide5);
}

void NoviceGuideCtrl::CheckAnvilRed() {
    anvilBtnRedImage->SetActive(isNeedGuide7);
}

void NoviceGuideCtrl::CheckBossRed() {
    bossBtnRedImage->SetActive(isNeedGuide8 || isNeedGuide13);
}

void NoviceGuideCtrl::CheckMapRed() {
    // A due map step lights this dot alone, whereas a free entry lights the fight dot as well.
    mapRedImage->SetActive(isNeedGuide10 || isFreeMap);
}

void NoviceGuideCtrl::CheckFightRed() {
    fightRedImage->SetActive(isFreeMap);
}
