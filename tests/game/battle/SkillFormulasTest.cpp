/*
 * Pins the arithmetic that turns a skill's level, its upgrades and the worn suits into damage,
 * healing, shields, revival and buff time. The functions are called directly with small hand-made
 * inputs, without an arena. An amount is the base plus the stat times its growing share, with the
 * upgrades of levels 10 and 20 added when their kind matches. Suit bonuses come last.
 */
#include "game/battle/unit/SkillFormulas.h"

#include <gtest/gtest.h>

namespace {

using Kind = Skill_LevelAddType;
using namespace SkillFormulas;

// With a stat of 100, level 1 gives 50 + 100 * 1.5 = 200, and each further level adds 100 * 0.1 =
// 10.
SkillAmount Amount(Skill_Level level10, Skill_Level level20) {
    return {.baseValue = 50, .addition = 1.5f, .addition_Level = 0.1f, .level10 = level10, .level20 = level20};
}

// The two damage entries add up to 0.5 and give a factor of 1.5; compounding them would give
// 1.5625. The entries between them must not touch an amount.
const Suits kSuits{{Suit_SkillType::addSkillDamage, 1, 0.25f},
                   {Suit_SkillType::lessSkillCD, 1, 3},
                   {Suit_SkillType::addSkillBUffTime, 1, 1},
                   {Suit_SkillType::addSkillDamage, 1, 0.25f}};

TEST(SkillFormulas, UpgradesCountFromTheirLevelAndOnlyForTheirKind) {
    const SkillAmount damage = Amount({Kind::damageAddition, 0.5f}, {Kind::damageAddition, 0.5f});
    const SkillAmount heal = Amount({Kind::treatAddBase, 30}, {Kind::treatAddition, 0.2f});
    const SkillAmount shield = Amount({Kind::shieldAddBase, 40}, {Kind::shieldAddition, 0.3f});
    const struct {
        int level;
        float plain, damage, heal, shield;
    } cases[] = {{1, 200, 200, 200, 200},
                 {9, 280, 280, 280, 280},
                 {10, 290, 340, 320, 330},
                 {19, 380, 430, 410, 420},
                 {20, 390, 490, 440, 460}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(Damage(damage, row.level, 100, {}), row.damage);
        EXPECT_FLOAT_EQ(Heal(heal, row.level, 100, {}), row.heal);
        EXPECT_FLOAT_EQ(Shield(shield, row.level, 100, {}), row.shield);
        // Upgrades meant for another kind are ignored, which leaves the plain value.
        EXPECT_FLOAT_EQ(Damage(heal, row.level, 100, {}), row.plain);
        EXPECT_FLOAT_EQ(Heal(shield, row.level, 100, {}), row.plain);
        EXPECT_FLOAT_EQ(Damage(damage, row.level, 100, kSuits), row.damage * 1.5f);
    }
}

TEST(SkillFormulas, ARevivalGivesAShareOfTheTargetsHitPoints) {
    const SkillAmount revival{.baseValue = 0.1f,
                              .addition = 0.2f,
                              .addition_Level = 0.01f,
                              .level10 = {Kind::treatAddition, 0.05f},
                              .level20 = {Kind::treatAddition, 0.1f}};
    EXPECT_FLOAT_EQ(Revival(revival, 1, 1000, {}), 300);
    // Here the base is a share too: 0.1 + 0.2 + 9 * 0.01 + 0.05 = 0.44 of 1000. At level 20 the
    // share is 0.64, and the suits' factor of 1.5 makes it 960.
    EXPECT_FLOAT_EQ(Revival(revival, 10, 1000, {}), 440);
    EXPECT_FLOAT_EQ(Revival(revival, 20, 1000, kSuits), 960);
}

TEST(SkillFormulas, UpgradesAndSuitsLengthenABuff) {
    const RoleBuff buff{.buffTime = 5, .level10 = {Kind::buffAddTime, 2}, .level20 = {Kind::buffAddition, 9}};
    EXPECT_EQ(BuffTime(buff, 9, {}), 5);
    EXPECT_EQ(BuffTime(buff, 10, {}), 7);
    // The upgrade of level 20 is of another kind and adds no time, so this is 5 + 2 from level 10
    // + 1 from the suit.
    EXPECT_EQ(BuffTime(buff, 20, kSuits), 8);
}

}  // namespace
