#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/data/GameEnums.h"

class RoleData;

BOOST_DEFINE_ENUM_CLASS(SkillEffect, none, enemy_Damage_Once, enemy_Damage_Interval, AddHP, AddBuff, Resurgence, Shield,
                        max)
BOOST_DEFINE_ENUM_CLASS(SkillTargetType, none, enemy_First, enemy_FrontRow, enemy_BackRow, enemy_All, friendly_Me,
                        friendly_All, friendly_HpLeast, friendly_Die, friendly_Physic, friendly_Spell,
                        friendly_FrontRow, friendly_BackRow, max)
BOOST_DEFINE_ENUM_CLASS(BuffType, none, addMaxHP, addPhysicalDefense, addSpellDefense, addAtkSpeed, addDodge,
                        addPhysicalAtk, addSpellAtk, giddy, frozen, chaos, bleed, vulnerability, weakness, max)
BOOST_DEFINE_ENUM_CLASS(Skill_LevelAddType, none, damageAddition, buffAddTime, skillLessTime, buffAddition,
                        treatAddBase, treatAddition, shieldAddBase, shieldAddition, max)

// An upgrade that a skill gets at level 10 or 20.
struct Skill_Level {
    Skill_LevelAddType skill_LevelAddType{};
    float addAddition = 0;
};

// How much a hit, a heal, a revival or a shield gives: baseValue + (addition + addition_Level x (level - 1)) x attack.
struct SkillAmount {
    // Seconds after the cast.
    float timeToProduceEffect = 0;
    // Which of the caster's attack values counts.
    DamageType damageType{};
    float baseValue = 0;
    float addition = 0;
    float addition_Level = 0;
    Skill_Level level10;
    Skill_Level level20;
};

struct ImmediatelySkillDamage : SkillAmount {};
struct Skill_Treat : SkillAmount {};
struct Skill_ResurgenceAndTreat : SkillAmount {};
struct Skill_Shield : SkillAmount {};

// One timed part of a buff. Units hold the very record of the skill, and match it by identity.
struct RoleBuff {
    BuffType buffType{};
    float addition = 0;
    float buffTime = 0;
    float addition_Level = 0;
    Skill_Level level10;
    Skill_Level level20;
};
using RoleBuffPtr = std::shared_ptr<RoleBuff>;

// A buff, known by its name. Its icon counts down the first part.
struct Skill_Buff {
    std::string buffName;
    std::string buffIcon;
    std::vector<RoleBuffPtr> roleBuffs;
};

// One effect of a skill. `skill` holds the record of its kind, in the order of SkillEffect.
struct Skill_Base {
    SkillEffect skillEffect{};
    SkillTargetType skillTargetType{};
    std::variant<std::monostate, ImmediatelySkillDamage, std::vector<ImmediatelySkillDamage>, Skill_Treat, Skill_Buff,
                 Skill_ResurgenceAndTreat, Skill_Shield>
        skill;
};

// One effect as stored: only the member of its kind is set.
struct Skill_Base_Save {
    SkillEffect skillEffect{};
    SkillTargetType skillTargetType{};
    std::optional<ImmediatelySkillDamage> immediatelySkillDamage;
    std::optional<std::vector<ImmediatelySkillDamage>> immediatelySkillDamages;
    std::optional<Skill_Treat> skill_Treat;
    std::optional<Skill_Buff> skill_Buff;
    std::optional<Skill_ResurgenceAndTreat> skill_ResurgenceAndTreat;
    std::optional<Skill_Shield> skill_Shield;
};

// What the stored and the run-time form of a skill have in common.
struct SkillInfo {
    int skillId = 0;
    std::string name;
    std::string icon;
    std::string describe;
    float coolDown = 0;
    int skillLevel = 0;
    // Seconds off the cooldown from level 30.
    float level30LessCD = 0;
};

// A skill definition, shared by every unit that has the skill. Its effects apply in order.
struct BaseSkill : SkillInfo {
    std::weak_ptr<RoleData> useRole;
    std::vector<Skill_Base> skills;
};

// A skill definition as the skill document holds it.
struct BaseSkill_Save : SkillInfo {
    std::vector<Skill_Base_Save> skills;
};
