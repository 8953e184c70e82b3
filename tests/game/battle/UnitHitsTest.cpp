/*
 * Sends blows, shields, heals and revivals at units and checks hit points, floating numbers and
 * the damage tallies. BeSkill, BeNomarlAkt and BeAttacked act at once, whereas RoleDamageInterval
 * holds blows with a delay and lets them fall as frames pass. The last group follows a unit
 * through death, revival, regeneration, reward and level-up. Several tests depend on the order of
 * a death and a later call, since the dead refuse nearly everything.
 */
#include "engine/ui/Canvas.h"
#include "game/battle/unit/RoleDamageInterval.h"
#include "game/battle/unit/RoleEffect.h"
#include "tests/game/battle/Arena.h"
#include "tests/support/Screen.h"

namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;
using UnitHits = test::Arena;
using DelayedHits = test::Arena;
using UnitLife = test::Arena;

// 200 with the arena's attack.
ImmediatelySkillDamage Blow(float delay = 0) {
    return {{.timeToProduceEffect = delay, .damageType = DamageType::physical, .baseValue = 50, .addition = 1.5f}};
}

const Skill_Base kStrike{SkillEffect::enemy_Damage_Once, SkillTargetType::enemy_First, Blow()};
// The fraction is there to show the rounding: 10.2 heals 11.
const Skill_Base kHeal{SkillEffect::AddHP, SkillTargetType::friendly_All, Skill_Treat{{.baseValue = 10.2f}}};
const Skill_Base kRevive{SkillEffect::Resurgence, SkillTargetType::friendly_Die,
                         Skill_ResurgenceAndTreat{{.addition = 0.25f}}};

TEST_F(UnitHits, DamageFollowsLuckBuffsAndDefence) {
    const struct {
        float critical, defence;
        bool weak, vulnerable;
        int damage;
    } cases[] = {{0, 0.2f, false, false, 160}, {1, 0.2f, false, false, 320},   {0, 0, true, false, 180},
                 {0, 0, false, true, 210},     {0, 0.333f, false, false, 134}, {0, 1.5f, false, false, 0}};
    for (const auto& row : cases) {
        Field();
        // Starting below full health lets a healing result show itself. Were a defence above 1 to
        // turn damage negative, a monster with full hit points could hide it.
        Monster()->roleData->curHP -= 500;
        Hero()->roleData->curCriticalChance = row.critical;
        Monster()->roleData->physicalDefense = row.defence;
        // A physical blow must not look at this value; if it did, every row would come out far too
        // low.
        Monster()->roleData->spellDefense = 0.9f;
        if (row.weak) Give(Hero(), Buff("weakness", {{BuffType::weakness, 5}}));
        if (row.vulnerable) Give(Monster(), Buff("vulnerability", {{BuffType::vulnerability, 5}}));
        Monster()->BeSkill(Hero(), {&kStrike}, 1, {}, 1);
        EXPECT_EQ(MonsterLoss(), 500 + row.damage);
        EXPECT_EQ(model.roleDamageDic.at(RoleType::Soldier).first, row.damage);
    }
}

TEST_F(UnitHits, AMissOrADodgeVoidsTheWholeActionAndFriendsNeverStrike) {
    Hero()->roleData->curHit = 0;
    Hero()->roleData->curDodge = 1;
    Monster()->BeSkill(Hero(), {&kStrike, &kStrike}, 1, {}, 1);
    Hero()->BeNomarlAkt(Monster(), DamageType::physical, 50);
    Hero(RoleType::Mage)->BeNomarlAkt(Hero(RoleType::Archer), DamageType::physical, 50);
    // Two strikes in one action miss together and show one number. The second comes from the
    // hero's dodge, and the blow between friends shows none.
    EXPECT_THAT(Numbers(), ElementsAre("Miss!", "Miss!"));
    EXPECT_EQ(MonsterLoss(), 0);
    EXPECT_EQ(Hero()->roleData->curHP, kHeroHP);
}

TEST_F(UnitHits, AMonstersCriticalChanceGrowsWithItsLeadInLevels) {
    const struct {
        int map, lead;
        double chance;
    } cases[] = {{20, -3, 0}, {20, 1, 0},    {20, 2, 0.05}, {20, 3, 0.25}, {20, 4, 0.5},
                 {21, 2, 0},  {21, 3, 0.05}, {21, 4, 0.5},  {21, 9, 1}};
    constexpr int kRolls = 5000;
    for (const auto& row : cases) {
        Monster()->roleData->monsterConfig->bigLevel = row.map;
        Monster()->roleData->monsterConfig->monsterLevel = Hero()->roleData->level() + row.lead;
        double criticals = 0;
        for (int i = 0; i < kRolls; ++i) criticals += BaseRole::IsCriticalChance(Monster(), Hero());
        // With 5000 rolls the spread at a chance of 0.5 is about 0.007, so the tolerance of 0.02
        // is not quite three times that.
        EXPECT_NEAR(criticals / kRolls, row.chance, 0.02) << row.map << ' ' << row.lead;
    }
}

