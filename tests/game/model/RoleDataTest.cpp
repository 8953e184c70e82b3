/*
 * Checks how a hero's figures are worked out from a small made-up row, the level, gear, suits,
 * skin, adverts and buffs. The fixture points one hero at its own row and overwrites entries in
 * the equipment tables; the tests then change the saved data and read the results off the hero.
 * Stored figures follow the saved data only after a recompute, which Wear brings about through
 * UpdateEquip, so levels and skins that should count in them are set before Wear.
 */
#include <climits>

#include "game/data/equipment/EquipCtrl.h"
#include "tests/game/model/ModelTest.h"

namespace {

using testing::ElementsAre;
using Effect = EquipEffectType;

RoleBuffPtr Buff(BuffType type, float addition = 0) {
    return std::make_shared<RoleBuff>(RoleBuff{.buffType = type, .addition = addition});
}

// A Soldier whose numbers are easy to work with, and do not move with the game's tuning.
class Statistics : public test::ModelTest {
protected:
    Statistics() {
        tables.equipLevelEffects = {0.125f, 0.25f};
        tables.artifactBaseAddList = {10};
        tables.artifactRoleAddList[0] = {.atk = 1, .hp = 20, .hpRevert = 0.5f};
        // One blank skin, so that WearSkin has an entry 0 to write to.
        saved.roleSkins = {{}};
        hero.roleConfig = &row;
        // Comes last because the hero existed before the row and the tables were filled in, and
        // has to gather its figures again.
        hero.GetAllUseEquipEffects(true);
    }

    // Replaces whatever the part held, so effects given earlier to the same part stop counting,
    // and recomputes the hero at once.
    void Wear(EquipPartType part, const std::vector<std::pair<Effect, float>>& effects, const std::string& suit = {}) {
        saved.curRoleEquips_Base[part] = Gear(EquipRarity::rare, 1, part, effects);
        if (!suit.empty()) saved.curRoleEquips_Base[part]->suitTypeNames = {suit};
        hero.UpdateEquip();
    }
    // Changes the saved data without a recompute.
    void WearSkin(Effect type, float value) {
        saved.roleSkins[0].skinAddEffect = {.equipEffectType = type, .addCount = value};
    }
    void StrengthenAll(int level) {
        for (auto& slot : saved.curRoleEquips_StrengthenLevel) slot.second = level;
    }

