/*
 * Casts each hero and monster skill once in a prepared arena and checks its effects on all units.
 * FieldCaster fields the owner and wounds everyone, the test waits for the cast, and Shows and
 * Reach compare the number of affected units with the number that the target type implies. The
 * effects are counted before further frames run, since delayed blows and expiring buffs would
 * change the picture. Afterwards the caster is made passive too, and the skill must wear off
 * completely.
 */
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleBuffItem.h"
#include "game/battle/unit/RoleDamageInterval.h"
#include "game/battle/unit/RoleSkillTime.h"
#include "game/battle/unit/SkillItem.h"
#include "game/data/skills/SkillCtrl.h"
#include "tests/game/battle/Arena.h"
#include "tests/harness/Game.h"

namespace {

// Each skill is cast by its owner while everybody else stands still, wounded, so that all that happens is its doing.
class EverySkill : public test::Arena, public testing::WithParamInterface<int> {
protected:
    // Below the full 1000, so healing has room to show, and high enough for damage to be seen as a
    // drop.
    static constexpr int kWoundedHP = 600;

    Ref<BaseRole> FieldCaster(const BaseSkill& skill) {
        const RoleType owner = OwnerOf(skill.skillId);
        if (owner == RoleType::none) {
            // The remainders keep the arguments within 1 to 36 and 1 to 12 while varying the row
            // with the skill: 101 gives 30 and 6.
            MonsterConfig row = *GameModel::GenMonsterData(skill.skillId % 36 + 1, skill.skillId % 12 + 1);
            row.monsterLevel = 1;
            row.attack = kAttack;
            row.damageType = DamageTypeOf(skill);
            row.hp = kMonsterHP;
            row.skills = {skill.skillId};
            Field(row);
        } else {
            // Must precede Field, which creates the hero from the saved data.
            Learn(skill.skillId);
            Field();
        }
        const Ref<BaseRole> caster = owner == RoleType::none ? Monster() : Hero(owner);
        for (const Ref<BaseRole>& unit : Everybody()) {
            // The caster is left out here, as it still has to act; the test starts it later.
            if (unit != caster) StartPassive(unit);
            unit->roleData->curHP = unit->IsHero() ? kWoundedHP : kMonsterHP / 2;
            unit->UpdateHp();
        }
        // A revival needs someone dead. This comes after the loop, which would otherwise give the
        // slain hero health again.
        if (skill.skills.front().skillEffect == SkillEffect::Resurgence) Slay(Hero());
        // Lets the full cooldown pass at once, so the skill is ready at the start.
        caster->skillTime->AddItemTime(skill.coolDown);
        return caster;
    }

    // get_if gives null for any other kind of effect, so the kinds are tried in turn. A list of
    // blows is judged by its first, and effects without a damage type count as physical.
    static DamageType DamageTypeOf(const BaseSkill& skill) {
        const auto& effect = skill.skills.front().skill;
        if (const auto* blow = std::get_if<ImmediatelySkillDamage>(&effect)) return blow->damageType;
        if (const auto* blows = std::get_if<std::vector<ImmediatelySkillDamage>>(&effect))
            return blows->at(0).damageType;
        if (const auto* shield = std::get_if<Skill_Shield>(&effect)) return shield->damageType;
        return DamageType::physical;
    }

    // Whether the unit shows the effect just after the cast.
    static bool Shows(const BaseRole& unit, const Skill_Base& effect) {
        const RoleData& data = *unit.roleData;
        const int before = unit.IsHero() ? kWoundedHP : kMonsterHP / 2;
        switch (effect.skillEffect) {
            case SkillEffect::enemy_Damage_Once: return data.curHP < before;
            case SkillEffect::enemy_Damage_Interval: return !unit.roleDamageInterval->curUseList.empty();
            case SkillEffect::AddHP: return data.curHP > before;
            // Just after the cast the health is back while the unit still counts as dead.
            case SkillEffect::Resurgence: return unit.IsDead() && data.curHP > 0;
            case SkillEffect::Shield: return data.curShield > 0;
            default: break;
        }
        // The remaining effects must hold a Skill_Buff, or std::get throws. The unit has to show
        // the buff's icon with a sprite, and its active parts must be exactly those of this buff.
        const Skill_Buff& buff = std::get<Skill_Buff>(effect.skill);
        const Ref<RoleBuffItem> icon = unit.buffCtrl->CheckIsHad(buff);
        return icon && icon->GetNode()->Get<Image>()->sprite && data.roleBuffs == buff.roleBuffs;
    }

