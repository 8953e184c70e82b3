/*
 * Decides whether a record that was just read can be used, by testing list lengths, enum values
 * and numbers that the game relies on. The two Check functions walk a record and hand each member
 * to small helpers, which all end in Require. The first broken rule throws, with the member's name
 * in the message, and the record itself is never changed. Lists that are missing pass the length
 * tests, so a record that passes may still need filling in. Some checks rely on an earlier one
 * having proved a length.
 */
#include "game/data/saves/SaveRules.h"

#include <algorithm>
#include <limits>

#include "engine/core/DateTime.h"
#include "game/data/saves/SaveText.h"

namespace SaveRules {
namespace {

// Both ends included.
struct Range {
    int low;
    int high;
};

// Takes a number or the last allowed enum value; the range then starts at 0, so negative values
// are refused.
template <class E>
constexpr Range UpTo(E last) {
    return {0, static_cast<int>(last)};
}

constexpr Range kFlag = UpTo(1);
constexpr Range kCount = UpTo(std::numeric_limits<int>::max());
// Locked, open or beaten.
constexpr Range kBossStatus = UpTo(2);

// The message is put together only on failure, so a check that holds builds no string.
void Require(bool holds, const char* member) {
    if (!holds) throw SaveText::Unreadable(std::string(member) + " has an impossible length or value");
}

// Enums are compared as their numbers, because a file can hold a number that no enumerator has.
template <class T>
void CheckValue(T value, Range range, const char* member) {
    Require(static_cast<int>(value) >= range.low && static_cast<int>(value) <= range.high, member);
}

template <class T>
void CheckEach(const std::vector<T>& list, Range range, const char* member) {
    for (const T value : list) CheckValue(value, range, member);
}

// Missing and empty differ here: a list that the file gave as empty fails when a length is
// required, while one it never had passes.
template <class List>
void CheckLength(const Nullable<List>& list, int length, const char* member) {
    Require(list.IsNull() || std::ssize(list) == length, member);
}

void CheckList(const SavedList<int>& list, int length, Range range, const char* member) {
    CheckLength(list, length, member);
    CheckEach(list, range, member);
}

// Empty text passes, as a player who has not started has no first time yet.
void CheckTime(const std::string& text, const char* member) {
    Require(text.empty() || DateTime::Parse(text), member);
}

void CheckEffect(const EquipEffect& effect) {
    CheckValue(effect.effectRarity, UpTo(EffectRarity::S), "effectRarity");
    CheckValue(effect.equipEffectType, UpTo(EquipEffectType::Hp_Percent), "equipEffectType");
}

void CheckGems(const std::vector<GemData>& gems) {
    for (const GemData& gem : gems) {
        CheckValue(gem.gemType, UpTo(GemType::Hp), "gemType");
        CheckEffect(gem.equipEffect);
    }
}

void CheckEquips(const std::vector<std::optional<EquipSaveData>>& equips) {
    for (const auto& equip : equips) {
        // An empty slot is a valid entry and has nothing to check.
        if (!equip) continue;
        CheckValue(equip->eqr, UpTo(EquipRarity::mythic), "eqr");
        CheckEach(equip->et, UpTo(EquipEffectType::Hp_Percent), "et");
        CheckEach(equip->efr, UpTo(EffectRarity::S), "efr");
        // Both lists describe the same effects by position, so a rarity without a type, or the
        // reverse, is refused.
        Require(equip->efr.size() == equip->et.size(), "efr");
    }
}

void CheckHero(const RoleSaveData& hero) {
    // Levels start at 1, so the record's default of 0 is refused.
    CheckValue(hero.lv, {1, StaticData::maxRoleLevel}, "lv");
    CheckLength(hero.part_Equip, kEquipSlots, "part_Equip");
    CheckEquips(hero.part_Equip);
    CheckList(hero.part_Level, kEquipSlots, UpTo(StaticData::equipMaxStrengthenLevel), "part_Level");
    // Only the upper limit is fixed. A shorter list is accepted, and loading then gives levels to
    // the first skills alone.
    CheckValue(hero.skillLevels.size(), UpTo(StaticData::roleMaxSkillCount), "skillLevels");
    CheckEach(hero.skillLevels, UpTo(StaticData::skill_3), "skillLevels");
}

// Shop offers are saved as whole equipment and not in the short form of the bag. A null is refused
// here, although an empty bag slot passes.
void CheckOffer(const EquipPtr& equip) {
    Require(equip != nullptr, "shopEquipData");
    CheckValue(equip->equipPartType, UpTo(EquipPartType::deputy), "equipPartType");
    // An offer may belong to no hero, so none is allowed here, while the part above must be a real
    // slot.
    CheckValue(equip->roleType, UpTo(RoleType::none), "roleType");
    CheckValue(equip->equipType, UpTo(EquipType::Priest_Suit), "equipType");
    CheckValue(equip->equipRarity, UpTo(EquipRarity::mythic), "equipRarity");
    // Tiers run from 1 to 11, not from 0.
    CheckValue(equip->equipStrengthLevel, {1, kTiers}, "equipStrengthLevel");
    CheckGems(equip->gemDatas);
    std::ranges::for_each(equip->baseEquipEffects, CheckEffect);
    std::ranges::for_each(equip->extraEquipEffects, CheckEffect);
}

}  // namespace

void Check(const PlayerData& data) {
    constexpr int heroes = StaticData::maxRoleCount;
    CheckTime(data.firstTime, "firstTime");
    CheckTime(data.curGameTime, "curGameTime");
    CheckList(data.onlineLoad, kOnlineMarks, kFlag, "onlineLoad");
    CheckList(data.hadSignReward2StatuList, kSignMilestones, kFlag, "hadSignReward2StatuList");
    // A win moves the stage and the map one past the last.
    CheckValue(data.curChallengeSmallLevel, {1, StaticData::oneLevelMaxMonsters + 1}, "curChallengeSmallLevel");
    // With 36 maps, 37 is valid and means that all are won. Code that turns the map into an index
    // must allow for it.
    CheckValue(data.curChallengeBigLevel, {1, StaticData::maxPassLevel + 1}, "curChallengeBigLevel");
    CheckValue(data.isBossFail, kFlag, "isBossFail");
    CheckValue(data.isPasssAllLevel, kFlag, "isPasssAllLevel");
    CheckValue(data.buyBagCount, UpTo(StaticData::canAddBagCount), "buyBagCount");

    CheckList(data.hadNewRoleTween, heroes, kFlag, "hadNewRoleTween");
    // The first hero must be owned. Reading front() relies on the line above, which has already
    // refused a list that was given but is empty.
    Require(data.hadNewRoleTween.IsNull() || data.hadNewRoleTween.front() == 1, "hadNewRoleTween");
    CheckLength(data.roleSaveDatas, heroes, "roleSaveDatas");
    std::ranges::for_each(data.roleSaveDatas, CheckHero);
    CheckList(data.roleCloaks, heroes, UpTo(StaticData::roleMaxCloakCount), "roleCloaks");
    CheckList(data.roleArtifactLevel, heroes, kCount, "roleArtifactLevel");
    CheckList(data.roleArtifactexp, heroes, kCount, "roleArtifactexp");

    CheckLength(data.skillDebris, kHeroSkills, "skillDebris");
    // Together with the length this proves the map complete: 25 different keys, all from 1 to 25,
    // leave no skill id out.
    for (const auto& [skillId, count] : data.skillDebris) CheckValue(skillId, {1, kHeroSkills}, "skillDebris");
    CheckGems(data.gemDatas);
    CheckEquips(data.bagSaveEquips);
    CheckEquips(data.artifactSaveEquips);
}

void Check(const LocalData& data) {
    CheckList(data.levelFreeCount, StaticData::maxPassLevel, kCount, "levelFreeCount");
    CheckList(data.shopItemStatus, StaticData::maxShopItemCount, kFlag, "shopItemStatus");
    // The number of offers is free, and no offers at all is valid too.
    std::ranges::for_each(data.shopEquipData, CheckOffer);
    CheckList(data.hadBuffs, kAdvertBonuses, kFlag, "hadBuffs");
    CheckList(data.typeADCountList, kAdvertBonuses, kCount, "typeADCountList");
    CheckList(data.typeADBuffTimeList, kAdvertBonuses, kCount, "typeADBuffTimeList");
    // -1 lies below the lowest rarity and means that nothing is broken down.
    CheckValue(data.decomposeEquipQuality, {-1, static_cast<int>(EquipRarity::mythic)}, "decomposeEquipQuality");
    // The rows have no fixed length here, and none is allowed as an entry.
    CheckEach(data.roleTypes1, UpTo(RoleType::none), "roleTypes1");
    CheckEach(data.roleTypes2, UpTo(RoleType::none), "roleTypes2");

    // The upper end is one past the last group: with three groups 3 passes, yet the chest flags
    // end at index 2.
    CheckValue(data.playerBossBoxIndex, UpTo(StaticData::maxMazeBossLevel), "playerBossBoxIndex");
    CheckList(data.hadBigBossBoxRewards, StaticData::maxMazeBossLevel, kFlag, "hadBigBossBoxRewards");
    CheckList(data.bigBossStatus, StaticData::maxPassLevel, kBossStatus, "bigBossStatus");
    CheckLength(data.skillPrioritys, StaticData::maxRoleCount, "skillPrioritys");
    for (const std::vector<int>& order : data.skillPrioritys) {
        // Each position must occur exactly once: 4, 0, 1, 2, 3 passes, while 0, 0, 1, 2, 3 or a
        // shorter order fails.
        Require(std::ranges::is_permutation(order, kSkillListOrder), "skillPrioritys");
    }
}

}  // namespace SaveRules
