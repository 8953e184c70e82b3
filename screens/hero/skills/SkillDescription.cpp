/*
 * Turns a skill at a given level into the numbers for its description and the text of its next
 * bonus. The constructor walks through the skill's effects once, and each effect appends its
 * numbers to values. The order of these calls matters, since a number's position decides which
 * placeholder it fills. On the same pass Bonus adds to the milestone texts, whatever the level,
 * and counts a bonus into the number only once its level is reached. Values, NextBonus and Fill
 * then serve the view.
 */
#include "screens/hero/skills/SkillDescription.h"

#include <algorithm>

#include "framework/core/TextFormat.h"
#include "game/data/StaticData.h"
#include "game/model/PlainNumber.h"

namespace {

// For a bonus to maximum hit points, which no skill earns.
[[maybe_unused]] constexpr const char* addMaxHP_Level = "+extra {0} HP";
// In all these wordings {0} takes a bonus that the caller has already turned into text, as a
// percentage or a plain number.
constexpr const char* physicalResistanceSkill_Level = "+extra {0} physical resistance";
constexpr const char* spellResistanceSkill_Level = "+extra {0} spell resistance";
constexpr const char* physicalSkill_Level = "+extra {0} physical damage";
constexpr const char* spellSkill_Level = "+extra {0} spell damage";
constexpr const char* giddySkill_Level = "+extra {0}s stun time";
constexpr const char* frozenSkill_Level = "+extra {0}s freeze time";
constexpr const char* chaosSkill_Level = "+extra {0}s disorder time";
constexpr const char* vulnerabilitySkill_Level = "+extra {0}s vulnerability time";
constexpr const char* weaknessSkill_Level = "+extra {0}s weakness time";
constexpr const char* buffSkill_Level = "+extra {0}s buff duration";
constexpr const char* treatSkill_Level0 = "+extra {0} HP";
constexpr const char* treatSkill_Level1 = "+extra {0} spell damage HP";
constexpr const char* ResurgenceSkill_Level = "+extra {0} HP after resurrection";
constexpr const char* dogdeSkill_Level = "+extra {0} dogde";
constexpr const char* attackSkill_Level = "+extra {0} attack";
constexpr const char* shieldSkill_Level0 = "+extra {0} shield";
constexpr const char* shieldSkill_Level1 = "+extra {0} spell damage shield";

using AddType = Skill_LevelAddType;

std::string Percent(float value) {
    return FormatArg(value).ToString("P0");
}

// Null for a kind of buff that has none.
const char* StrengthWording(BuffType type) {
    switch (type) {
        case BuffType::addPhysicalDefense: return physicalResistanceSkill_Level;
        case BuffType::addSpellDefense: return spellResistanceSkill_Level;
        case BuffType::addDodge: return dogdeSkill_Level;
        case BuffType::addPhysicalAtk:
        case BuffType::addSpellAtk: return attackSkill_Level;
        default: return nullptr;
    }
}

const char* DurationWording(BuffType type) {
    switch (type) {
        case BuffType::giddy: return giddySkill_Level;
        case BuffType::frozen: return frozenSkill_Level;
        case BuffType::chaos: return chaosSkill_Level;
        case BuffType::vulnerability: return vulnerabilitySkill_Level;
        case BuffType::weakness: return weaknessSkill_Level;
        default: return buffSkill_Level;
    }
}

}  // namespace

// A skill at level 0 is described as at level 1, so the view of its first level shows no number as
// changed. The milestones get their level and heading here, before AddEffect appends to their
// text.
SkillDescription::SkillDescription(const BaseSkill& skill, int level)
    : level(std::max(level, 1)),
      level30LessCD(skill.level30LessCD),
      tenth{StaticData::skill_1, "Lv10  "},
      twentieth{StaticData::skill_2, "Lv20  "} {
    for (const Skill_Base& effect : skill.skills) AddEffect(effect);
}

std::string SkillDescription::NextBonus() const {
    // The nearest milestone still ahead is the one announced. Standing exactly on a milestone
    // moves on to the next, and from the top level on the text is empty.
    if (level < tenth.level) return tenth.text;
    if (level < twentieth.level) return twentieth.text;
    return level < StaticData::skill_3 ? Format("-{0}s of CD time", PlainNumber(level30LessCD)) : "";
}

std::string SkillDescription::Fill(const std::string& describe, const std::vector<std::string>& values) {
    std::vector<FormatArg> arguments(values.begin(), values.end());
    // A description may name more placeholders than the skill has numbers, so the missing ones are
    // filled with a question mark.
    if (arguments.size() < kPlaceholders) arguments.resize(kPlaceholders, "?");
    return Format(describe, &arguments);
}

void SkillDescription::AddEffect(const Skill_Base& effect) {
    if (const auto* hit = std::get_if<ImmediatelySkillDamage>(&effect.skill)) {
        values.push_back(Percent(Damage(*hit)));
    } else if (const auto* hits = std::get_if<std::vector<ImmediatelySkillDamage>>(&effect.skill)) {
        // An empty list has no first or last hit to read, and it adds no numbers.
        if (hits->empty()) return;
        // The first hit stands for all of them, so the bonus text is written once. Three hits of
        // 0.5 give 150 percent, then the count 3, then the time of the last hit.
        values.push_back(Percent(Damage(hits->front()) * static_cast<float>(hits->size())));
        values.push_back(std::to_string(hits->size()));
        values.push_back(PlainNumber(hits->back().timeToProduceEffect));
    } else if (const auto* heal = std::get_if<Skill_Treat>(&effect.skill)) {
        AddHeal(*heal);
    } else if (const auto* buff = std::get_if<Skill_Buff>(&effect.skill)) {
        AddBuffs(buff->roleBuffs);
    } else if (const auto* revival = std::get_if<Skill_ResurgenceAndTreat>(&effect.skill)) {
        AddRevival(*revival);
    } else if (const auto* shield = std::get_if<Skill_Shield>(&effect.skill)) {
        AddShield(*shield);
    }
}

