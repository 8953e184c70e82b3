#pragma once

#include <vector>

#include "game/data/equipment/SuitData.h"
#include "game/data/skills/BaseSkill.h"

// What a skill's effects are worth at a skill level, before rolls, defence and rounding.
namespace SkillFormulas {

using Suits = std::vector<Suit_Skill>;

float Damage(const SkillAmount& effect, int level, int attack, const Suits& suits);
float Heal(const SkillAmount& effect, int level, int attack, const Suits& suits);
float Shield(const SkillAmount& effect, int level, int attack, const Suits& suits);
float Revival(const SkillAmount& effect, int level, int targetMaxHP, const Suits& suits);
// In seconds.
float BuffTime(const RoleBuff& buff, int level, const Suits& suits);

// `start` plus the suits' bonuses of one kind.
float SuitTotal(const Suits& suits, Suit_SkillType kind, float start = 0);

}  // namespace SkillFormulas