    // How many of the arena's units an effect reaches.
    static int Reach(SkillTargetType target, bool byHero) {
        switch (target) {
            case SkillTargetType::enemy_FrontRow: return byHero ? 1 : 2;
            case SkillTargetType::enemy_BackRow: return byHero ? 1 : 3;
            case SkillTargetType::enemy_All: return byHero ? 1 : 5;
            case SkillTargetType::friendly_All: return byHero ? 5 : 1;
            case SkillTargetType::friendly_Physic:
            case SkillTargetType::friendly_BackRow: return 3;
            case SkillTargetType::friendly_Spell:
            case SkillTargetType::friendly_FrontRow: return 2;
            default: return 1;
        }
    }
};

TEST_P(EverySkill, IsCastAndHasItsEffect) {
    const BaseSkill& skill = SkillCtrl::Instance().GetTargetSkill(GetParam());
    const Ref<BaseRole> caster = FieldCaster(skill);
    ASSERT_EQ(caster->skillTime->GetReadySkill(), skill.skillId);
    caster->SetStartFight();
    // The attack timer goes back to zero at the moment the unit acts, and that is when the effects
    // are to be seen.
    ASSERT_TRUE(test::RunUntil([&] { return caster->noramlAtkTimer == 0; }, 1)) << "it never reaches its moment";
    EXPECT_EQ(caster->showCharacterStatu(), CharacterStatu::toSkill);
    // The caster has no other skill, so with this one cooling down nothing is ready.
    EXPECT_EQ(caster->skillTime->GetReadySkill(), RoleSkillTime::kNoSkill);
    for (const Skill_Base& effect : skill.skills) {
        EXPECT_EQ(std::ranges::count_if(Everybody(), [&](const auto& unit) { return Shows(*unit, effect); }),
                  Reach(effect.skillTargetType, caster->IsHero()))
            << EnumName(effect.skillEffect);
    }
    test::RunSeconds(0.1f);
    test::Game::Shot("skill" + std::to_string(skill.skillId));

    // Every delayed blow hurts, and in the end nothing is left of the skill.
    int pendingBlows = 0;
    for (const Ref<BaseRole>& unit : Everybody()) pendingBlows += std::ssize(unit->roleDamageInterval->curUseList);
    const auto totalHP = [&] {
        int total = 0;
        for (const Ref<BaseRole>& unit : Everybody()) total += unit->roleData->curHP;
        return total;
    };
    const int afterCast = totalHP();
    // Without this the caster would go on attacking, and the loss could not be put down to the
    // blows still pending.
    StartPassive(caster);
    test::RunSeconds(12);
    // Each pending entry must cost at least one point: with three of them the total has to fall by
    // 3 or more.
    EXPECT_LE(totalHP(), afterCast - pendingBlows);
    EXPECT_TRUE(Effects().showItems.empty());
    for (const Ref<BaseRole>& unit : Everybody()) {
        EXPECT_EQ(unit->showCharacterStatu(), CharacterStatu::normal);
        EXPECT_TRUE(unit->roleData->roleBuffs.empty());
    }
}

// Range leaves out its end, so these are skills 1 to 25 and 101 to 122, and the test names end in
// the skill's id.
INSTANTIATE_TEST_SUITE_P(Heroes, EverySkill, testing::Range(1, 26), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Monsters, EverySkill, testing::Range(101, 123), testing::PrintToStringParamName());

}  // namespace
