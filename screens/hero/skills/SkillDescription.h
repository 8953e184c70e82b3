#pragma once

#include <string>
#include <vector>

#include "game/data/skills/BaseSkill.h"

// The numbers that a skill has at one level, as its description shows them, and the bonus that it earns next.
class SkillDescription {
public:
    static constexpr std::size_t kPlaceholders = 5;

    // An inactive skill is described as at level 1.
    SkillDescription(const BaseSkill& skill, int level);

    // In the order of the description's placeholders.
    const std::vector<std::string>& Values() const { return values; }
    // Empty at the last level.
    std::string NextBonus() const;

    // Fills the placeholders {0} to {4}. One without a value becomes "?".
    static std::string Fill(const std::string& describe, const std::vector<std::string>& values);

private:
    using NumberText = std::string (*)(float);

    // The bonus of level 10 or 20, and the line that announces it.
    struct Milestone {
        int level = 0;
        std::string text;
        // A buff's bonus without a wording of its own takes that of the buff before it.
        const char* buffWording = "";
    };

    void AddEffect(const Skill_Base& effect);
    float Damage(const SkillAmount& hit);
    void AddHeal(const SkillAmount& heal);
    void AddRevival(const SkillAmount& revival);
    void AddShield(const SkillAmount& shield);
    void AddBuffs(const std::vector<RoleBuffPtr>& buffs);
    float BuffBonus(Milestone& milestone, BuffType type, const Skill_Level& bonus, float& duration);

    template <class Part>
    float Scaled(const Part& part) const {
        return part.addition + part.addition_Level * static_cast<float>(level - 1);
    }
    // Announces a bonus if it is of that kind, and gives its amount once it is reached, else 0.
    float Bonus(Milestone& milestone, const Skill_Level& bonus, Skill_LevelAddType kind, const char* wording,
                NumberText numberText) const;
    // The same for both milestones.
    float Bonuses(const SkillAmount& amount, Skill_LevelAddType kind, const char* wording, NumberText numberText);

    int level;
    float level30LessCD;
    Milestone tenth;
    Milestone twentieth;
    std::vector<std::string> values;
};
