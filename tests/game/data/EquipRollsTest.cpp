/*
 * Checks how equipment gets its numbers: rolled when new, recast later, or rebuilt from a save.
 * The fixture's table gives the sword simple values, so an attack of 100 makes percentages and
 * results easy to compare. A save holds percentages, effect types and effect rarities instead of
 * final values, so rebuilding has to repeat the arithmetic of the first roll exactly. Random
 * results are drawn often enough to see every possible outcome.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/equipment/EquipCtrl.h"
#include "tests/game/data/Tables.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;
using enum EquipEffectType;
using EquipRarity::ordinary, EquipRarity::rare, EquipRarity::superior, EquipRarity::epic, EquipRarity::legendary,
    EquipRarity::mythic;

namespace {

// The widest range tested has 60 values. With even draws, 1500 of them miss a given end about once
// in 10^11 runs.
constexpr int kDraws = 1500;

class EquipRolls : public Test {
protected:
    EquipRolls() {
        WriteEquipTable({{{"spriteName", "sword"},
                          {"equipPartType", "6"},
                          {"addMaxHp", "10"},
                          {"addPhysicalAttack", "100"},
                          {"addCriticalStrike", "0.1"},
                          {"addHitRate", "40"},
                          {"addDodge", "0.2"}},
                         {{"spriteName", "hat"}, {"addQuickness", "10"}},
                         {{"spriteName", "plain"}}});
        // In muls, the position is the number of extra effects and the entry its weight: 0|0|1
        // always gives two, and 9|1 gives none or one. Rarity 4, legendary, has no row on purpose
        // of the tests below.
        WriteTable("RarityExtraEffects.csv",
                   "EquipRarity,max,muls\n0,0,1\n1,1,9|1\n2,0,1|0\n3,2,0|0|1\n5,5,0|0|0|0|0|1\n");
    }

    static EquipPtr Rebuilt(const EquipSaveData& saved) {
        return EquipCtrl::Instance().SaveEquipDataToEquipData(saved);
    }
};

TEST_F(EquipRolls, BaseRollsCoverTheRaritysRange) {
    // The upper end of a range is never rolled: ordinary gives 10 to 19 percent while maxCount
    // shows 20. Neighbouring ranges overlap, and mythic can exceed the table's value of 100.
    for (const auto& [rarity, low, high, most] : {std::tuple{ordinary, 10, 19, 20},
                                                  {rare, 20, 29, 30},
                                                  {superior, 30, 49, 50},
                                                  {epic, 50, 74, 75},
                                                  {legendary, 70, 99, 100},
                                                  {mythic, 90, 149, 150}}) {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const EquipEffect attack = EquipCtrl::Instance().GetNewEquip("sword", rarity)->baseEquipEffects.at(1);
            seen.insert(attack.mul);
            ASSERT_EQ(attack.maxCount, most);
        }
        EXPECT_EQ(*seen.begin(), low);
        EXPECT_EQ(*seen.rbegin(), high);
    }
}

// 0.01 is not exact as a float, and what players own depends on that.
TEST_F(EquipRolls, ValuesAreCutInSinglePrecision) {
    std::vector<float> values;
    for (int percent = 10; percent <= 19; ++percent)
        values.push_back(Rebuilt({"sword", ordinary, {0, percent}})->baseEquipEffects.at(1).addCount);
    // At 10 and 15 percent the product falls just short of the whole number and is cut to 9 and
    // 14. Rounding, or computing in double, would change equipment that is already saved.
    EXPECT_THAT(values, ElementsAre(9, 11, 12, 13, 14, 14, 16, 17, 18, 19));
    // The table's 0.1 is scaled by epic's 75 percent to a maximum of 0.075, and effect rarity B
    // takes 70 percent of that, which is 0.0525.
    EXPECT_THAT(Rebuilt({"sword", epic, {}, {CriticalStrike}, {EffectRarity::B}})->extraEquipEffects,
                ElementsAre(EquipEffect{EffectRarity::B, CriticalStrike, 0.0525f, 0.075f, 70}));
    // Fractions are rounded to five decimals, not cut, as cutting would give 0.12345.
    EXPECT_EQ(EquipCtrl::GetMathfValue(Dodge, 0.1234567f), 0.12346f);
    EXPECT_EQ(EquipCtrl::GetMathfValue(Hp_Percent, 5), 0);
}

TEST_F(EquipRolls, ANewWeaponLeadsWithHitAndARecastOneNeedNot) {
    std::set<EquipEffectType> second;
    std::set<EquipEffectType> recastFirst;
    for (int i = 0; i < 100; ++i) {
        const std::vector<EquipEffect> extra = EquipCtrl::Instance().GetNewEquip("sword", epic)->extraEquipEffects;
        // Epic always rolls two effects here, which leaves room to see both the fixed first one
        // and the free second one. The second is never Hit again, since a type is not repeated.
        ASSERT_THAT(extra, ElementsAre(Field(&EquipEffect::equipEffectType, Hit), _));
        second.insert(extra[1].equipEffectType);
        recastFirst.insert(EquipCtrl::Instance().GetRecastEquipConfig("sword", epic).at(0).equipEffectType);
    }
    EXPECT_THAT(second, UnorderedElementsAre(CriticalStrike, Dodge));
    EXPECT_THAT(recastFirst, UnorderedElementsAre(CriticalStrike, Hit, Dodge));
}

TEST_F(EquipRolls, TheCountIsLimitedByTheTemplatesAndTheRaritysRow) {
    // The mythic row asks for five effects, but the sword's template offers only three. Legendary
    // has no row and so gets none.
    EXPECT_THAT(EquipCtrl::Instance().GetNewEquip("sword", mythic)->extraEquipEffects, SizeIs(3));
    EXPECT_THAT(EquipCtrl::Instance().GetNewEquip("sword", legendary)->extraEquipEffects, IsEmpty());
    // The hat offers a single extra effect, so only the first of the two saved ones returns. Its
    // type is taken from the save and need not be in the template.
    EXPECT_THAT(Rebuilt({"hat", epic, {}, {Dodge, Hit}, {EffectRarity::S, EffectRarity::C}})->extraEquipEffects,
                ElementsAre(Field(&EquipEffect::equipEffectType, Dodge)));
    ExpectError("not found equip nameaxe");
    EXPECT_EQ(EquipCtrl::Instance().GetNewEquip("axe", rare), nullptr);
}

TEST_F(EquipRolls, EffectRaritiesFollowTheirWeights) {
    std::array<int, 4> counts{};
    for (int i = 0; i < 10000; ++i) ++counts.at(ToIndex(EquipCtrl::Instance().GetRandomEffectRarity()));
    // The weights are 40, 30, 20 and 10 percent. The tolerance of 200 is about four standard
    // deviations for 10000 draws.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(counts[i], 4000 - 1000 * i, 200);
}

TEST_F(EquipRolls, SavedEquipmentComesBackTheSame) {
    for (int i = 0; i < 120; ++i) {
        const EquipPtr made =
            EquipCtrl::Instance().GetNewEquip("sword", static_cast<EquipRarity>(i % kEquipRarityCount));
        // The objects behind the pointers are compared, so every value recomputed from the save
        // must match the first roll exactly.
        ASSERT_EQ(*Rebuilt(*EquipCtrl::EquipDataToSaveEquipData(made)), *made);
    }
    // Missing extra effects must not be rolled again on loading, although a new mythic sword would
    // have three.
    EXPECT_THAT(Rebuilt({"sword", mythic, {33, 41}})->extraEquipEffects, IsEmpty()) << "none were saved";
}

TEST_F(EquipRolls, RecastingGivesAnEffectWhereverThatIsPossible) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    for (int i = 0; i < 50; ++i) {
        // The rare row also allows zero effects, but a recast never returns none if the row allows
        // one.
        ASSERT_THAT(equips.GetRecastEquipConfig("sword", rare), SizeIs(1));
        ASSERT_EQ(equips.GetFirstRecastEquipConfig("sword", epic).at(0).effectRarity, EffectRarity::S);
    }
    // Nothing can be recast where the row allows only zero effects, where the rarity has no row,
    // or where the template has no extra effects.
    for (const auto& [key, rarity] :
         {std::pair{"sword", ordinary}, {"sword", superior}, {"sword", legendary}, {"plain", mythic}}) {
        EXPECT_THAT(equips.GetRecastEquipConfig(key, rarity), IsEmpty());
    }
}

TEST_F(EquipRolls, StartingEquipmentIsFixed) {
    const EquipPtr sword = EquipCtrl::Instance().GetFirstEquips("sword");
    EXPECT_EQ(sword->equipRarity, superior);
    EXPECT_EQ(sword->baseEquipEffects.at(1), (EquipEffect{EffectRarity::S, PhysicalAttack, 47, 50, 47}));
    // All three extra effects appear, in template order and at 85 percent of their maximum,
    // although the row for superior allows none.
    EXPECT_THAT(sword->extraEquipEffects, ElementsAre(EquipEffect{EffectRarity::A, CriticalStrike, 0.0425f, 0.05f, 85},
                                                      EquipEffect{EffectRarity::A, Hit, 17, 20, 85},
                                                      EquipEffect{EffectRarity::A, Dodge, 0.085f, 0.1f, 85}));
}

}  // namespace
