/*
 * Checks the equipment tables held by EquipCtrl for values that would break drops, recasts, suits,
 * the shop or the card draw. The tests only read the tables and share nothing but that one
 * instance, so they can run in any order. Loops carry the key, tier or map into the failure
 * message, and an ASSERT guards those checks that would mean nothing on an empty or short table.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/SaveRules.h"
#include "tests/game/content/ContentNames.h"
#include "tests/support/Test.h"

using namespace testing;
using namespace test;
using enum EquipPartType;
using SaveRules::kTiers;

namespace {

// The recast panel has this many lines.
constexpr int kMostExtraEffects = 4;

const EquipCtrl& Equips() {
    return EquipCtrl::Instance();
}

TEST(EquipmentContent, EveryPieceIsSound) {
    std::set<std::string> names;
    for (const auto& [key, config] : Equips().allEquips_Name) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(IsAtlasSprite(key));
        // insert gives false in second when the name is already in the set, so two keys with one
        // display name fail at the later one.
        EXPECT_TRUE(names.insert(config.name).second) << config.name << " is taken";
        EXPECT_THAT(config.name, Not(HasSubstr("|")));
        EXPECT_THAT(config.equipStrengthLevel, AllOf(Ge(1), Le(kTiers)));
        // This holds both ways: a piece of a high tier must need the top role level, and a piece
        // of a lower tier must not.
        EXPECT_EQ(config.useLevel == StaticData::maxRoleLevel,
                  config.equipStrengthLevel >= StaticData::lv70EquipStrengthLevel);
        EXPECT_THAT(config.equipPartType, AllOf(Ge(head), Le(deputy)));
        EXPECT_THAT(config.roleType, AllOf(Ge(RoleType::Soldier), Le(RoleType::none)));
        EXPECT_THAT(config.equipType, AllOf(Ge(EquipType::Spell_Item), Le(EquipType::Priest_Suit)));
        EXPECT_THAT(config.equipRarities, Each(AllOf(Ge(EquipRarity::ordinary), Le(EquipRarity::mythic))));
        // The order lets front() stand for the lowest rarity of a piece, as the weakest roll test
        // below uses it.
        EXPECT_TRUE(std::ranges::is_sorted(config.equipRarities));
        // Weapons and deputy pieces must be able to roll Hit as an extra effect. Other parts may
        // list it or not.
        if (config.equipPartType == weapon || config.equipPartType == deputy) {
            EXPECT_THAT(config.extraEquipEffects, Contains(Field(&EquipEffect::equipEffectType, EquipEffectType::Hit)));
        }
        if (Equips().CheckIsMythicEquips_Single(key)) {
            EXPECT_THAT(config.equipPartType, AnyOf(ring, deputy));
        }
        // Starts at 1, so the lowest rarity is not asked for a price. The price is worked out for
        // rarities the piece does not list as well.
        for (int rarity = 1; rarity < static_cast<int>(kEquipRarityCount); ++rarity) {
            EXPECT_GT(Equips().GetEquipRecastIntensify({config, static_cast<EquipRarity>(rarity)}), 0)
                << "a free recast";
        }
    }
}

// Whole-number statistics are cut, so a small value in the table could roll an extra effect that gives nothing.
TEST(EquipmentContent, EveryExtraEffectGivesSomethingAtItsWeakestRoll) {
    for (const auto& [key, config] : Equips().allEquips_Name) {
        std::vector<EquipEffectType> types;
        // Every extra effect the piece can have is requested at once, so one call covers them all
        // instead of waiting for a random pick.
        for (const EquipEffect& pattern : config.extraEquipEffects) types.push_back(pattern.equipEffectType);
        // Runs parallel to types: one C for each requested effect, so three types need three
        // entries.
        const std::vector weakest(types.size(), EffectRarity::C);
        std::vector<EquipEffect> base;
        std::vector<EquipEffect> extra;
        Equips().GetRandomEquipEquipEffect(config, config.equipRarities.front(), base, extra, {}, types, weakest,
                                           false);
        for (const EquipEffect& effect : extra)
            EXPECT_GT(effect.addCount, 0) << key << " " << ToIndex(effect.equipEffectType);
    }
}

TEST(EquipmentContent, EveryTierFillsEverySlotAndArmsTheArcher) {
    for (int tier = 1; tier <= kTiers; ++tier) {
        // The tier itself is the key, counted from 1, and at() throws if a tier is absent.
        const std::vector<const EquipConfig*>& configs = Equips().allEquips_Level.at(tier);
        for (const EquipPartType part : kEquipParts)
            EXPECT_THAT(configs, Contains(Field(&EquipConfig::equipPartType, part))) << tier;
        // Both fields must match on the same piece. A weapon for another role and an Archer's
        // chest piece would not do together.
        EXPECT_THAT(configs, Contains(AllOf(Field(&EquipConfig::equipPartType, weapon),
                                            Field(&EquipConfig::roleType, RoleType::Archer))))
            << tier;
    }
}

TEST(EquipmentContent, TheStartingPiecesSuitANewSoldier) {
    for (const auto& [key, part] :
         {std::pair{StaticData::firstHelpEquipName1, weapon}, {StaticData::firstHelpEquipName2, chest}}) {
        // at() throws if the starting name is no longer a key of the table, so renaming a piece
        // there means changing StaticData too.
        const EquipConfig& config = Equips().allEquips_Name.at(key);
        EXPECT_EQ(config.equipPartType, part);
        EXPECT_EQ(config.useLevel, 1);
        EXPECT_THAT(config.roleType, AnyOf(RoleType::Soldier, RoleType::none));
        EXPECT_THAT(config.equipType, AnyOf(EquipType::Physical_Item, EquipType::Soldiers_Suit));
        // A starting piece may not list more extra effects than a superior piece is given, so all
        // of its effects fit at that rarity.
        EXPECT_LE(std::ssize(config.extraEquipEffects), Equips().GetEquipExtraEffectsCount(EquipRarity::superior));
    }
}

// The card draw and the shop pick until they find such a piece.
TEST(EquipmentContent, EveryBandCanServeEveryRarity) {
    for (int map = 1; map <= StaticData::maxPassLevel; ++map) {
        const std::vector<const EquipConfig*> pool = Equips().GetEquip_RoleLevel(map);
        ASSERT_THAT(pool, Each(NotNull())) << map;
        // One piece outside mythicEquips_Single is enough. A pool made only of those would leave
        // the lower rarities with nothing to find.
        EXPECT_THAT(pool, Contains(Not(AnyOfArray(Equips().mythicEquips_Single)))) << map;
        // Maps 1 and 2 may go without a piece from mythicEquips; from map 3 on there must be at
        // least one.
        if (map >= 3) {
            EXPECT_THAT(pool, Contains(AnyOfArray(Equips().mythicEquips))) << map;
        }
    }
}

TEST(EquipmentContent, SuitsCanBeCompletedAndGemsHaveIcons) {
    for (const auto& [name, suit] : Equips().suitEquips) {
        EXPECT_THAT(suit.suitBase_Ones, Not(IsEmpty())) << name;
        for (const SuitBase_One& bonus : suit.suitBase_Ones) {
            // A bonus that needs 4 pieces in a suit of 3 could not be reached.
            EXPECT_LE(bonus.needCount, std::ssize(suit.allEquipNames)) << name;
            // The skill id is checked for this kind of bonus only, so the other kinds may leave it
            // unset.
            if (bonus.effectType == SuitEffectType::skillEffect) {
                EXPECT_THAT(bonus.suit_Skill.skillId, AllOf(Ge(1), Le(SaveRules::kHeroSkills))) << name;
            }
        }
    }
    for (const auto& [type, gems] : Equips().allGems) {
        for (const GemData& gem : gems) EXPECT_TRUE(IsAtlasSprite(gem.spriteName)) << gem.spriteName;
    }
}

TEST(EquipmentContent, EveryRarityHasItsCountOfExtraEffects) {
    ASSERT_THAT(Equips().equipRarityExtraEffects, SizeIs(kEquipRarityCount));
    for (std::size_t rarity = 0; rarity < kEquipRarityCount; ++rarity) {
        const EquipCtrl::EquipRarityExtraEffect& row = Equips().equipRarityExtraEffects[rarity];
        // Each row must stand at the index of its own rarity, so the table can be indexed by
        // rarity. Adding a rarity in the middle of the enum means moving rows too.
        EXPECT_EQ(ToIndex(row.equipRarity), rarity);
        EXPECT_LE(row.maxCount, kMostExtraEffects);
        // countMuls is indexed by the number of effects, starting at 0. With a maxCount of 2 it
        // needs at least three entries, or at() throws.
        EXPECT_EQ(row.countMuls.at(row.maxCount), 1) << "more effects than its max";
    }
    EXPECT_EQ(Equips().GetTarget(EquipRarity::superior).countMuls.at(0), 0) << "the guide's recast must give an effect";
}

TEST(EquipmentContent, TablesByTierAndLevelAreComplete) {
    using Feed = EquipCtrl::ArtifactFeed;
    // This list has one entry more than there are tiers, unlike the two after it, which have
    // exactly one for each tier.
    EXPECT_THAT(Equips().recycleEquipList, SizeIs(kTiers + 1));
    EXPECT_THAT(Equips().shopBuyDiamondCost, AllOf(SizeIs(kTiers), Each(Each(Gt(0)))));
    EXPECT_THAT(Equips().artifactEquipAddList,
                AllOf(SizeIs(kTiers), Each(Field(&Feed::legendary, Gt(0))), Each(Field(&Feed::mythic, Gt(0)))));
    EXPECT_THAT(Equips().equipLevelEffects, AllOf(SizeIs(20), Each(AllOf(Ge(0), Le(0.2f)))));
    EXPECT_THAT(Equips().artifactLevelExpList, AllOf(Not(IsEmpty()), Each(Gt(0))));
    EXPECT_THAT(Equips().artifactBaseAddList, Not(IsEmpty()));
    EXPECT_THAT(Equips().artifactRoleAddList, SizeIs(StaticData::maxRoleCount));
}

TEST(EquipmentContent, CardThresholdsRise) {
    ASSERT_THAT(Equips().shopCardValueRewards, Not(IsEmpty()));
    // Starting from 0 makes the first threshold at least 1. Each later one must be strictly
    // higher, so 10 followed by 10 would fail.
    int drawn = 0;
    for (const EquipCtrl::ShopCardReward& reward : Equips().shopCardValueRewards) {
        EXPECT_GT(reward.getCard, drawn);
        drawn = reward.getCard;
        EXPECT_THAT(reward.rewardType, AnyOf(ItemType::coin, ItemType::skillDebris, ItemType::intensify));
    }
    ASSERT_THAT(Equips().shopCard_DiamondDatas, Not(IsEmpty()));
    // Starting from -1 allows a first entry for level 0, while the levels after it must still rise
    // strictly.
    int map = -1;
    for (const EquipCtrl::ShopCardData& card : Equips().shopCard_DiamondDatas) {
        EXPECT_GT(card.level, map);
        // Each entry has one weight per rarity, and at least one of them is exactly 1, so the
        // weights cannot all be 0.
        EXPECT_THAT(card.addMuls, AllOf(SizeIs(kEquipRarityCount), Contains(1)));
        map = card.level;
    }
}

}  // namespace
