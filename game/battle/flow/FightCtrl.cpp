/*
 * Builds the units of a fight from the model's formation and a monster config, hangs them in the
 * slots, and hands the same lists to the model. FieldFormation is the one way the party is laid
 * out: it reuses the units it is given and makes the rest, so a fresh party, a new hero and a
 * changed order differ just in what they pass. Changes of order and skin are kept as flags until
 * the next stage monster is fielded. Banners run on timers, and the win or defeat banner passes
 * control back through its callback.
 */
#include "game/battle/flow/FightCtrl.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/GI.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/effects/FightSkillTween.h"
#include "game/battle/flow/MainLine.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/view/GameMap.h"
#include "game/battle/view/LevelTitle.h"
#include "game/battle/view/LogCtrl.h"
#include "game/battle/view/MoveBg.h"
#include "game/battle/view/SceneStartTween.h"
#include "game/battle/view/SelectLevelCtrl.h"
#include "game/battle/view/ShowDamageText.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(FightCtrl, BaseComponent, isMain, roleTemplate, itemParent, moveBg, gameMap, showDamageText, logCtrl,
                   winSkeletonGraphic, bossSkeletonGraphic, fightSkillTween, levelTitle, selectLevelCtrl,
                   sceneStartTween, returnBtn)

namespace {

// The monsters' skills have the ids above this.
constexpr int kLastHeroSkillId = 100;

GameModel& Model() {
    return GameModel::Instance();
}

bool FightPageShown() {
    // With no bottom bar yet, the fight page counts as shown.
    const auto& bar = Model().bottomUICtrl;
    return !bar || bar->CurShowIndex() == bar->FightIndex();
}

void PlaySound(std::string_view name) {
    MyAudioCtrl::Instance()->PlayEffect(name, Model().FightPage());
}

// Gives the clip's length.
float ShowClip(Skeleton& skeleton, std::string_view clip) {
    skeleton.GetNode()->SetActive(true);
    skeleton.SetAnimation(clip, false);
    return skeleton.ClipDuration(clip);
}

std::shared_ptr<RoleData> NewMonsterData(const MonsterConfig& config) {
    auto data = std::make_shared<RoleData>();
    data->Oninit_Monster(config);
    return data;
}

void ApplyTestSkill(RoleData& monster) {
    const auto& game = BaseGameCtrl::Instance();
    // The test skill replaces the monster's whole list, and hero skills are left out: an id of 105
    // is taken, 22 or 100 is not.
    if (game && game->isTestSkill && game->testSkillID > kLastHeroSkillId) monster.baseSkills = {game->testSkillID};
}

}  // namespace

void FightCtrl::OnCreate() {
    if (isMain) {
        GetNode()->Add<OneFightCtrl>()->SetFightCtrl(this);
    } else {
        GetNode()->Add<BossFightCtrl>()->SetFightCtrl(this);
    }
}

void FightCtrl::OnFrame() {
    // The clock stands still for ordinary monsters; GenLevelMonsters sets it back to 0 with each
    // stage monster it fields.
    if (isBossFight) fightTime += Clock::Delta();
}

Ref<Node> FightCtrl::GenRoleItem(int lineIndex) {
    return roleTemplate.Instantiate(itemParent->Child(lineIndex));
}

void FightCtrl::InitBaseRole() {
    // The party is rebuilt from the current formation with new units, so changes still waiting
    // have nothing left to do.
    isChangeOfPosition = false;
    isChangeOfSkin = false;
    FieldFormation({});
    Model().InitRoleDamageDic();
}

void FightCtrl::UpdateRoleCount() {
    // Without a party there is no fight to join; the next one is built from the formation anyway.
    if (Model().gameStatu == GameStatu::bossGame || Model().roleItemDic.empty()) return;
    // The copy must be taken first, because FieldFormation overwrites both rows. What is in the
    // new party but not in the copy has just joined, and those units alone are started; the others
    // are already fighting.
    const Units before = Party();
    FieldFormation(before);
    for (const auto& unit : Party()) {
        if (std::ranges::find(before, unit) == before.end()) unit->SetStartFight();
    }
}

