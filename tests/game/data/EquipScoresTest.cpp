/*
 * Checks the scores that weigh equipment and heroes, and the bonuses that artifacts give. Effect
 * scores depend on the hero's damage type and on a tier, and they are summed into the score of a
 * piece or a hero. The hero tests share a fixture that writes the role and artifact tables before
 * the role data is built from them. The player's current map, read from DataManager, changes a
 * hero's score without any change to the hero.
 */
#include <gmock/gmock.h>

#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/game/data/Tables.h"
#include "tests/support/Test.h"

using namespace test;
using enum EquipEffectType;

namespace {

TEST(EquipScores, EachEffectHasItsWeight) {
    // The first tuple fixes the element types, so its values are written as floats and the later
    // integers are converted. Scoring for spell damage makes physical attack worth 0, while spell
    // attack counts one to one.
    for (const auto& [type, tier, value, score] : {std::tuple{Hp, 1, 500.0f, 50.0f},
                                                   {PhysicalAttack, 1, 500, 0},
                                                   {SpellAttack, 1, 500, 500},
                                                   {PhysicalResistance, 5, 0.5f, 1562.5f},
                                                   {SpellsResistance, 1, 1, 375},
                                                   {CriticalStrike, 5, 0.5f, 750},
                                                   {Hit, 4, 100, 225},
                                                   {Haste, 8, 100, 350},
                                                   {Dodge, 12, 1, 28125},
                                                   {HPRevert, 3, 7, 7},
                                                   {Hp_Percent, 1, 9, 0}}) {
        EXPECT_FLOAT_EQ(EquipCtrl::GetEquipEffectScore(DamageType::spell, tier, {{}, type, value}), score)
            << static_cast<int>(type);
    }
    // Base and extra effects go into one sum that is rounded only at the end. Rounding each part
    // up would give 2 + 20 + 3 = 25 instead.
    EquipData equip{{.equipStrengthLevel = 4}};
    equip.baseEquipEffects = {{{}, Hp, 11}, {{}, PhysicalAttack, 20}};
    equip.extraEquipEffects = {{{}, Hit, 1}};
    EXPECT_EQ(EquipCtrl::GetEquipScore(DamageType::physical, equip), 24) << "1.1 + 20 + 2.25, rounded up";
}

class ScoredHeroes : public testing::Test {
protected:
    ScoredHeroes() {
        std::string roles =
            "name,roleType,baseHP,baseHpGrow_Cardinal,baseHpGrow_Bottom,basePhysicalAttack,physicalAttackUp,"
            "baseSpellAttack,"
            "spellAttackUp,attackSpeed,hitRate,haste,hpRegen,criticalChance,dodge,physicalDefense,spellDefense\n";
        // All heroes get the same row, so a difference in their scores comes from the damage type
        // alone.
        for (const RoleType hero : kRoleTypes)
            roles += "Hero," + std::to_string(ToIndex(hero)) + ",405,0,1,30,0,70,0,2,100,0,0,0,0,0,0\n";
        WriteTable("BaseRoleConfig.csv", roles);
        WriteTable("ArtifactBaseAdd.csv", "baseValue\n10\n20\n30\n");
        WriteTable("ArtifactRoleAdd.csv", "Atk,Hp,HPRevert\n1.5,4,0.26\n2,0,0\n0,0,0\n0,0,0\n0,0,0\n");
        WriteTable("ArtifactEquipAdd.csv", "legendary,mythic\n1,2\n3,4\n");
        WriteTable("ArtifactLevelExp.csv", "exp\n100\n200\n");
        // The roles are built from the tables, so this must come after the last table is written.
        GameModel::Instance().OninitAllRoleData();
    }
};

TEST_F(ScoredHeroes, TheMapSetsTheWeightOfHit) {
    const RoleData& soldier = *GameModel::Instance().roleDataDic.at(RoleType::Soldier);
    const int soldierScore = EquipCtrl::GetRoleFightingCapacity(soldier);
    // The Mage counts the spell attack of 70 where the Soldier counts the physical attack of 30;
    // everything else is equal.
    EXPECT_EQ(EquipCtrl::GetRoleFightingCapacity(*GameModel::Instance().roleDataDic.at(RoleType::Mage)),
              soldierScore + 70 - 30);
    // At map 13, the HP of 405 give 40.5, the attack 30 and the hit rate of 100 gives 225 at a
    // weight of 2.25: 295.5, rounded up to 296.
    for (const auto& [map, score] : {std::pair{12, 271}, {13, 296}, {37, 421}}) {
        DataManager::Instance().playerData.curChallengeBigLevel = map;
        EXPECT_EQ(EquipCtrl::GetRoleFightingCapacity(soldier), score) << map;
    }
}

TEST_F(ScoredHeroes, ArtifactsGrowBeyondTheirTables) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    // Level 0 gives nothing and level 3 uses the last row. Beyond the table the value keeps
    // growing: two more levels add 50 to the 30.
    for (const auto& [level, value] : {std::pair{0, 0}, {2, 20}, {3, 30}, {5, 80}})
        EXPECT_EQ(equips.GetArtifactBaseValue(level), value);
    // The base value of 20 at level 2 is multiplied by the role's row: 4 gives 80 HP, and 0.26
    // gives 5.2, which becomes 5.
    for (const auto& [type, bonus] :
         {std::pair{Hp, 80}, {HPRevert, 5}, {PhysicalAttack, 30}, {SpellAttack, 0}, {Dodge, 0}}) {
        EXPECT_EQ(equips.GetArtifactEffect(RoleType::Soldier, 2, type), bonus);
    }
    // The single Atk column feeds the attack that the role uses: spell for the Priest, physical
    // for the Soldier.
    EXPECT_EQ(equips.GetArtifactEffect(RoleType::Priest, 2, SpellAttack), 40);
    EXPECT_EQ(equips.GetArtifactEffect(RoleType::Priest, 2, PhysicalAttack), 0);
    EXPECT_EQ(equips.GetArtifactEquip(1, EquipRarity::legendary), 1);
    EXPECT_EQ(equips.GetArtifactEquip(9, EquipRarity::epic), 4);
    EXPECT_EQ(equips.GetArtifactNeedExp(0), 100);
    // Unlike the base value, the experience needed stays at the last row once the table ends. Its
    // levels count from zero.
    EXPECT_EQ(equips.GetArtifactNeedExp(7), 200);
}

}  // namespace
