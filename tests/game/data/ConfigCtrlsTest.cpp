/*
 * Checks how the monster, role and skill controllers turn CSV and JSON text into configuration,
 * and how they answer lookups afterwards. Each test writes its tables first and only then calls
 * Instance(), because that call reads the content and throws ContentError when it is inconsistent.
 * The expectations pin down the conversions, and whether a lookup counts from zero or from one.
 * Skin unlocking also depends on the live player data in DataManager, which one test changes
 * between calls.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/data/Tables.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;

namespace {

TEST(MonsterTables, StagesAreFoundByPosition) {
    // A stage is the row's place within its map, so the first row is stage 1 although its
    // smallLevel says 9.
    WriteMonsterTable({{{"bigLevel", "1"},
                        {"smallLevel", "9"},
                        {"cd", "2"},
                        {"spineName", "slime"},
                        {"skillDebris", "3|0|5"},
                        {"equipProbability_Num", "70|20|10"}},
                       {{"bigLevel", "1"}, {"monsterType", "2"}},
                       {{"bigLevel", "2"}, {"name", "Wolf"}}});
    const MonsterConfigCtrl& monsters = MonsterConfigCtrl::Instance();

    const MonsterConfig& first = *monsters.GetNewMonsterConfig(1, 1);
    EXPECT_EQ(first.skeletonName, "slime");
    // Each unit of cd counts as 60, so 2 becomes 120.
    EXPECT_EQ(first.refreshTime, 120);
    // Zeros in this list are dropped.
    EXPECT_THAT(first.skillDebris, ElementsAre(3, 5));
    EXPECT_THAT(first.skills, IsEmpty());
    // The weights become running sums of their shares: 70, 20 and 10 out of 100 give 0.7, 0.9 and
    // 1.0.
    EXPECT_THAT(first.equipProbability_Num, ElementsAre(0.7f, 0.9f, 1.0f));
    EXPECT_FALSE(monsters.IsBigBoss(1, 1));
    EXPECT_TRUE(monsters.IsBigBoss(1, 2));
    EXPECT_EQ(monsters.GetNewMonsterConfig(2, 1)->name, "Wolf");
    EXPECT_EQ(monsters.GetMaxMonsterLevel(), 2);
    // Maps and stages both count from one, so zero misses just like one past the end. A miss logs
    // an error and returns null.
    for (const auto& [map, stage] : {std::pair{1, 3}, {3, 1}, {0, 1}, {1, 0}}) {
        ExpectError("not found level" + std::to_string(map) + "_" + std::to_string(stage));
        EXPECT_EQ(monsters.GetNewMonsterConfig(map, stage), nullptr);
    }
}

TEST(MonsterTables, ASkippedMapIsRefused) {
    // Map numbers must follow each other without a gap; map 3 straight after map 1 stops the load.
    WriteMonsterTable({{{"bigLevel", "1"}}, {{"bigLevel", "3"}}});
    EXPECT_THROW(MonsterConfigCtrl::Instance(), ContentError);
}

TEST(MonsterTables, MapsAndBossRewards) {
    WriteTable("monsterLevelMap.csv",
               "levelName_en,sceneDescribe_en,mapIndex,equips\nMeadow,x,1,a\nBog,Wet+ dark+ deep,4,a|b\n");
    WriteTable("BossDropOutConfig.csv", "skillDebris,intensify,coin\n3|0|5,6,7\n");
    WriteTable("BosssItems.csv", "coin,diamond,intensify\n1,2,3\n");
    WriteTable("LevelScore.csv", "score\n10\n20\n");
    WriteTable("LevelOutline.csv", "second\n30\n40\n");
    const MonsterConfigCtrl& monsters = MonsterConfigCtrl::Instance();

    // A plus sign in the description stands for a comma, which would otherwise end the CSV cell.
    // The 1 is a position counted from zero and has nothing to do with the mapIndex of 4.
    EXPECT_THAT(monsters.GetMonsterMapData().at(1), FieldsAre(1, "Bog", "Wet, dark, deep", 4, ElementsAre("a", "b")));
    // Unlike in the monster table, the zero in 3|0|5 is kept here.
    EXPECT_THAT(monsters.GetMazeBossItem(), ElementsAre(FieldsAre(0, ElementsAre(3, 0, 5), 6, 7)));
    EXPECT_THAT(monsters.GetBosssItem(0), FieldsAre(1, 2, 3));
    // Scores count from zero but pass times from one, so the same argument reaches the second
    // score and the first time.
    EXPECT_EQ(monsters.GetLevelScore(1), 20);
    EXPECT_EQ(monsters.GetPassLevelTime(1), 30);
}

TEST(RoleTables, ASkinUnlocksOnceItsMapIsPassed) {
    WriteTable("SkinUnlock.csv", "index,roleType,skinIndex\n1,0,0\n5,2,1\n");
    // The two tables number the roles differently: Priest is 2 in SkinUnlock, where 0 means none,
    // but 1 in SkinEffects.
    WriteTable("SkinEffects.csv",
               "skinRole,index,skinName,equipEffectType,addValue\n1,0,p1,0,0\n0,0,p1,0,0\n1,1,p2,3,0.25\n");
    const RoleConfigCtrl& roles = RoleConfigCtrl::Instance();
    int& map = DataManager::Instance().playerData.curChallengeBigLevel;

    // The argument is the row's position, counted from one. A row without a role answers false but
    // still carries its map.
    EXPECT_THAT(roles.CheckHadGetSkin(1), FieldsAre(false, 1, RoleType::none, 0));
    EXPECT_THAT(roles.CheckHadGetSkin(2), FieldsAre(true, 5, RoleType::Priest, 1));
    EXPECT_EQ(roles.GetSkinPassLevel(RoleType::Priest, 1), 5);
    EXPECT_EQ(roles.GetSkinPassLevel(RoleType::Mage, 1), 0);
    // The map must be passed, not just reached: with a pass level of 5 the skin is still locked at
    // map 5 and opens at 6.
    map = 5;
    EXPECT_FALSE(roles.CheckRoleSkinIsUnLock(RoleType::Priest, 1));
    map = 6;
    EXPECT_TRUE(roles.CheckRoleSkinIsUnLock(RoleType::Priest, 1));
    // Skin 0 is open without an unlock row. Skin 1 of the Mage has no row either and stays locked,
    // so its pass level of 0 means "not found", not "free".
    EXPECT_TRUE(roles.CheckRoleSkinIsUnLock(RoleType::Mage, 0));
    EXPECT_FALSE(roles.CheckRoleSkinIsUnLock(RoleType::Mage, 1));

    EXPECT_THAT(roles.GetRoleSkins(RoleType::Priest),
                ElementsAre(Field(&RoleSkin::skinName, "p1"), Field(&RoleSkin::skinName, "p2")));
    EXPECT_EQ(roles.GetRoleSkinAdd(RoleType::Priest, 1).skinAddEffect,
              (EquipEffect{EffectRarity::C, EquipEffectType::SpellAttack, 0.25f}));
    EXPECT_EQ(roles.GetRoleSkinAdd(RoleType::Mage, 1).skinAddEffect, EquipEffect{});
}

TEST(RoleTables, AnEmptyTableAnswersNothingAndSparesTheOthers) {
    WriteTable("BaseRoleConfig.csv", "");
    WriteTable("signReward1.csv", "type,value\n4,50\n");
    WriteTable("signReward2.csv", "type,value\n3,900\n");
    const RoleConfigCtrl& roles = RoleConfigCtrl::Instance();

    EXPECT_EQ(roles.GetNewRoleConfig(RoleType::Soldier), nullptr);
    // The flag picks the table: true reads signReward1 and false reads signReward2.
    EXPECT_THAT(roles.GetSignReward(true), ElementsAre(FieldsAre(ItemType::diamond, VariantWith<int>(50))));
    EXPECT_THAT(roles.GetSignReward(false), ElementsAre(FieldsAre(ItemType::coin, VariantWith<int>(900))));
}

TEST(SkillTables, OnlyThePayloadOfAnEffectsKindIsKept) {
    // Effect 3 keeps its treat payload and drops the shield beside it. Effect 0 keeps no payload,
    // even though a treat object is present.
    WriteContent("Resources/Config/skillConfig.json",
                 R"([{"skillId":12,"name":"Mend","icon":"leaf","level30LessCD":2,"skills":[
        {"skillEffect":3,"skillTargetType":5,"skill_Treat":{"baseValue":40},"skill_Shield":{"baseValue":9}},
        {"skillEffect":0,"skill_Treat":{}}]}])");
    const BaseSkill& skill = SkillCtrl::Instance().GetTargetSkill(12);

    EXPECT_THAT(skill.skills, ElementsAre(FieldsAre(SkillEffect::AddHP, SkillTargetType::friendly_Me,
                                                    VariantWith<Skill_Treat>(Field(&Skill_Treat::baseValue, 40))),
                                          FieldsAre(SkillEffect::none, _, VariantWith<std::monostate>(_))));
    // The saved form has an optional for each payload kind instead of one variant, so only the
    // kind that the effect holds may be set.
    const BaseSkill_Save stored = SkillCtrl::Clone(skill);
    EXPECT_EQ(stored.level30LessCD, 2);
    EXPECT_EQ(stored.skills.at(0).skill_Treat.value().baseValue, 40);
    EXPECT_FALSE(stored.skills.at(0).skill_Shield);
    EXPECT_FALSE(stored.skills.at(1).skill_Treat);

    EXPECT_EQ(SkillCtrl::Instance().GetRandomSkillDebrisData(12, 10000).Debris(),
              (SkillDebrisData{12, "Mend", "leaf", 10000}));
    // Skills are found by skillId, not by position, and an unknown id throws.
    EXPECT_THROW(SkillCtrl::Instance().GetTargetSkill(1), std::out_of_range);
}

TEST(SkillTables, ARepeatedIdIsRefused) {
    WriteContent("Resources/Config/skillConfig.json", R"([{"skillId":1},{"skillId":1}])");
    EXPECT_THROW(SkillCtrl::Instance(), ContentError);
}

TEST(SkillTables, CostsGoByPositionAndLevel) {
    WriteTable("SkillLevel.csv", "skill1,skill2,skill3,skill4,skill5,debris\n1,2,3,4,5,6\n11,12,13,14,15,16\n");
    EXPECT_THAT(SkillCtrl::Instance().GetRoleSkillExpends(2, 0), FieldsAre(3, 6));
    // The skill position wraps after the five columns, so 7 reads skill3 just as 2 does. The level
    // is a row counted from zero, and one past the last row throws.
    EXPECT_THAT(SkillCtrl::Instance().GetRoleSkillExpends(7, 1), FieldsAre(13, 16));
    EXPECT_THROW(SkillCtrl::Instance().GetRoleSkillExpends(0, 2), std::out_of_range);
}

}  // namespace
