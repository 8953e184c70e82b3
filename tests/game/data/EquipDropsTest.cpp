/*
 * Checks which items a dead monster leaves behind and which equipment a map offers. The fixture
 * writes a small equipment table, and the tests add monster or gem tables before the first call of
 * EquipCtrl::Instance(). Where the outcome should be fixed, the chances are set so that a single
 * result is possible; elsewhere many draws are collected in a set and compared with the full list
 * of possible results. The last test needs its own equipment table and therefore does without the
 * fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfig.h"
#include "tests/game/data/Tables.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;
using enum EquipRarity;

namespace {

// Three pieces that differ in their rarities, which the table counts from one: 5 is legendary and
// 6 is mythic. The hat can never be mythic, the ring can be, and the relic can be nothing else.
class EquipDrops : public Test {
protected:
    EquipDrops() {
        WriteEquipTable({{{"spriteName", "hat"}, {"useLevel", "10"}, {"equipRarities", "1|5"}},
                         {{"spriteName", "ring"}, {"equipRarities", "5|6"}},
                         {{"spriteName", "relic"}, {"equipRarities", "6"}}});
    }

    // Always two pieces: rare, or legendary if they can be mythic.
    static MonsterConfig Dropping(const std::string& key) {
        // The chances are running sums, so a final 1 after zeros takes every draw and its index is
        // the result: index 2 means two pieces, and index 1 means the second name.
        return {.equipProbability_Num = {0, 0, 1},
                .equipNames = {"unused", key},
                .equipProbability_Name = {0, 1},
                .equipProbability_Quality_NoMythic = {0, 1},
                .equipProbability_Quality_HadMythic = {0, 0, 0, 0, 1}};
    }
};

TEST_F(EquipDrops, TheRarityDependsOnWhetherThePieceCanBeMythic) {
    // The hat comes out rare although its own list holds only 1 and 5, so that list does not limit
    // the roll. The relic is mythic even though the chances point to legendary.
    for (const auto& [key, rarity] : {std::pair{"hat", rare}, {"ring", legendary}, {"relic", mythic}}) {
        const std::vector<BagItemData> items = EquipCtrl::Instance().GetMonsterDieNewItem(Dropping(key), false);
        ASSERT_THAT(items, SizeIs(2));
        EXPECT_EQ(items[1].Equip()->spriteName, key);
        EXPECT_EQ(items[1].Equip()->equipRarity, rarity);
    }
}

TEST_F(EquipDrops, AnUnknownKeyIsSkipped) {
    ExpectError("not found equip nameaxe");
    // A name without a configuration adds no item, not even an empty one, so callers need not
    // check the pieces for null.
    EXPECT_THAT(EquipCtrl::Instance().GetMonsterDieNewItem(Dropping("axe"), false), IsEmpty());
}

TEST_F(EquipDrops, ShardsGrowWithTheMap) {
    // The factor steps up at map 16 and again at map 30.
    for (const auto& [map, factor] : {std::pair{15, 1}, {16, 2}, {29, 2}, {30, 3}}) {
        const MonsterConfig boss{.bigLevel = map, .skillDebris = {3, 12}};
        std::set<int> totals;
        for (int i = 0; i < 100; ++i) {
            const bool merge = i % 2 == 0;
            const std::vector<BagItemData> items = EquipCtrl::Instance().GetMonsterDieNewItem(boss, merge);
            int total = 0;
            for (const BagItemData& item : items) {
                ASSERT_THAT(item.Debris().skillIndex, AnyOf(3, 12));
                total += item.Debris().hadCount;
            }
            // Merged shards come as one item per skill, so two at most for skills 3 and 12.
            // Unmerged, there are as many items as shards.
            ASSERT_THAT(std::ssize(items), Conditional(merge, Le(2), Eq(total)));
            totals.insert(total);
        }
        // A count from 16 to 20 is drawn first and then multiplied, so map 30 gives 48, 51, 54, 57
        // or 60 and nothing in between.
        EXPECT_THAT(totals, ElementsAre(16 * factor, 17 * factor, 18 * factor, 19 * factor, 20 * factor));
    }
}

TEST_F(EquipDrops, RandomMythicsAndGemsComeFromTheirTables) {
    WriteTable("BaseGamConfig.csv",
               "gemName,gemType,gemLevel,equipEffect,recycleCoin,recycleDiamond\n"
               "a1,0,1,1,1,1\na2,0,2,1,1,1\nb1,5,1,1,1,1\nb2,5,2,1,1,1\n");
    std::set<std::string> mythics, gems, secondGems;
    for (int i = 0; i < 60; ++i) {
        const EquipPtr equip = EquipCtrl::Instance().GetRandomEquip_Mythuic().Equip();
        ASSERT_EQ(equip->equipRarity, mythic);
        mythics.insert(equip->spriteName);
        gems.insert(EquipCtrl::Instance().GetRandomGem().Gem().gemName);
        // The argument counts gem levels from zero, so 1 asks for the gems whose gemLevel is 2.
        secondGems.insert(EquipCtrl::Instance().GetRandomGem_Level(1).gemName);
    }
    EXPECT_THAT(mythics, ElementsAre("relic", "ring"));
    EXPECT_THAT(gems, SizeIs(4));
    EXPECT_THAT(secondGems, ElementsAre("a2", "b2"));
}

TEST_F(EquipDrops, ThePreviewKeepsEachBossDropAtItsBest) {
    WriteMonsterTable({{{"bigLevel", "1"}, {"equipNames", "relic"}},
                       {{"bigLevel", "1"}, {"monsterType", "1"}, {"equipNames", "ring|hat"}},
                       {{"bigLevel", "1"}, {"monsterType", "2"}, {"equipNames", "hat"}},
                       {{"bigLevel", "1"}, {"monsterType", "1"}, {"equipNames", "hat"}}});
    // A drop of a type 1 monster is shown as epic and one of type 2 as legendary. The hat has both
    // and keeps legendary, even though a type 1 row follows. The relic is left out because its
    // monster has no boss type.
    EXPECT_THAT(EquipCtrl::Instance().GetLevelAllEquipName_HadMythic_Boss(1),
                ElementsAre(FieldsAre(0, "ring", epic), FieldsAre(10, "hat", legendary)));
    EXPECT_THAT(EquipCtrl::Instance().GetLevelAllEquipName_HadMythicAll(1), ElementsAre("relic", "ring", "hat"));
}

TEST(EquipPools, CoverABandOfMaps) {
    std::vector<Cells> equips, monsters;
    for (int map = 1; map <= 36; ++map) {
        const std::string number = std::to_string(map);
        equips.push_back({{"spriteName", number}, {"useLevel", number}});
        // The name is listed twice so that the size check below fails if a pool keeps duplicates.
        monsters.push_back({{"bigLevel", number}, {"equipNames", number + "|" + number}});
    }
    WriteEquipTable(equips);
    WriteMonsterTable(monsters);

    // Map 21 offers levels 20 and 21, while maps 22 and 25 share the fixed band 22 to 25. From 30
    // on there is one band up to 36, which also serves map 40, beyond the last one.
    for (const auto& [map, first, last] :
         {std::tuple{1, 1, 1}, {21, 20, 21}, {22, 22, 25}, {25, 22, 25}, {26, 26, 29}, {30, 30, 36}, {40, 30, 36}}) {
        const std::vector<const EquipConfig*> pool = EquipCtrl::Instance().GetEquip_RoleLevel(map);
        ASSERT_THAT(pool, SizeIs(last - first + 1)) << map;
        EXPECT_EQ(pool.front()->useLevel, first);
    }
}

}  // namespace