// A hero keeps his unit if he has one among `fielded`.
FightCtrl::Units FightCtrl::FieldRow(int lineIndex, const std::vector<RoleType>& formation, const Units& fielded) {
    Units row;
    for (const RoleType type : formation) {
        if (type == RoleType::none) continue;
        // The search covers the units of both rows, so a hero moved from the back row to the front
        // keeps his unit and its state.
        const auto own = std::ranges::find(fielded, type, [](const auto& unit) { return unit->roleData->roleType(); });
        if (own != fielded.end()) {
            row.push_back(*own);
        } else {
            // The unit is made directly under the slot group; FillSlots later hangs it on a slot.
            row.push_back(GenRoleItem(lineIndex)->Get<BaseRole>());
            row.back()->SetRoleData(Model().GetRoleData(type));
        }
    }
    return row;
}

void FightCtrl::FieldFormation(const Units& fielded) {
    firstRoles = FieldRow(kBackRow, Model().roleTypes1(), fielded);
    secondRoles = FieldRow(kFrontRow, Model().roleTypes2(), fielded);
    UpdateRolePos(firstRoles, secondRoles);
    // The model gets the same rows as the view. Whoever changes a row must come through here, or
    // the two drift apart.
    Model().InitRoles(firstRoles, secondRoles);
}

FightCtrl::Units FightCtrl::Party() const {
    Units party = firstRoles;
    party.insert(party.end(), secondRoles.begin(), secondRoles.end());
    return party;
}

void FightCtrl::UpdateRolePos(const Units& backRow, const Units& frontRow) {
    FillSlots(kBackRow, backRow);
    FillSlots(kFrontRow, frontRow);
}

void FightCtrl::UpdateMonsterPos(const Units& monsters) {
    FillSlots(kMonsters, monsters);
}

void FightCtrl::FillSlots(int lineIndex, const Units& units) {
    std::vector<Ref<Node>> slots = itemParent->Child(lineIndex)->Children();
    // New units wait in the group, beside its slots.
    std::erase_if(slots, [](const auto& child) { return child->template FindRaw<BaseRole>() != nullptr; });
    // Spare slots are switched off: with 5 slots and 3 units, the last two are hidden.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetActive(i < units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        // There must be a slot for every unit, as at() throws beyond the last one. The position is
        // cleared after the move, so that the unit sits exactly on its new parent.
        units[i]->GetNode()->SetParent(slots.at(i)->Child(0));
        units[i]->GetNode()->SetLocalPosition({});
    }
}

void FightCtrl::GenLevelMonsters(int bigLevel, int smallLevel) {
    if (Model().gameStatu == GameStatu::bossGame) return;
    // After a lost boss fight the party waits at the boss's place, and earlier monsters come to it.
    const bool waitsAtBoss =
        Model().gameStatu == GameStatu::onHookGame && DataManager::Instance().playerData.isBossFail == 1;
    // Places count from 0. Stage 4 normally gives place 3 and shows (4/12). When waiting for the
    // boss at stage 11, the place is 11 and the counter shows (12/12), while the monster comes
    // from failMonsterIndex.
    const int place = waitsAtBoss ? smallLevel : smallLevel - 1;
    gameMap->SetLevelValue(place);
    levelTitle->ShowValue(Format("({0}/{1})", place + 1, MainLine::kStagesPerMap));

    const MonsterConfig* config = GameModel::GenMonsterData(bigLevel, waitsAtBoss ? failMonsterIndex : smallLevel);
    // Without a config the strip and the counter have moved, but the old monster, the boss flag
    // and the clock stay as they were.
    if (!config) return;
    isBossFight = config->monsterType == MonsterType::bigBoss;
    if (isBossFight) SetBossFightStart();
    fightTime = 0;

    const auto monster = NewMonsterData(*config);
    ApplyTestSkill(*monster);
    FieldMonster(monster);
    ApplyPartyChanges();
}