TEST_F(UnitHits, AShieldReplacesTheLastAndTakesDamageFirst) {
    const Ref<Node> look = Monster()->roleEffect->shieldEffect;
    Monster()->BeShield(Monster(), 90);
    Monster()->BeShield(Monster(), 49.5f);
    Monster()->BeAttacked(Hero(), DamageType::physical, false, 30);
    // The second shield is rounded from 49.5 to 50 and replaces the 90 rather than adding to it.
    // After 30 damage, 20 remain.
    EXPECT_EQ(Monster()->roleData->curShield, 20);
    EXPECT_EQ(MonsterLoss(), 0);
    EXPECT_TRUE(look->ActiveSelf());

    Monster()->BeAttacked(Hero(), DamageType::physical, false, 80);
    // The remaining 20 absorb part of the 80 and the rest goes through. The attacker's tally
    // counts absorbed damage too: 30 + 80 = 110.
    EXPECT_EQ(MonsterLoss(), 60);
    EXPECT_FALSE(look->ActiveSelf());
    EXPECT_THAT(Numbers(), ElementsAre("+90", "+50", "absorb", "absorb", "-60"));
    EXPECT_EQ(model.roleDamageDic.at(RoleType::Soldier).first, 110);
}

TEST_F(UnitHits, AHealIsRoundedUpAndCountsInFullForTheHealer) {
    Hero()->roleData->curHP = kHeroHP - 15;
    Hero()->BeSkill(Hero(RoleType::Priest), {&kHeal}, 1, {}, 22);
    EXPECT_EQ(Hero()->roleData->curHP, kHeroHP - 4);
    Hero()->BeSkill(Hero(RoleType::Priest), {&kHeal}, 1, {}, 22);
    // The hero lacks 4 points and the heal gives 11. Health stops at the maximum, yet the healer
    // is credited with 11 both times.
    EXPECT_EQ(Hero()->roleData->curHP, kHeroHP);
    EXPECT_EQ(model.roleDamageDic.at(RoleType::Priest).second, 22);
}

TEST_F(DelayedHits, EachStrikesAtItsTimeWithTheAttackOfThatMomentEvenOnTheFrozen) {
    StartPassive(Monster());
    Give(Monster(), Buff("Frozen", {{BuffType::frozen, 9}}));
    Monster()->roleDamageInterval->SetNewDamage({Blow(0), Blow(0.4f), Blow(0.4f), Blow(0.8f)}, Hero(), Monster(), 1,
                                                {});
    // Even a delay of zero waits for the next frame; SetNewDamage itself deals nothing.
    EXPECT_EQ(MonsterLoss(), 0);
    RunFrames();
    EXPECT_EQ(MonsterLoss(), 200);
    ASSERT_TRUE(test::RunUntil([&] { return MonsterLoss() > 200; }, 0.45f));
    // Both blows due at 0.4 s fall in the same frame, so the loss goes from 200 straight to 600.
    EXPECT_EQ(MonsterLoss(), 600);
    // The attack is read when a blow lands: the last one deals 50 + 1.5 * 20 = 80 instead of 200.
    Hero()->roleData->physicalAttack = 20;
    RunSeconds(0.45f);
    EXPECT_EQ(MonsterLoss(), 680);
}

TEST_F(DelayedHits, NothingComesOfADeadOrRemovedCaster) {
    StartPassive(Monster());
    RoleDamageInterval& pending = *Monster()->roleDamageInterval;
    pending.SetNewDamage({Blow(0.2f)}, Hero(), Monster(), 1, {});
    pending.SetNewDamage({Blow(0.2f)}, Hero(RoleType::Mage), Monster(), 1, {});
    Slay(Hero());
    // One caster is dead and the other no longer exists. A pending blow has to notice both cases
    // when its time comes, and its record must still leave the list.
    Hero(RoleType::Mage)->DestroyRole();
    RunSeconds(0.3f);
    EXPECT_EQ(MonsterLoss(), 0);
    EXPECT_TRUE(pending.curUseList.empty());
}

TEST_F(DelayedHits, AKillingBlowDropsTheRestAndEveryRecordIsPooledOnce) {
    StartPassive(Hero());
    Hero()->roleData->curHP = 1;
    RoleDamageInterval& pending = *Hero()->roleDamageInterval;
    pending.SetNewDamage({Blow(0), Blow(0), Blow(1)}, Monster(), Hero(), 1, {});
    RunFrames();
    EXPECT_TRUE(Hero()->IsDead());
    // The first blow kills, and the second, due in the same frame, must show no number. All three
    // records return to the pool, including the one that still had a second to wait.
    EXPECT_EQ(Numbers().size(), 1u);
    EXPECT_TRUE(pending.curUseList.empty());
    EXPECT_EQ(pending.pool.size(), 3u);
}

