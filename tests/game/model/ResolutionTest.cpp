/*
 * Checks the arithmetic and the targeting of attacks, skills, heals and shields. A test writes its
 * own effects over an existing skill with Define, lets a unit use it, and reads the result from
 * hit points, shields or the damage table. With an attack of 100, a plain skill does 200 at level
 * 1, and fractions are rounded up. MonsterLoss heals the monster after each reading, so successive
 * blows can be measured one by one.
 */
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/model/BattleTest.h"

namespace {

using testing::ElementsAre;
using enum RoleType;
using Aim = SkillTargetType;
using Upgrade = Skill_LevelAddType;

// Both ids must already be in the skill table, because Define looks them up with at() and replaces
// their effects alone.
constexpr int kHeroSkill = 1;
constexpr int kMonsterSkill = 101;

// 50 + (1.5 + 0.125 a level) x attack.
SkillAmount Amount(Skill_Level level10 = {}, Skill_Level level20 = {}) {
    // Growth starts after level 1, so level 9 gives 50 + (1.5 + 8 x 0.125) x 100 = 300. The two
    // upgrades apply from levels 10 and 20 on.
    return {0, DamageType::physical, 50, 1.5f, 0.125f, level10, level20};
}

Skill_Base Damage(Aim aim, const SkillAmount& amount = Amount()) {
    return {SkillEffect::enemy_Damage_Once, aim, ImmediatelySkillDamage{amount}};
}

Skill_Base Heal(Aim aim, const SkillAmount& amount = Amount()) {
    return {SkillEffect::AddHP, aim, Skill_Treat{amount}};
}

class Resolution : public test::BattleTest {
protected:
    static void Define(int skillId, std::vector<Skill_Base> effects) {
        // The table is shared and constant to the game, so the cast is needed, and the new effects
        // stay until they are defined again.
        const_cast<SkillCtrl&>(SkillCtrl::Instance()).skillDic.at(skillId).skills = std::move(effects);
    }

    // The Soldier casts it. True when it reached someone.
    bool Cast(std::vector<Skill_Base> effects, int level = 1) {
        Define(kHeroSkill, std::move(effects));
        Hero().roleSaveData->curSkillDic[kHeroSkill] = level;
        // Empty until the callback runs; value() throws if RoleUseSkill returns without having
        // called it, so a lost answer fails the test.
        std::optional<bool> reached;
        model.RoleUseSkill(Unit(Soldier), kHeroSkill, [&](bool value) { reached = value; });
        return reached.value();
    }

    // The monster's loss since the last call.
    int MonsterLoss() const {
        RoleData& stats = *monster->roleData;
        // Returns what is missing and fills the hit points up again in one step.
        return stats.maxHP - std::exchange(stats.curHP, stats.maxHP);
    }

