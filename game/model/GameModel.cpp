/*
 * Makes the one GameModel, builds each hero's run-time data from his saved record, and answers
 * queries about settings, bag, party and tickets. Little is copied: the collection accessors
 * return references into the saved records, so a caller who changes the result changes the
 * player's data. OninitAllRoleData must run after those records are filled and before anything
 * asks for a hero's RoleData.
 */
#include "game/model/GameModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Device.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

constexpr int kTwoTicketsFromMap = 16;
constexpr int kThreeTicketsFromMap = 30;

}  // namespace

GameModel::GameModel()
    : deviceModelString("deviceModel_" + Device::ModelName() + "|"),
      platformString(Format("platform_{0}|", Device::PlatformName())),
      countryString(Format("country_{0}|", Device::Region())) {}

GameModel& GameModel::InitStatics() {
    static GameModel instance;
    return instance;
}

// Starting from an empty dictionary lets a repeated call rebuild every hero from the current
// records. If a hero has no configuration the throw leaves the dictionary holding only those built
// before him.
void GameModel::OninitAllRoleData() {
    roleDataDic.clear();
    for (const auto& [roleType, saved] : roleSaveDataDic()) {
        const auto hero = std::make_shared<RoleData>();
        hero->roleConfig = RoleConfigCtrl::Instance().GetNewRoleConfig(roleType);
        if (!hero->roleConfig) throw std::out_of_range(Format("The hero table has no row for {0}", roleType));
        // This comes before Oninit_Role because it also adds missing skill levels to the very
        // record that `saved` points to, so the hero is initialised from a complete one.
        AddSkill(*hero, roleType);
        hero->Oninit_Role(saved);
        hero->GetAllUseEquipEffects(true);
        roleDataDic.emplace(roleType, hero);
    }
}

void GameModel::AddSkill(RoleData& hero, RoleType roleType) {
    hero.baseSkills = GetRoleTypeSkills(roleType);
    SetSkillLevel(roleType, hero.baseSkills);
}

std::vector<int> GameModel::GetRoleTypeSkills(RoleType roleType) {
    const auto skills = StaticData::SkillsOf(roleType);
    return {skills.begin(), skills.end()};
}

void GameModel::SetSkillLevel(RoleType roleType, const std::vector<int>& skillIds) {
    auto& levels = roleSaveDataDic().at(roleType)->curSkillDic;
    // emplace leaves a level that is already there alone. With {7: 3} saved and the skills 7 and
    // 8, the result is {7: 3, 8: 0}.
    for (const int id : skillIds) levels.emplace(id, 0);
}

const BaseSkill& GameModel::GetRoleBaseSkill(CharacterType characterType, RoleType roleType, int skillId,
                                             int& level) const {
    // Monsters have no saved record, so their skills count as level 1. A hero without a record, or
    // without this skill in it, throws std::out_of_range.
    level = characterType == CharacterType::monster ? 1 : roleSaveDataDic().at(roleType)->curSkillDic.at(skillId);
    return SkillCtrl::Instance().GetTargetSkill(skillId);
}

// The value is stored before the event goes out, since the event carries nothing and a listener
// has to read the new state from here. It is posted even when the value is unchanged.
void GameModel::showGameStatu(GameStatu value) {
    gameStatu = value;
    Post(GameStatuEvent{});
}

bool GameModel::audioEffectIsOpen() const {
    // Settings are saved as integers, and any value but 1 reads as off.
    return Local().audioEffectIsOpen == 1;
}

void GameModel::audioEffectIsOpen(bool value) {
    Local().audioEffectIsOpen = value ? 1 : 0;
    Post(AudioEffectEvent{});
}

bool GameModel::audioBgmIsOpen() const {
    return Local().audioBgmIsOpen == 1;
}

void GameModel::audioBgmIsOpen(bool value) {
    Local().audioBgmIsOpen = value ? 1 : 0;
    Post(AudioBgmEvent{});
}

bool GameModel::visratorIsOpen() const {
    return Local().visratorIsOpen == 1;
}

void GameModel::visratorIsOpen(bool value) {
    Local().visratorIsOpen = value ? 1 : 0;
}

std::vector<RoleType>& GameModel::roleTypes1() const {
    return Local().roleTypes1;
}

std::vector<RoleType>& GameModel::roleTypes2() const {
    return Local().roleTypes2;
}

std::vector<EquipPtr>& GameModel::playerBagEquips() const {
    return DataManager::Instance().bagEquipData;
}

std::vector<EquipPtr>& GameModel::artifactEquips() const {
    return DataManager::Instance().artifactEquips;
}

std::vector<GemData>& GameModel::playerGems() const {
    return Player().gemDatas;
}

std::map<RoleType, std::shared_ptr<RoleUseData>>& GameModel::roleSaveDataDic() const {
    return DataManager::Instance().curRoleDataDic;
}

bool GameModel::CanBayBagCount() const {
    return Player().buyBagCount < StaticData::canAddBagCount;
}

int GameModel::GetMaxBagCount() const {
    // The product is taken in 64 bits so that a large buyBagCount cannot overflow int before
    // Saturate sees the sum.
    return Saturate(StaticData::baseBagCount + std::int64_t{StaticData::onceAddCount} * Player().buyBagCount);
}

bool GameModel::CheckPlayerBagIsNotFull() const {
    // Only equipment in the bag takes up room here; gems and artifactEquips are not counted. A bag
    // already over its limit is also full.
    return std::ssize(playerBagEquips()) < GetMaxBagCount();
}

int GameModel::GetAllRole() const {
    int score = 0;
    for (const RoleType roleType : kRoleTypes) {
        // An unlocked hero must already be in roleDataDic, or GetRoleData throws. Locked heroes
        // are tested first and add nothing.
        if (CheckRoleIsUnlock(roleType)) AddSaturating(score, GetRoleData(roleType)->curRoleScore());
    }
    return score;
}

int GameModel::GetHadRoleCount() const {
    return static_cast<int>(std::ranges::count(Player().hadNewRoleTween, 1));
}

bool GameModel::HadFirstHelp() const {
    return Local().noviceGuide2_3 == 1;
}

// Each threshold belongs to the higher tier: map 15 gives 1, maps 16 to 29 give 2, and map 30
// gives 3.
int GameModel::GetLevelTickets(int monsterLevel) {
    if (monsterLevel < kTwoTicketsFromMap) return 1;
    return monsterLevel < kThreeTicketsFromMap ? 2 : 3;
}

// The result is a separate list, so a loop over it is not disturbed when a unit is removed from
// either row.
GameModel::Units GameModel::Heroes() const {
    Units heroes = firstRoleList;
    heroes.insert(heroes.end(), secondRoleList.begin(), secondRoleList.end());
    return heroes;
}

void GameModel::RefreshHeroPage() const {
    if (roleBag) roleBag->UpdateRoleData();
}