float SkillDescription::Bonus(Milestone& milestone, const Skill_Level& bonus, AddType kind, const char* wording,
                              NumberText numberText) const {
    // A bonus of another kind belongs to a different number, so it adds neither text nor value
    // here.
    if (bonus.skill_LevelAddType != kind) return 0;
    // The text is added even before the level is reached, because NextBonus announces milestones
    // that are still ahead.
    milestone.text += Format(wording, numberText(bonus.addAddition));
    // With a bonus of 0.2, a skill one level below the milestone gets 0, and on the milestone it
    // gets the full 0.2.
    return level >= milestone.level ? bonus.addAddition : 0;
}

float SkillDescription::Bonuses(const SkillAmount& amount, AddType kind, const char* wording, NumberText numberText) {
    // Each call writes to its own milestone, so the order in which the two run makes no
    // difference. Bonuses of 0.1 and 0.2 add up to 0.3 once both levels are reached.
    return Bonus(tenth, amount.level10, kind, wording, numberText) +
           Bonus(twentieth, amount.level20, kind, wording, numberText);
}

float SkillDescription::Damage(const SkillAmount& hit) {
    // Every damage type other than physical is worded as spell damage.
    const char* wording = hit.damageType == DamageType::physical ? physicalSkill_Level : spellSkill_Level;
    return Scaled(hit) + Bonuses(hit, AddType::damageAddition, wording, Percent);
}

void SkillDescription::AddHeal(const SkillAmount& heal) {
    // A heal gives two numbers, the fixed amount first and the share second. The kind of a bonus
    // decides which of the two it raises.
    values.push_back(
        PlainNumber(heal.baseValue + Bonuses(heal, AddType::treatAddBase, treatSkill_Level0, PlainNumber)));
    values.push_back(Percent(Scaled(heal) + Bonuses(heal, AddType::treatAddition, treatSkill_Level1, PlainNumber)));
}

void SkillDescription::AddRevival(const SkillAmount& revival) {
    const float bonus = Bonuses(revival, AddType::treatAddition, ResurgenceSkill_Level, Percent);
    values.push_back(Percent(Scaled(revival) + bonus));
}

void SkillDescription::AddShield(const SkillAmount& shield) {
    // The first milestone can raise only the fixed amount, and the second only the share. Any
    // other kind adds no number and no text.
    const float fixed = Bonus(tenth, shield.level10, AddType::shieldAddBase, shieldSkill_Level0, PlainNumber);
    const float share = Bonus(twentieth, shield.level20, AddType::shieldAddition, shieldSkill_Level1, Percent);
    values.push_back(PlainNumber(shield.baseValue + fixed));
    values.push_back(Percent(Scaled(shield) + share));
}

void SkillDescription::AddBuffs(const std::vector<RoleBuffPtr>& buffs) {
    if (buffs.empty()) return;
    // The wordings may be left over from an earlier effect of the same skill. They start as empty
    // strings and not null, because BuffBonus may pass them to Format unchanged.
    tenth.buffWording = twentieth.buffWording = "";
    // All buffs of one effect share a single duration. It starts from the first buff's time, grows
    // through the reference in BuffBonus, and is listed once after the strengths.
    float duration = buffs.front()->buffTime;
    for (const RoleBuffPtr& buff : buffs) {
        float strength = Scaled(*buff) + BuffBonus(tenth, buff->buffType, buff->level10, duration);
        const float late = BuffBonus(twentieth, buff->buffType, buff->level20, duration);
        if (StrengthWording(buff->buffType)) strength += late;
        // A buff with no strength, such as a plain stun, gives no number of its own. If it lasts 2
        // seconds and has reached a bonus of 1 second, the only value is 3.
        if (strength != 0) values.push_back(Percent(strength));
    }
    values.push_back(PlainNumber(duration));
}

// Gives what the bonus adds to the buff's strength, and adds to `duration` what it adds to that.
float SkillDescription::BuffBonus(Milestone& milestone, BuffType type, const Skill_Level& bonus, float& duration) {
    const AddType kind = bonus.skill_LevelAddType;
    if (kind == AddType::none) return 0;
    const bool strengthens = kind == AddType::buffAddition;
    const bool prolongs = kind == AddType::buffAddTime;
    // If the type has no strength wording, the milestone keeps the one it had. While that is still
    // empty, the bonus adds nothing to the text.
    if (strengthens && StrengthWording(type)) milestone.buffWording = StrengthWording(type);
    if (prolongs) milestone.buffWording = DurationWording(type);

    const float reached = Bonus(milestone, bonus, kind, milestone.buffWording, strengthens ? Percent : PlainNumber);
    if (prolongs) duration += reached;
    // Extra time has already gone into duration, so it must not be returned as strength too.
    return strengthens ? reached : 0;
}
