/*
 * Turns a skill effect's configured numbers, the level and an attack or maximum health into an
 * amount. Damage, heals and shields meet in ByAttack, which adds a base, a share of the attack and
 * the upgrades, then multiplies by the suits' factor. A revival does the same with the target's
 * health, while buff time is a plain sum.
 */
#include "game/battle/unit/SkillFormulas.h"

#include "game/data/StaticData.h"

namespace SkillFormulas {
namespace {

using Kind = Skill_LevelAddType;

// The amount of the level-10 or level-20 upgrade, or 0 when it is not reached or is of another kind.
template <class Effect>
float First(const Effect& effect, int level, Kind kind) {
    // The level skill_1 itself counts. This upgrade stays in force when the second one is reached,
    // so both can add up.
    return level >= StaticData::skill_1 && effect.level10.skill_LevelAddType == kind ? effect.level10.addAddition : 0;
}

template <class Effect>
float Second(const Effect& effect, int level, Kind kind) {
    return level >= StaticData::skill_2 && effect.level20.skill_LevelAddType == kind ? effect.level20.addAddition : 0;
}

float PerLevel(const SkillAmount& effect, int level) {
    // Level 1 adds nothing: with 0.1 a level, level 4 adds 0.3.
    return effect.addition_Level * static_cast<float>(level - 1);
}

float BothUpgrades(const SkillAmount& effect, int level, Kind kind, float scale) {
    // The scale turns shares into amounts: 0.2 at an attack of 100 gives 20.
    return First(effect, level, kind) * scale + Second(effect, level, kind) * scale;
}

float SuitFactor(const Suits& suits) {
    // Bonuses are summed before they multiply, so 0.1 and 0.2 give 1.3, not 1.32.
    return 1 + SuitTotal(suits, Suit_SkillType::addSkillDamage);
}

float ByAttack(const SkillAmount& effect, int level, float attack, float base, float upgrade, const Suits& suits) {
    // Base 10, addition 0.5 and 0.1 a level, at level 3 with attack 100 and upgrade 20: 10 + 0.7 *
    // 100 + 20 = 100 without suits.
    return (base + (effect.addition + PerLevel(effect, level)) * attack + upgrade) * SuitFactor(suits);
}

// Heals and shields: the first upgrade raises the base value, and the second adds a share of the attack.
float Support(const SkillAmount& effect, int level, float attack, Kind baseKind, Kind shareKind, const Suits& suits) {
    const float base = effect.baseValue + First(effect, level, baseKind);
    return ByAttack(effect, level, attack, base, Second(effect, level, shareKind) * attack, suits);
}

}  // namespace

float Damage(const SkillAmount& effect, int level, int attack, const Suits& suits) {
    const auto power = static_cast<float>(attack);
    const float upgrade = BothUpgrades(effect, level, Kind::damageAddition, power);
    return ByAttack(effect, level, power, effect.baseValue, upgrade, suits);
}

float Heal(const SkillAmount& effect, int level, int attack, const Suits& suits) {
    return Support(effect, level, static_cast<float>(attack), Kind::treatAddBase, Kind::treatAddition, suits);
}

float Shield(const SkillAmount& effect, int level, int attack, const Suits& suits) {
    return Support(effect, level, static_cast<float>(attack), Kind::shieldAddBase, Kind::shieldAddition, suits);
}

float Revival(const SkillAmount& effect, int level, int targetMaxHP, const Suits& suits) {
    const auto maxHP = static_cast<float>(targetMaxHP);
    // The base value is a share here, not a flat amount: 0.2 and an addition of 0.1 bring back 300
    // of 1000 health at level 1.
    const float share = effect.baseValue + effect.addition + PerLevel(effect, level);
    return (share * maxHP + BothUpgrades(effect, level, Kind::treatAddition, maxHP)) * SuitFactor(suits);
}

float BuffTime(const RoleBuff& buff, int level, const Suits& suits) {
    const float own = buff.buffTime + First(buff, level, Kind::buffAddTime) + Second(buff, level, Kind::buffAddTime);
    // The suits' bonus is added to the time, not multiplied with it.
    return SuitTotal(suits, Suit_SkillType::addSkillBUffTime, own);
}

float SuitTotal(const Suits& suits, Suit_SkillType kind, float start) {
    for (const Suit_Skill& bonus : suits) {
        if (bonus.suit_SkillType == kind) start += bonus.value;
    }
    return start;
}

}  // namespace SkillFormulas