void FightCtrl::GenLevelMonsters(const MonsterConfig& config) {
    FieldMonster(NewMonsterData(config));
}

void FightCtrl::FieldMonster(const std::shared_ptr<RoleData>& data) {
    const Ref<BaseRole> unit = GenRoleItem(kMonsters)->Get<BaseRole>();
    unit->SetMonsterData(data);
    UpdateMonsterPos({unit});
    Model().monsterList = {unit};
}

void FightCtrl::ApplyPartyChanges() {
    // The exchange clears the flag as it reads it, so one request is applied once. Passing the
    // present party keeps its units and changes their places. Skins come second, so that they also
    // reach units made by the new formation.
    if (std::exchange(isChangeOfPosition, false)) FieldFormation(Party());
    if (std::exchange(isChangeOfSkin, false)) {
        for (const auto& unit : Party()) unit->UpdateSkin();
    }
}

void FightCtrl::SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack) {
    // A lost boss fight is reported before the page check, so the record goes out even if the
    // banner is skipped. A win is reported by the flow instead.
    if (!isWin && isBossFight) Upload_fight1(false);
    if (!FightPageShown()) {
        callBack();
        return;
    }
    // A banner that starts while another plays takes over its blocker and replaces its timer, so
    // the earlier callback is dropped.
    if (!maskPanel) maskPanel = GI::UIMgr().Create("Prefabs/Panel/maskPanel");
    PlaySound(isWin ? "shengli.mp3" : "shibai.mp3");
    const float length = ShowClip(*winSkeletonGraphic, isWin ? "cleared_en" : "defeat_en");
    winSkeletonTimer.Kill();
    winSkeletonTimer = StartOnceTimer(
        [this, callBack] {
            // The blocker goes first, so that a follow-up that fails cannot lock the screen.
            if (const auto blocker = std::exchange(maskPanel, nullptr)) blocker->Close();
            winSkeletonGraphic->GetNode()->SetActive(false);
            callBack();
        },
        length);
}

void FightCtrl::SetBossFightStart() {
    PlaySound("Kaishi.mp3");
    const float length = ShowClip(*bossSkeletonGraphic, "cleared_en");
    bossSkeletonTimer.Kill();
    // The timer does no more than hide the graphic; the fight does not wait for it.
    bossSkeletonTimer = StartOnceTimer([this] { bossSkeletonGraphic->GetNode()->SetActive(false); }, length);
}

void FightCtrl::Upload_fight1(bool isPass) const {
    // The cast cuts the fraction off, so 37.9 seconds are sent as 37. Upload_fight2 sends the
    // fraction too.
    Upload("fight1", isPass, Format("{0}", static_cast<int>(fightTime)));
}

void FightCtrl::Upload_fight2(bool isPass) const {
    Upload("fight2", isPass, Format("{0}", fightTime));
}

void FightCtrl::Upload(std::string_view contentType, bool isPass, const std::string& seconds) const {
    const PlayerData& player = DataManager::Instance().playerData;
    // The level is the player's saved one, not the one on view: at map 3, stage 7 the text begins
    // with curLevel_3-7|. Fields end with a bar, and a name is parted from its value by an
    // underscore.
    std::string content = Format("curLevel_{0}-{1}|", player.curChallengeBigLevel, player.curChallengeSmallLevel);
    content += Format("isPass_{0}|", isPass);
    content += Format("maxLevel_{0}|", Model().GetMaxRoleLevel());
    content += Format("maxScore_{0}|", Model().roleScore());
    content += Format("fightTime_{0}|", seconds);
    content += Format("tickets_{0}|", player.tickets);
    content += Format("intensify_{0}|", player.intensify);
    content += Format("coin_{0}|", player.coin);
    content += Format("diamond_{0}|", player.diamond);
    Model().UploadData(std::string(contentType), std::move(content));
}

void FightCtrl::KillAllSkillTween() {
    fightSkillTween->KillAll();
}
