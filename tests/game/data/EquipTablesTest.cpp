/*
 * Checks how the equipment tables are loaded, which mistakes in them stop the load, and how prices
 * and refunds are read from them. Each test writes only the tables it needs, and the first call of
 * EquipCtrl::Instance() builds the configurations, suits, gems and price lists from them.
 * Inconsistent content ends in a ContentError that names the table. Lookups that find nothing
 * later mostly answer with null, zero or an empty value, though some throw.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "tests/game/data/Tables.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;
using enum EquipEffectType;

namespace {

TEST(EquipTables, ARowBecomesAConfiguration) {
    WriteEquipTable({{{"name", "Oak Bow"},
                      {"spriteName", "bow"},
                      {"roleType", "3"},
                      {"equipPartType", "6"},
                      {"equipLevel2", "2"},
                      {"equipRarities", "1|2"},
                      {"addSpellAttack", "7"},
                      {"addDodge", "0.5"},
                      {"addHitRate", "9"}},
                     {{"spriteName", "ring"}, {"equipLevel2", "2"}, {"equipRarities", "5|6"}},
                     {{"spriteName", "relic"}, {"equipRarities", "6"}}});
    const EquipCtrl& equips = EquipCtrl::Instance();

    // The bow is kept by reference because the level lists checked below must point to this same
    // object, not to a copy.
    const EquipConfig& bow = *equips.GetTargetEquipConfig("bow");
    EXPECT_EQ(bow.roleType, RoleType::Archer);
    EXPECT_EQ(bow.equipPartType, EquipPartType::weapon);
    EXPECT_THAT(bow.suitTypeNames, IsEmpty());
    // The table counts rarities from one, so 1|2 means ordinary and rare.
    EXPECT_THAT(bow.equipRarities, ElementsAre(EquipRarity::ordinary, EquipRarity::rare));
    // HP is listed first even when the row gives none, so the attack stays at index 1. The table's
    // value is stored as the maximum, and the rolled value is still 0.
    EXPECT_THAT(bow.baseEquipEffects,
                ElementsAre(EquipEffect{EffectRarity::S, Hp}, EquipEffect{EffectRarity::S, SpellAttack, 0, 7}));
    // Only extra effects with a value are listed, and Hit comes before Dodge although the row
    // above names Dodge first.
    EXPECT_THAT(bow.extraEquipEffects,
                ElementsAre(EquipEffect{EffectRarity::S, Hit, 0, 9}, EquipEffect{EffectRarity::S, Dodge, 0, 0.5f}));
    EXPECT_EQ(equips.GetTargetEquipConfig("ring")->roleType, RoleType::none);
    EXPECT_THAT(equips.allEquips_Level.at(2), ElementsAre(&bow, equips.GetTargetEquipConfig("ring")));
    EXPECT_EQ(equips.GetTargetEquipConfig("nothing"), nullptr);

    // The ring can be mythic but need not be, while 6 alone forces it. An unknown key answers
    // false to both questions.
    for (const auto& [key, canBe, mustBe] :
         {std::tuple{"bow", false, false}, {"ring", true, false}, {"relic", true, true}, {"nothing", false, false}}) {
        EXPECT_EQ(equips.ConfigHadMythic(key), canBe) << key;
        EXPECT_EQ(equips.CheckIsMythicEquips_Single(key), mustBe) << key;
    }
}

TEST(EquipTables, SuitsCollectTheirPiecesAndBonuses) {
    // A suit name of 0 means no suit. Owl has no row in the suit table, which does not stop the
    // load.
    WriteEquipTable({{{"name", "Hat"}, {"spriteName", "hat"}, {"suitTypeName", "0|Fox"}},
                     {{"name", "Boots"}, {"spriteName", "boots"}, {"suitTypeName", "Owl|Fox"}}});
    // Effect 0 is a plain bonus of type and value, so 8|12.5 is 12.5 Haste. Effect 1 is a skill
    // bonus, where the middle number picks its kind and the outer two are stored beside it.
    WriteTable("SuitConfig.csv", "suitName,number,effect,value,str\nFox,2,0,8|12.5,Quick\nFox,4,1,13|2|1.5,Long\n");

    const SuitData& fox = EquipCtrl::Instance().GetSuitEquipConfig("Fox");
    // Suits list the display names of their pieces, not the spriteName keys.
    EXPECT_THAT(fox.allEquipNames, ElementsAre("Hat", "Boots"));
    ASSERT_THAT(fox.suitBase_Ones, SizeIs(2));
    EXPECT_EQ(fox.suitBase_Ones[0].equipEffect, (EquipEffect{EffectRarity::C, Haste, 12.5f}));
    EXPECT_EQ(fox.suitBase_Ones[1].needCount, 4);
    EXPECT_THAT(fox.suitBase_Ones[1].suit_Skill, FieldsAre(Suit_SkillType::addSkillBUffTime, 13, 1.5f));
    // An unknown suit gives an empty one, so the reference can be read without a check.
    EXPECT_THAT(EquipCtrl::Instance().GetSuitEquipConfig("0"), FieldsAre("", IsEmpty(), IsEmpty()));
}

// The table, its text, and what the error must say.
class BrokenTable : public TestWithParam<std::tuple<const char*, const char*, const char*>> {};

TEST_P(BrokenTable, IsNamedWithItsRow) {
    const auto [fileName, text, why] = GetParam();
    WriteTable(fileName, text);
    // The function itself is passed, not its result, because the matcher has to make the call in
    // order to catch the exception.
    EXPECT_THAT(EquipCtrl::Instance, ThrowsMessage<ContentError>(AllOf(HasSubstr(fileName), HasSubstr(why))));
}

// Rows are numbered from one below the header, so 1.5 stands in row 2. The third case repeats the
// pair of level and rarity, which must be unique, and the last names a suit that no piece belongs
// to.
INSTANTIATE_TEST_SUITE_P(
    EquipTables, BrokenTable,
    Values(std::tuple{"ArtifactLevelExp.csv", "exp\n5\n1.5\n", "row 2: \"1.5\""},
           std::tuple{"ArtifactBaseAdd.csv", "value\n5\n", "no column baseValue"},
           std::tuple{"IntensifyConfig.csv", "level,equipRarity,intensify\n1,2,3\n1,2,4\n", "row 2"},
           std::tuple{"SuitConfig.csv", "suitName,number,effect,value,str\nNobody's,2,0,1|1,x\n", "no equipment"}));

TEST(EquipTables, ARepeatedKeyIsRefused) {
    // The spriteName is the key of every lookup, so it has to be unique.
    WriteEquipTable({{{"spriteName", "hat"}}, {{"spriteName", "hat"}}});
    EXPECT_THROW(EquipCtrl::Instance(), ContentError);
}

TEST(EquipTables, CopiesAreIndependentAndHoldSingleGems) {
    const auto equip = std::make_shared<EquipData>();
    equip->gemDatas = {{.gemLevel = 2, .hadCount = 7}};
    equip->extraEquipEffects = {{.mul = 50}};

    const EquipPtr copy = EquipCtrl::CopyEquipData(equip);
    // Changing the original after the copy shows that the two do not share their lists.
    equip->extraEquipEffects.clear();
    EXPECT_THAT(copy->extraEquipEffects, SizeIs(1));
    // A socket holds one gem, so a stack of 7 becomes a count of 1 in the copy.
    EXPECT_THAT(copy->gemDatas, ElementsAre(GemData{.gemLevel = 2, .hadCount = 1}));
    EXPECT_EQ(EquipCtrl::CopyEquipData(nullptr), nullptr);
    EXPECT_EQ(Logged("equipData == null"), 1);
}

TEST(EquipPrices, StrengtheningAndRecasting) {
    WriteTable("IntensifyConfig.csv", "level,equipRarity,intensify\n10,2,35\n");
    WriteTable("EquipLevelEffectConfig.csv", "effect\n0.25\n0.5\n");
    WriteTable("RarityExtraEffects.csv", "EquipRarity,max,muls\n1,3,1\n");
    const EquipCtrl& equips = EquipCtrl::Instance();

    // Level 9 costs 500 per level, which is 4500, and from level 10 on it is 1000 per level. Level
    // 0 still costs 100.
    for (const auto& [level, coins] : {std::pair{0, 100}, {9, 4500}, {10, 10000}, {25, 25000}}) {
        EXPECT_EQ(equips.GetEquipStrengthenLevelCoin(level), coins);
    }
    EXPECT_EQ(equips.GetEquipLevelEffect_10(0), 0.25f);
    // Past the end of the table, the last row applies.
    EXPECT_EQ(equips.GetEquipLevelEffect_10(9), 0.5f);
    // This table counts rarities from one, so its 2 is rare, while RarityExtraEffects counts from
    // zero and calls rare 1. Pairs without a row cost 0.
    EXPECT_EQ(equips.GetEquipRecastIntensify({{.useLevel = 10}, EquipRarity::rare}), 35);
    EXPECT_EQ(equips.GetEquipRecastIntensify({{.useLevel = 10}, EquipRarity::superior}), 0);
    EXPECT_EQ(equips.GetEquipExtraEffectsCount(EquipRarity::rare), 3);
    EXPECT_EQ(equips.GetEquipExtraEffectsCount(EquipRarity::ordinary), 0);
}

TEST(EquipPrices, Refunds) {
    WriteTable(
        "RecycleEquipConfig.csv",
        "EquipRarity0,EquipRarity1,EquipRarity2,EquipRarity3,EquipRarity4,EquipRarity5\n0,0,0,0,0,0\n1,20,0,0,0,0\n");
    WriteTable("BaseGamConfig.csv",
               "gemName,gemType,gemLevel,equipEffect,recycleCoin,recycleDiamond\nruby,5,2,40,100,3\n");
    const EquipCtrl& equips = EquipCtrl::Instance();

    // The 20 from the table is split into 7 and 13. Small amounts do not vanish: 1 gives 1 of
    // each, so the parts can add up to more than the table's number.
    EXPECT_THAT(equips.RecycleEqupip(1, EquipRarity::rare), FieldsAre(7, 13));
    EXPECT_THAT(equips.RecycleEqupip(1, EquipRarity::ordinary), FieldsAre(1, 1));
    // The level is a row counted from zero, so 2 is already past the end.
    EXPECT_THROW(equips.RecycleEqupip(2, EquipRarity::rare), std::out_of_range);
    // Refunds are multiplied by the number of gems: three at 100 coins and 3 diamonds give 300 and
    // 9.
    EXPECT_THAT(equips.RecycleGem(GemType::Hp, 2, 3), FieldsAre(300, 9));
    EXPECT_THAT(equips.RecycleGem(GemType::Haste, 2, 3), FieldsAre(0, 0));
    EXPECT_EQ(Logged("not found Hastegem 2"), 1);
    // The inner list is in order of position, not level: the only HP gem has level 2 but stands at
    // index 0.
    EXPECT_EQ(equips.allGems.at(GemType::Hp).at(0),
              (GemData{GemType::Hp, 2, 1, "ruby", "ruby", {EffectRarity::C, Hp, 40}}));
}

TEST(EquipPrices, TheShopFollowsTheTierAndTheMap) {
    WriteTable("ShopBuyDiamond.csv", "ordinary,rare,superior,epic,legendary,mythic\n1,2,3,4,5,6\n11,12,13,14,15,16\n");
    WriteTable("Shop_Diamond.csv", "passLevel,cost,quality\n2,50,1|1|2\n10,60,1\n20,70,1\n");
    const EquipCtrl& equips = EquipCtrl::Instance();

    // The tier counts from one, so 2 reads the second row.
    EXPECT_EQ(equips.GetShopEquipDiamond(2, EquipRarity::epic), 14);
    // The weights 1, 1 and 2 are divided by their sum of 4, then given once as shares and once as
    // running sums.
    EXPECT_THAT(equips.GetDiamondCostAndMuls(),
                FieldsAre(2, 50, ElementsAre(0.25f, 0.25f, 0.5f), ElementsAre(0.25f, 0.5f, 1.0f)));
    // The last row whose passLevel has been reached applies: map 10 already pays 60, and map 37
    // stays on the row for 20.
    for (const auto& [map, cost] : {std::pair{9, 50}, {10, 60}, {19, 60}, {37, 70}}) {
        DataManager::Instance().playerData.curChallengeBigLevel = map;
        EXPECT_EQ(equips.GetDiamondCostAndMuls().costValue, cost) << map;
    }
}

}  // namespace
