/*
 * Checks the tables of maps, monsters, heroes, skins, sign-in rewards and skill prices against the
 * ranges and sizes the game counts on. The small matcher builders at the top name rules that
 * several tests share, such as a valid equipment key or a usable list of weights. ForEachMonster
 * walks every stage of every map and adds its position to any failure. Sizes are mostly tied to
 * StaticData, so raising a limit there makes these tests ask for the new rows.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/Skeleton.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/support/Test.h"

using testing::_, testing::AllOf, testing::AnyOf, testing::Contains, testing::ContainsRegex, testing::Each,
    testing::Field, testing::FieldsAre, testing::Ge, testing::Gt, testing::IsEmpty, testing::Le, testing::Message,
    testing::Not, testing::SizeIs, testing::Truly, testing::VariantWith;

namespace {

constexpr int kMaps = StaticData::maxPassLevel;

const MonsterConfigCtrl& Monsters() {
    return MonsterConfigCtrl::Instance();
}

const RoleConfigCtrl& Roles() {
    return RoleConfigCtrl::Instance();
}

// These are the hero ids that the skill table test expects; the monsters' ids start at 101, so the
// two cannot be mixed up.
auto IsHeroSkill() {
    return AllOf(Ge(1), Le(25));
}

// A key is good if the equipment table finds a config for it. Inside Each, an empty list of keys
// passes.
auto IsEquipKey() {
    return Truly([](const std::string& key) { return EquipCtrl::Instance().GetTargetEquipConfig(key) != nullptr; });
}

// Weights whose sum is 0 would give NaN.
auto AreChances() {
    // At least one weight must be exactly 1: {0.2, 1} passes, while {0, 0.5} and an empty list
    // fail.
    return AllOf(Each(AllOf(Ge(0), Le(1))), Contains(1));
}

void ForEachMonster(const std::function<void(const MonsterConfig&)>& check) {
    for (const auto& map : Monsters().monsterConfigs) {
        for (const MonsterConfig& monster : map) {
            // The trace reads like "monster 3-12", map first and stage second, and lasts only for
            // this one check.
            SCOPED_TRACE(Message() << "monster " << monster.bigLevel << "-" << monster.smallLevel);
            check(monster);
        }
    }
}

TEST(WorldContent, EveryMapHasTwelveStagesWithItsBossesInPlace) {
    // Fatal, so the lookups below run only on a full table.
    ASSERT_THAT(Monsters().monsterConfigs, AllOf(SizeIs(kMaps), Each(SizeIs(StaticData::oneLevelMaxMonsters))));
    ForEachMonster([](const MonsterConfig& monster) {
        const int stage = monster.smallLevel;
        // Compares addresses, not contents: the lookup must return this very row. A row with the
        // wrong map or stage number, or a second one with the same numbers, fails.
        EXPECT_EQ(Monsters().GetNewMonsterConfig(monster.bigLevel, stage), &monster);
        // Stage 12 has the big boss, stages 5 and 10 have small ones, and the other nine are
        // normal.
        EXPECT_EQ(monster.monsterType, stage == 12      ? MonsterType::bigBoss
                                       : stage % 5 == 0 ? MonsterType::smallBoss
                                                        : MonsterType::normal);
        // Digits and the bar are banned from names, and an empty name fails as well.
        EXPECT_THAT(monster.name, AllOf(Not(IsEmpty()), Not(ContainsRegex("[0-9|]"))));
        EXPECT_GT(monster.hp, 0);
        EXPECT_GT(monster.attack, 0);
        EXPECT_GT(monster.attackSpeed, 0.6f) << "the next attack would cancel the blow";
        EXPECT_THAT(monster.skills, Each(AllOf(Ge(101), Le(122))));
    });
}

TEST(WorldContent, DropsCanBeDrawn) {
    ForEachMonster([](const MonsterConfig& monster) {
        EXPECT_THAT(monster.equipNames, Each(IsEquipKey()));
        EXPECT_THAT(monster.equipProbability_Num, AreChances());
        // One weight for each name, at the same index. A piece added to a monster's drops needs
        // its weight here too.
        EXPECT_THAT(monster.equipProbability_Name, AllOf(AreChances(), SizeIs(monster.equipNames.size())));
        EXPECT_THAT(monster.equipProbability_Quality_HadMythic, AllOf(AreChances(), SizeIs(Le(kEquipRarityCount))));
        EXPECT_THAT(monster.equipProbability_Quality_NoMythic, AreChances());
        // at() also requires the list to reach as far as legendary, and the weight there must be
        // exactly 1.
        EXPECT_EQ(monster.equipProbability_Quality_NoMythic.at(ToIndex(EquipRarity::legendary)), 1)
            << "a mythic weight";
        EXPECT_THAT(monster.skillDebris, Each(IsHeroSkill()));
        // Only bosses may drop skill shards; a normal monster's list must be empty.
        EXPECT_TRUE(monster.skillDebris.empty() || monster.monsterType != MonsterType::normal);
    });
}

TEST(WorldContent, EveryMonsterHasItsSkeletonAndSkin) {
    // One figure serves all monsters. Its skeleton is set first and Initialize called after, so
    // that the skin names read below belong to the current monster.
    const Ref<Skeleton> figure = Node::Create("Figure")->Add<Skeleton>();
    ForEachMonster([&](const MonsterConfig& monster) {
        figure->skeleton = monster.skeletonName;
        figure->Initialize();
        EXPECT_THAT(figure->SkinNames(), Contains(monster.spinSkinName));
    });
}

TEST(WorldContent, EveryMapHasItsRows) {
    EXPECT_THAT(Monsters().levelScoreConfigs, SizeIs(kMaps));
    EXPECT_THAT(Monsters().passLevelSecond, AllOf(SizeIs(kMaps), Each(Gt(0))));
    EXPECT_THAT(Monsters().bosssLevels, SizeIs(StaticData::maxMazeBossLevel));
    // The fields are matched in the order of their declaration: the first is ignored, the second
    // holds hero skill ids, and the last two have lower limits of 5 and 10000.
    EXPECT_THAT(Monsters().mazeBossDdropOuts,
                AllOf(SizeIs(kMaps), Each(FieldsAre(_, Each(IsHeroSkill()), Ge(5), Ge(10000)))));
    std::set<std::string> names;
    for (const auto& map : Monsters().monsterMapDatas) {
        // A set keeps a repeated name once, so two maps with the same name leave it one short of
        // the expected size.
        names.insert(map.levelName);
        EXPECT_THAT(map.equips, Each(IsEquipKey())) << map.levelName;
    }
    EXPECT_THAT(names, SizeIs(kMaps));
}

TEST(HeroContent, BaseStatisticsAreUsable) {
    // One entry for each step between levels, so there is none for the top level.
    EXPECT_THAT(Roles().expList, AllOf(SizeIs(StaticData::maxRoleLevel - 1), Each(Gt(0))));
    for (const RoleType hero : kRoleTypes) {
        const RoleConfig& config = Roles().roleConfigDic.at(hero);
        SCOPED_TRACE(config.roleName);
        // These cells are whole numbers but count as shares: 1 would be certainty.
        EXPECT_THAT((std::array{static_cast<int>(config.criticalChance), config.dodge, config.physicalDefense,
                                config.spellDefense}),
                    Each(0));
        EXPECT_GT(config.hitRate, 0);
        EXPECT_GE(config.attackSpeed, 2);
        // The growth is a factor just above 1, and small changes add up over many levels: 1.03
        // applied 10 times gives about 1.34, and 1.08 gives about 2.16.
        EXPECT_THAT(config.baseHpGrow_Bottom, AllOf(Ge(1.03f), Le(1.08f)));
    }
}

TEST(HeroContent, EverySkinIsUnlockedOnceAndHelpsInAFight) {
    using enum EquipEffectType;
    const auto& unlocks = Roles().GetAllSkin();
    ASSERT_THAT(unlocks, SizeIs(kMaps));
    EXPECT_TRUE(unlocks.front().isUnlockSkin) << "the guide shows this one";
    EXPECT_FALSE(unlocks.back().isUnlockSkin);
    // Each map from 1 to the last must find its own unlock entry.
    for (int map = 1; map <= kMaps; ++map) EXPECT_EQ(Roles().CheckHadGetSkin(map).passLevel, map);

    // The Soldier's count is the measure for the others; the loop below requires every hero to
    // have as many.
    const std::size_t each = Roles().GetRoleSkins(RoleType::Soldier).size();
    // Each hero's first skin is not unlocked by a map, hence one less for each. With 3 skins and 4
    // heroes there would be 8 unlocks.
    EXPECT_THAT(
        unlocks,
        Contains(Field(&RoleConfigCtrl::LevelSkin::isUnlockSkin, true)).Times((each - 1) * StaticData::maxRoleCount));
    for (const RoleType hero : kRoleTypes) {
        const std::vector<RoleSkin> skins = Roles().GetRoleSkins(hero);
        ASSERT_THAT(skins, SizeIs(each));
        for (int index = 0; index < std::ssize(skins); ++index) {
            const EquipEffect& bonus = skins[index].skinAddEffect;
            EXPECT_EQ(skins[index].skinIndex, index);
            // Names count from 1 and indexes from 0, so index 0 goes with "p1".
            EXPECT_EQ(skins[index].skinName, "p" + std::to_string(index + 1));
            // Only the first skin has no map that unlocks it; every later one must have a map
            // number above 0.
            EXPECT_EQ(Roles().GetSkinPassLevel(hero, index) > 0, index > 0);
            EXPECT_THAT(bonus.equipEffectType, Not(AnyOf(CriticalStrike, HPRevert, Haste)));
            // Hit is the exception and may be 1 or more; for the other bonuses 1 would mean a full
            // 100 percent.
            EXPECT_TRUE(bonus.equipEffectType == Hit || bonus.addCount < 1) << "the bonus is a share";
        }
    }
}

TEST(HeroContent, SignInsPayGoodsThatHaveACount) {
    using enum ItemType;
    for (const bool firstWeek : {true, false}) {
        // VariantWith<int> fails if the reward holds anything but a whole number, so a listed type
        // with the wrong kind of value is caught too.
        EXPECT_THAT(
            Roles().GetSignReward(firstWeek),
            AllOf(SizeIs(StaticData::signMaxCount),
                  Each(FieldsAre(AnyOf(coin, diamond, intensify, tickets, skillDebrisNum), VariantWith<int>(Gt(0))))));
    }
}

TEST(HeroContent, ASkillIsLearnedWithOneShardAndHasThirtyLevels) {
    const SkillCtrl& skills = SkillCtrl::Instance();
    for (int position = 0; position < StaticData::roleMaxSkillCount; ++position) {
        // Going up from level 0 costs nothing of the first good and one of the second, for every
        // skill position.
        EXPECT_THAT(skills.GetRoleSkillExpends(position, 0), FieldsAre(0, 1));
        // The last step before the top level must still have a price, and both parts of it must be
        // above 0.
        EXPECT_THAT(skills.GetRoleSkillExpends(position, StaticData::skill_3 - 1), FieldsAre(Gt(0), Gt(0)));
    }
}

}  // namespace
