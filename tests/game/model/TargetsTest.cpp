/*
 * Checks whom a skill or a blow reaches in a battle of five heroes against one monster. The
 * helpers turn the model's target list into role types with its order kept, and tally the
 * monster's random choice over many blows. The tests kill or wound units and compare the lists, so
 * both membership and order count.
 */
#include "tests/game/model/BattleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RoleType;
using Aim = SkillTargetType;

// In these lists `none` is the monster.
class Targets : public test::BattleTest {
protected:
    Row Of(const Ref<BaseRole>& caster, Aim aim) const {
        Row targets;
        for (const auto& unit : model.GetSkillTargetList(caster, aim)) targets.push_back(unit->roleData->roleType());
        return targets;
    }

    // How often in a thousand blows the monster picks each hero.
    std::map<RoleType, int> Struck() const {
        // Each blow asks the model afresh, so the random choice is made a thousand times. A hero
        // has to be alive, since at(0) throws on an empty list.
        std::map<RoleType, int> counts;
        for (int blow = 0; blow < 1000; ++blow) ++counts[Of(monster, Aim::enemy_First).at(0)];
        return counts;
    }
};

TEST_F(Targets, EachAimReachesTheLivingInRowOrderUntilTheFightIsOver) {
    Kill(Unit(Mage));
    // The friendly lists name the back row first, while enemy_All names the front row first. Among
    // equally healthy heroes friendly_HpLeast takes the first in friendly order, here the Archer.
    // The dead Mage appears for friendly_Die alone.
    const struct {
        Aim aim;
        Row ofHero, ofMonster;
    } cases[] = {
        {Aim::none, {}, {}},
        {Aim::enemy_FrontRow, {none}, {Soldier, Priest}},
        {Aim::enemy_BackRow, {none}, {Archer, Assassin}},
        {Aim::enemy_All, {none}, {Soldier, Priest, Archer, Assassin}},
        {Aim::friendly_Me, {Priest}, {none}},
        {Aim::friendly_All, {Archer, Assassin, Soldier, Priest}, {none}},
        {Aim::friendly_HpLeast, {Archer}, {none}},
        {Aim::friendly_Die, {Mage}, {}},
        {Aim::friendly_Physic, {Archer, Assassin, Soldier}, {}},
        {Aim::friendly_Spell, {Priest}, {}},
        {Aim::friendly_FrontRow, {Soldier, Priest}, {}},
        {Aim::friendly_BackRow, {Archer, Assassin}, {}},
    };
    for (const auto& c : cases) {
        // The previous case left the fight over, which would empty these lists.
        model.fightOver = false;
        EXPECT_EQ(Of(Unit(Priest), c.aim), c.ofHero) << "case " << &c - cases;
        EXPECT_EQ(Of(monster, c.aim), c.ofMonster) << "case " << &c - cases;
        model.fightOver = true;
        EXPECT_THAT(Of(Unit(Priest), c.aim), IsEmpty());
    }
}

TEST_F(Targets, TheWeakestHeroIsJudgedByShareWithHisShield) {
    // The Mage has fewer points, but 200 / 500 is 40 percent and the Soldier's share is lower. A
    // shield of 100 counts as hit points, 300 + 100, and lifts him above the Mage.
    Hero(Soldier).curHP = 300;
    Hero(Mage).curHP = 200;
    Hero(Mage).maxHP = 500;
    EXPECT_THAT(Of(Unit(Priest), Aim::friendly_HpLeast), ElementsAre(Soldier));
    Hero(Soldier).curShield = 100;
    EXPECT_THAT(Of(Unit(Priest), Aim::friendly_HpLeast), ElementsAre(Mage));
}

TEST_F(Targets, RevivalHasItsOwnOrderAndPassesOverThePriest) {
    EXPECT_FALSE(model.HadDieRole());
    Kill(Unit(Priest));
    EXPECT_TRUE(model.HadDieRole());
    EXPECT_THAT(Of(Unit(Priest), Aim::friendly_Die), IsEmpty());
    // Killed from the last in the revival order to the first, so each new death takes the place of
    // the one before: Soldier, Archer, Mage, Assassin.
    for (const RoleType hero : {Assassin, Mage, Archer, Soldier}) {
        Kill(Unit(hero));
        EXPECT_THAT(Of(Unit(Priest), Aim::friendly_Die), ElementsAre(hero));
    }
    EXPECT_THAT(Of(monster, Aim::enemy_First), IsEmpty());
}

TEST_F(Targets, AMonsterFavoursTheFirstInFrontAndReachesTheBackRowLast) {
    auto struck = Struck();
    // With a chance of three in four the spread over 1000 blows is about 14, so a margin of 50
    // leaves room for luck. The sum shows that the back row is not struck while the front stands.
    EXPECT_NEAR(struck[Soldier], 750, 50);
    EXPECT_EQ(struck[Soldier] + struck[Priest], 1000);

    Kill(Unit(Soldier));
    EXPECT_EQ(Struck()[Priest], 1000);

    Kill(Unit(Priest));
    Kill(Unit(Mage));
    struck = Struck();
    // Two heroes left in the back row share the blows evenly; the spread is about 16 here.
    EXPECT_NEAR(struck[Archer], 500, 60);
    EXPECT_EQ(struck[Archer] + struck[Assassin], 1000);
}

}  // namespace