    RoleConfig row{.roleType = RoleType::Soldier,
                   .exps = {10, 20, 30},
                   .baseHP = 1000,
                   .baseHpGrow_Bottom = 2,
                   .basePhysicalAttack = 101,
                   .physicalAttackUp = 5,
                   .attackSpeed = 2.5f,
                   .hitRate = 60,
                   .hpRegen = 0.015625f};
    // The instance the game code itself reads, made writable so that the bonuses are those set in
    // the constructor.
    EquipCtrl& tables = const_cast<EquipCtrl&>(EquipCtrl::Instance());
    RoleData& hero = Hero();
    // Bound through hero, so it has to stay declared after it.
    RoleUseData& saved = *hero.roleSaveData;
};

TEST_F(Statistics, EverySourceCountsOnce) {
    saved.level = 3;
    StrengthenAll(10);
    player.roleArtifactLevel[0] = 1;
    player.roleCloaks[0] = 2;
    local.typeADBuffTimeList[ToIndex(GameTimeType::hp)] = 60;
    // The skin goes in before the two Wear calls, whose recompute picks it up.
    WearSkin(Effect::Hp, 0.5f);
    Wear(EquipPartType::head, {{Effect::Hp, 50.9f}, {Effect::PhysicalAttack, 4.5f}, {Effect::HPRevert, 3}});
    Wear(EquipPartType::chest, {{Effect::PhysicalAttack, 4.5f}, {Effect::PhysicalResistance, 0.1f}});

    // (1000 + 2 x 2^2 + 50 + 4 x 10 x 25 + 200) x (0.125 + 1 + 0.1 + 0.5 + 0.25) = 4459.55
    EXPECT_EQ(hero.maxHP, 4459);
    // A larger maximum does not fill the hero: he keeps the 1000 he had.
    EXPECT_EQ(hero.curHP, 1000);
    // 4459 / 64 + 3 + 5
    EXPECT_EQ(hero.hpRegen, 77);
    // The fractions are added before they are cut: 4.5 + 4.5 = 9, while cutting each piece first
    // would give 8.
    EXPECT_EQ(hero.physicalAttack, 101 + 2 * 5 + 9);
    // (120 + 2 x 10 + 10) x 1.1
    EXPECT_FLOAT_EQ(hero.curPhysicalAttack_Perpetual(), 165);
    EXPECT_EQ(hero.curSpellAttack_All(), 0);
    // The chest's resistance of 0.1 is the whole gap between the two defences: 0.2275 - 0.1275.
    EXPECT_EQ(hero.curPhysicalDefense_All(), 0.2275f);
    EXPECT_EQ(hero.curSpellDefense_All(), 0.1275f);
}

TEST_F(Statistics, TheWeakestSlotDecidesTheStrengtheningStep) {
    // The index is the weakest level / 10 - 1 in whole numbers: 9 gives -1 and no bonus, 25 gives
    // 1. Index 8 lies past the two bonuses in the table, so the last one, 0.25, still applies.
    for (const auto& [weakest, index, bonus] :
         {std::tuple{9, -1, 0.0f}, {10, 0, 0.125f}, {25, 1, 0.25f}, {90, 8, 0.25f}}) {
        StrengthenAll(100);
        saved.curRoleEquips_StrengthenLevel[EquipPartType::shoes] = weakest;
        // The slot was changed directly, so the hero has to be recomputed by hand.
        hero.UpdateRoleData(false);
        EXPECT_EQ(hero.minStrengthenIndex, index);
        EXPECT_EQ(hero.minStrengthenMul, bonus);
    }
}

TEST_F(Statistics, ASuitsBonusesNeedEnoughPieces) {
    // The leading number is how many pieces the bonus needs. Two pieces add 7, so hit is 60 + 1 +
    // 7 = 68. The third brings an effect for skill 4, and the 99 hit beside it must stay out of
    // curHit.
    tables.suitEquips["Test"].suitBase_Ones = {
        {2, SuitEffectType::basicAttribute, {.equipEffectType = Effect::Hit, .addCount = 7}},
        {3,
         SuitEffectType::skillEffect,
         {.equipEffectType = Effect::Hit, .addCount = 99},
         {.skillId = 4, .value = 0.5f}}};
    Wear(EquipPartType::head, {{Effect::Hit, 1}}, "Test");
    EXPECT_EQ(hero.curHit, 61);
    Wear(EquipPartType::hand, {}, "Test");
    EXPECT_EQ(hero.curHit, 68);
    EXPECT_TRUE(hero.GetSuitSkillEffect(4).empty());
    Wear(EquipPartType::ring, {}, "Test");
    EXPECT_EQ(hero.curHit, 68);
    EXPECT_EQ(hero.GetSuitSkillEffect(4).size(), 1u);
    EXPECT_TRUE(hero.GetSuitSkillEffect(5).empty());
}

TEST_F(Statistics, HasteTakesUpToASecondOffInTenths) {
    // Haste from a skin must not shorten the interval: without haste on the ring, the first case
    // still gives the row's 2.5.
    WearSkin(Effect::Haste, 5000);
    // The same haste is worth less at higher levels. At level 70, 1400 takes off half a second,
    // 2.5 to 2.0, and 9000 stops at a whole one, 1.5. At level 10, 199 already gives the full
    // second that 200 does.
    const std::tuple<int, float, float> cases[] = {{1, 0, 2.5f},     {9, 45, 2.2f},    {10, 199, 1.5f},
                                                   {10, 200, 1.5f},  {20, 250, 2.0f},  {40, 300, 2.2f},
                                                   {60, 1200, 2.0f}, {70, 1400, 2.0f}, {70, 9000, 1.5f}};
    for (const auto& [level, haste, interval] : cases) {
        // Set before Wear, whose recompute turns haste into an interval for this level.
        saved.level = level;
        Wear(EquipPartType::ring, {{Effect::Haste, haste}});
        EXPECT_FLOAT_EQ(hero.attackInterval, interval) << "level " << level << ", haste " << haste;
    }
}

TEST_F(Statistics, HitChanceFallsWithTheMonstersLead) {
    // The fraction is cut, so the hero strikes with 60 + 10 = 70.
    WearSkin(Effect::Hit, 10.9f);
    // A monster of a lower level is hit for certain. Otherwise 70 is divided by a need of 40 at
    // level 10 or 700 at level 70, multiplied by 1.5, 2 or 3 when the monster leads by one, two or
    // three levels: 70 / (40 x 3) for 10 against 13. The result is not held to 1, as 70 / 40
    // shows.
    const std::tuple<int, int, float> cases[] = {
        {10, 9, 1},     {10, 10, 70 / 40.0f},   {10, 11, 70 / 60.0f},  {10, 13, 70 / 120.0f},
        {70, 70, 0.1f}, {70, 71, 70 / 1050.0f}, {70, 72, 70 / 1400.0f}};
    for (const auto& [level, monsterLevel, chance] : cases) {
        saved.level = level;
        EXPECT_FLOAT_EQ(hero.GetAtkMonsterHit(monsterLevel), chance) << level << " against " << monsterLevel;
    }
    // The skin's share is added when the chance is asked for and does not appear in curHit.
    EXPECT_EQ(hero.curHit, 60);
}

TEST_F(Statistics, CapsHoldOnlyAtTheHighestLevel) {
    // At level 70 the full amounts are 60 + 1690 = 1750 hit and 2800 haste; one less of either
    // falls short below. The critical chance is held to 1 at any level, here against 1.5.
    Wear(EquipPartType::ring, {{Effect::Hit, 1690}, {Effect::Haste, 2800}, {Effect::CriticalStrike, 1.5f}});
    EXPECT_EQ(hero.curCriticalChance_All(), 1);
    EXPECT_FALSE(hero.CheckHitRateIsFull() || hero.CheckHasteIsFull());
    // The checks look at the level when they are called, so no recompute is needed.
    saved.level = 70;
    EXPECT_TRUE(hero.CheckHitRateIsFull() && hero.CheckHasteIsFull());
    Wear(EquipPartType::ring, {{Effect::Hit, 1689}, {Effect::Haste, 2799}});
    EXPECT_FALSE(hero.CheckHitRateIsFull() || hero.CheckHasteIsFull());
}

TEST_F(Statistics, TheAdvertAttackBonusIsForHeroesOnly) {
    RoleData monster;
    monster.Oninit_Monster({.damageType = DamageType::physical, .hp = 50, .attack = 101, .attackSpeed = 3});
    // Time left on the attack advert is what switches its bonus on.
    local.typeADBuffTimeList[ToIndex(GameTimeType::atk)] = 60;
    for (RoleData* unit : {&hero, &monster}) unit->AddBuff(Buff(BuffType::addPhysicalAtk, 0.2f), 1);

    // The buff alone makes 101 x 1.2 = 121.2, cut to 121 for the monster; the rest of the hero's
    // 146 comes from the advert.
    EXPECT_EQ(hero.curPhysicalAttack_All(), 146);
    EXPECT_EQ(monster.curPhysicalAttack_All(), 121);
    EXPECT_EQ(monster.curSpellAttack_All(), 0);
    EXPECT_EQ(monster.curHP, 50);
}

TEST_F(Statistics, ExperienceCrossesLevelsHealsTheLivingAndEndsAtTheCap) {
    hero.curHP = 0;
    EXPECT_FALSE(hero.AddExp(9, true));
    // 9 + 26 = 35 pays for two levels, 10 and then 20, and leaves 5. The hero is at 0 hit points
    // and stays there.
    EXPECT_TRUE(hero.AddExp(26, true));
    EXPECT_THAT((std::array{saved.level, saved.curExp, hero.curHP}), ElementsAre(3, 5, 0));

    // With 5 points already held, this sum does not fit in an int. The level still stops at 4, one
    // past the three costs in the row, and leftover experience is dropped.
    EXPECT_TRUE(hero.AddExp(INT_MAX, false));
    EXPECT_FALSE(hero.AddExp(50, false));
    // Level 4 adds 3 x 2^3 = 24 to the base of 1000. This time the call passed false, and the hero
    // is filled from 0.
    EXPECT_THAT((std::array{saved.level, saved.curExp, hero.curHP}), ElementsAre(4, 0, 1024));
}

TEST_F(Statistics, BuffsAddUpEachAtItsOwnSkillLevel) {
    const Skill_Level upgrade{Skill_LevelAddType::buffAddition, 0.25f};
    // Each skill level past the first adds 0.125, and levels 10 and 20 add 0.25 more apiece. At
    // level 20 that is 0.5 + 19 x 0.125 + 2 x 0.25 = 3.375, on top of a speed of 1.
    const auto growing = std::make_shared<RoleBuff>(RoleBuff{BuffType::addAtkSpeed, 0.5f, 5, 0.125f, upgrade, upgrade});
    for (const auto& [level, speed] : {std::pair{1, 1.5f}, {9, 2.5f}, {10, 2.875f}, {20, 4.375f}}) {
        hero.AddBuff(growing, level);
        EXPECT_EQ(hero.curAttackSpeed(), speed);
        // Drops the buff, or the next case would be added to this one.
        hero.ItemIsDie();
    }

    const RoleBuffPtr plain = Buff(BuffType::addAtkSpeed, 1);
    hero.AddBuff(plain, 1);
    hero.AddBuff(growing, 9);
    EXPECT_EQ(hero.curAttackSpeed(), 3.5f);
    hero.LessBuff(plain);
    // Removing a buff that is already gone must change nothing: 1 + 1.5 from the growing one
    // remains.
    hero.LessBuff(plain);
    EXPECT_EQ(hero.curAttackSpeed(), 2.5f);
}

TEST_F(Statistics, AHitPointBuffFillsSurvivesARecomputeAndLeavesTheSameShare) {
    const RoleBuffPtr quarter = Buff(BuffType::addMaxHP, 0.25f);
    const RoleBuffPtr half = Buff(BuffType::addMaxHP, 0.5f);
    const auto hitPoints = [this] { return std::pair{hero.curHP, hero.maxHP}; };
    // Leaves 300 of 1000, so the next check shows that gaining the buff fills the hero and does
    // not merely add 250.
    hero.AddCurHP(-700);
    hero.AddBuff(quarter, 1);
    EXPECT_EQ(hitPoints(), std::pair(1250, 1250));
    hero.UpdateEquip();
    EXPECT_EQ(hitPoints(), std::pair(1250, 1250));

    hero.AddBuff(half, 1);
    hero.LessBuff(half);
    EXPECT_EQ(hitPoints(), std::pair(1250, 1250));

    // 1250 - 624 = 626. The half buff has already been removed, so taking it off again must not
    // scale this.
    hero.AddCurHP(-624);
    hero.LessBuff(half);
    EXPECT_EQ(hitPoints(), std::pair(626, 1250));
    // The share is kept: 626 / 1250 x 1000 = 500.8, which ends as 501 and not 500.
    hero.LessBuff(quarter);
    EXPECT_EQ(hitPoints(), std::pair(501, 1000));
}

TEST_F(Statistics, StatesHinderByTheirPresence) {
    // These buffs carry an addition of 0, so being present has to be enough. Chaos stops skills
    // but not plain blows, and bleed stops neither.
    const std::tuple<BuffType, bool, bool> cases[] = {{BuffType::giddy, false, false},
                                                      {BuffType::frozen, false, false},
                                                      {BuffType::chaos, false, true},
                                                      {BuffType::bleed, true, true}};
    for (const auto& [state, casts, attacks] : cases) {
        const RoleBuffPtr buff = Buff(state);
        hero.AddBuff(buff, 1);
        EXPECT_EQ(hero.CanUseSkill(), casts);
        EXPECT_EQ(hero.CanUseNormalAtk(), attacks);
        hero.LessBuff(buff);
    }
}

}  // namespace