    static void Afflict(const Ref<BaseRole>& unit, BuffType type) {
        GameModel::Instance().RoleBuffUpdate_Add(unit, std::make_shared<RoleBuff>(RoleBuff{type}), 1);
    }
};

TEST_F(Resolution, SkillDamageGrowsWithLevelUpgradesSuitAndCriticals) {
    const Skill_Level half{Upgrade::damageAddition, 0.5f};
    const Skill_Base blow = Damage(Aim::enemy_First, Amount(half, half));
    // Each upgrade adds 0.5 to the attack factor. Level 10 gives 50 + (2.625 + 0.5) x 100 = 362.5,
    // and level 20 gives 50 + (3.875 + 1) x 100 = 537.5; both are rounded up.
    for (const auto& [level, damage] : {std::pair{1, 200}, {9, 300}, {10, 363}, {20, 538}}) {
        EXPECT_TRUE(Cast({blow}, level));
        EXPECT_EQ(MonsterLoss(), damage) << "level " << level;
    }

    Hero().curSuitEffect = {
        {.effectType = SuitEffectType::skillEffect, .suit_Skill = {Suit_SkillType::addSkillDamage, kHeroSkill, 0.25f}}};
    // A chance above 1 makes the critical certain. It doubles the blow: 200 x 1.25 from the suit x
    // 2 x 0.75 past the defence = 375.
    Hero().curCriticalChance = 1.5f;
    monster->roleData->physicalDefense = 0.25f;
    Cast({blow});
    EXPECT_EQ(MonsterLoss(), 375);
    // The second number is healing, which stays at 0 here.
    EXPECT_EQ(model.GetRoleDamageDic().at(Soldier), std::pair(200 + 300 + 363 + 538 + 375, 0));
}

TEST_F(Resolution, ANormalAttackMeetsTheDefenceOfItsOwnType) {
    monster->roleData->physicalDefense = 0.25f;
    monster->roleData->spellDefense = 0.5f;
    model.ItemAtk(Unit(Archer));
    EXPECT_EQ(MonsterLoss(), 75);
    model.ItemAtk(Unit(Mage));
    EXPECT_EQ(MonsterLoss(), 50);

    // 100 x 0.9 x 1.05 x 0.5 = 47.25
    Afflict(Unit(Mage), BuffType::weakness);
    Afflict(monster, BuffType::vulnerability);
    model.ItemAtk(Unit(Mage));
    EXPECT_EQ(MonsterLoss(), 48);

    // Defence above 1 must not turn a blow into healing. The monster is hurt by 100 beforehand,
    // since a heal would not show at full hit points, and exactly those 100 are still missing
    // afterwards.
    monster->roleData->spellDefense = 1.5f;
    monster->roleData->curHP -= 100;
    model.ItemAtk(Unit(Mage));
    EXPECT_EQ(MonsterLoss(), 100);
}

TEST_F(Resolution, AShieldReplacesTheLastAndAbsorbsFirst) {
    // The Soldier stands alone, so the monster can hit nobody else.
    Field({}, {Soldier});
    const Skill_Base shield{SkillEffect::Shield, Aim::friendly_Me, Skill_Shield{Amount()}};
    Cast({shield}, 13);
    EXPECT_EQ(Hero().curShield, 350);
    // The new shield is smaller and still takes the place of the old one: 350 becomes 300, neither
    // the larger value nor the sum.
    Cast({shield}, 9);
    EXPECT_EQ(Hero().curShield, 300);

    model.ItemAtk(monster);
    EXPECT_EQ(std::pair(Hero().curShield, Hero().curHP), std::pair(100, 1000));
    // The blow of 200 uses up the last 100 of the shield, and the other 100 comes off the hit
    // points.
    model.ItemAtk(monster);
    EXPECT_EQ(std::pair(Hero().curShield, Hero().curHP), std::pair(0, 900));
}

TEST_F(Resolution, TargetsAreChosenBeforeAnyEffectLands) {
    Hero(Mage).curHP = 100;
    Hero(Archer).curHP = 150;
    const Skill_Base heal =
        Heal(Aim::friendly_HpLeast, Amount({Upgrade::treatAddBase, 20}, {Upgrade::treatAddition, 0.5f}));

    // Each heal is (1.5 + 19 x 0.125) x 100 + 70 + 50 = 507.5, and counts in full although the second overflows.
    Cast({heal, Damage(Aim::enemy_All), heal}, 20);

    // The first heal lifts the Mage to 608, above the Archer's 150. The second still goes to her,
    // because her place as the weakest was settled before the first one landed, and it stops at
    // her maximum of 1000.
    EXPECT_EQ(Hero(Mage).curHP, 1000);
    EXPECT_EQ(Hero(Archer).curHP, 150);
    // The blow between the heals is 437.5, rounded up to 438, and the heals are 508 each.
    EXPECT_EQ(model.GetRoleDamageDic().at(Soldier), std::pair(438, 1016));
}

TEST_F(Resolution, ASkillThatReachesNobodySaysSo) {
    // Everyone is alive, so a skill for the fallen finds no target.
    EXPECT_FALSE(Cast({Heal(Aim::friendly_Die)}));
    model.fightOver = true;
    EXPECT_FALSE(Cast({Damage(Aim::enemy_All)}));
    model.ItemAtk(Unit(Soldier));
    // Covers both the skill and the normal attack, neither of which may land once the fight is
    // over.
    EXPECT_EQ(MonsterLoss(), 0);
}

TEST_F(Resolution, AMonstersRowSkillMovesWholeToTheRowThatIsAlive) {
    Define(kMonsterSkill, {Damage(Aim::enemy_All)});
    // No effect aims at a row, so there is no row to choose.
    EXPECT_EQ(model.GetMonsterSkillTarget(monster, kMonsterSkill), Aim::none);
    Define(kMonsterSkill, {Damage(Aim::enemy_FrontRow), Damage(Aim::enemy_First)});
    EXPECT_EQ(model.GetMonsterSkillTarget(monster, kMonsterSkill), Aim::enemy_FrontRow);

    Kill(Unit(Soldier));
    Kill(Unit(Priest));
    // A dodge of 1 always succeeds, so the Mage shows that one roll covers both effects.
    Hero(Mage).curDodge = 1;
    model.MonsterUseSkill(monster, kMonsterSkill, model.GetMonsterSkillTarget(monster, kMonsterSkill), {});
    // Twice 50 + 1.5 x 200, unless the one roll dodges both.
    EXPECT_THAT((std::array{Hero(Archer).curHP, Hero(Mage).curHP, Hero(Assassin).curHP}), ElementsAre(300, 1000, 300));

    // firstRoleList is the back row. With nobody left in either row the answer is the front row
    // again.
    for (const auto& unit : model.firstRoleList) Kill(unit);
    EXPECT_EQ(model.GetMonsterSkillTarget(monster, kMonsterSkill), Aim::enemy_FrontRow);
}

TEST_F(Resolution, TheDeveloperBlowsTakeNineTenthsAndNeedAMonster) {
    model.TestMonsterDamage();
    model.TestRoleDamage(Archer);
    EXPECT_EQ(MonsterLoss(), 9000);
    EXPECT_EQ(Hero(Archer).curHP, 100);

    // Without a monster both calls must do nothing, so the Archer keeps his 100.
    model.monsterList.clear();
    model.TestMonsterDamage();
    model.TestRoleDamage(Archer);
    EXPECT_EQ(Hero(Archer).curHP, 100);
}

}  // namespace