TEST_F(UnitLife, TheDeadTakeOnlyARevivalAndActAgainAfterLanding) {
    Hero()->SetStartFight();
    Slay(Hero());
    RunSeconds(0.6f);
    EXPECT_EQ(Hero()->roleSkeletonGroup->alpha, 0);
    EXPECT_EQ(Hero()->buffIconGroup->alpha, 0);

    Hero()->BeSkill(Hero(RoleType::Priest), {&kHeal, &kRevive}, 1, {}, 25);
    Hero()->BeSkill(Monster(), {&kStrike}, 1, {}, 101);
    // The heal and the strike are each refused with a log entry, although the heal arrives in the
    // same action as the revival.
    EXPECT_EQ(test::Logged("item die"), 2);
    // Integer arithmetic for a quarter rounded up: a maximum of 101 gives 104 / 4 = 26.
    EXPECT_EQ(Hero()->roleData->curHP, (Hero()->roleData->maxHP + 3) / 4);
    ASSERT_TRUE(test::RunUntil([&] { return ClipOf(Hero()) == "landing"; }, 1));
    // During the landing the hero still counts as dead. He then attacks without another
    // SetStartFight.
    EXPECT_TRUE(Hero()->IsDead());
    EXPECT_TRUE(test::RunUntil([&] { return MonsterLoss() > 0; }, 4));
    EXPECT_EQ(Hero()->roleSkeletonGroup->alpha, 1);
    EXPECT_EQ(Hero()->buffIconGroup->alpha, 1);
}

TEST_F(UnitLife, AWinRevivesAHeroWheneverTheNextFightIsPrepared) {
    // Preparation may come at once or while the revival is under way. In no case may ResetTime
    // cancel it or leave the hero short of full health.
    for (const float pause : {0.0f, 1.0f, 2.0f}) {
        Field();
        Slay(Hero());
        RunSeconds(0.6f);
        Hero()->WinLevelAddHp();
        RunSeconds(pause);
        Hero()->ResetTime();
        RunSeconds(2);
        EXPECT_FALSE(Hero()->IsDead()) << pause;
        EXPECT_EQ(Hero()->roleData->curHP, Hero()->roleData->maxHP);
    }
}

TEST_F(UnitLife, RegenerationTicksEveryFiveSecondsUntilTheReset) {
    RoleData& hero = *Hero()->roleData;
    hero.curHP = 100;
    hero.hpRegen = 3;
    StartPassive(Hero());
    Hero()->StartHPRegenTimer();
    RunSeconds(4.9f);
    EXPECT_EQ(hero.curHP, 100);
    // The time is now 10.2 s, past the ticks at 5 and 10 s, which makes 2 * 3 points.
    RunSeconds(5.3f);
    EXPECT_EQ(hero.curHP, 106);
    // The reset stops the timer: six more seconds would otherwise bring another tick.
    Hero()->ResetTime();
    RunSeconds(6);
    EXPECT_EQ(hero.curHP, 106);
}

TEST_F(UnitLife, AMonsterPaysOnceAndTheFightIsWonAfterItsDeathAnimation) {
    MonsterConfig row = MonsterRow();
    row.exp = 1;
    Field(row);
    const Ref<BaseRole> monster = Monster();
    Slay(monster);
    // A second death of the same monster must not pay its experience again.
    Slay(monster);
    EXPECT_EQ(Hero()->roleData->curExp(), 1);
    EXPECT_FLOAT_EQ(test::Visible("Unit/Death")->scale.x, 0.8f);
    model.mainFight = nullptr;
    RunSeconds(0.7f);
    EXPECT_FALSE(model.fightOver);
    RunSeconds(0.2f);
    EXPECT_TRUE(model.fightOver);
    // The Ref turns false once its unit has been destroyed, so this shows that the monster is gone
    // and not merely hidden.
    EXPECT_FALSE(monster);
}

TEST_F(UnitLife, ALevelUpShowsOnTheBarAndOverALivingHero) {
    const int needed = Hero()->roleData->roleConfig->exps.at(0);
    // One point short of the threshold reports no level-up, and the next point does.
    EXPECT_FALSE(Hero()->AddExp(needed - 1));
    EXPECT_TRUE(Hero()->AddExp(1));
    EXPECT_THAT(test::TextOf(*Hero()->GetNode()), testing::HasSubstr("Lv.2"));
    EXPECT_TRUE(Hero()->roleEffect->levelUpEffect->ActiveSelf());

    const Ref<BaseRole> dead = Hero(RoleType::Mage);
    Slay(dead);
    // The level still rises for the dead, but without the effect and without giving back any hit
    // points.
    EXPECT_TRUE(dead->AddExp(needed));
    EXPECT_FALSE(dead->roleEffect->levelUpEffect->ActiveSelf());
    EXPECT_EQ(dead->roleData->curHP, 0);
    RunSeconds(1.2f);
    EXPECT_FALSE(Hero()->roleEffect->levelUpEffect->ActiveSelf());
}

}  // namespace
