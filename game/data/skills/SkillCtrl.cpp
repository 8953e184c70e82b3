/*
 * Loads the skill definitions and the price of each level once, then answers lookups from memory.
 * The constructor fills the price lists and the dictionary before a caller can reach the shared
 * instance, which is const. The two Clone forms translate between the stored record, with one
 * optional per kind of effect, and the run-time record, with a single variant; both let
 * VisitPayload pick the member by skillEffect.
 */
#include "game/data/skills/SkillCtrl.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "game/data/ConfigTable.h"
#include "game/data/skills/SkillDocument.h"

namespace {

// Visits the member of a stored effect that its kind selects, if it has a kind.
template <class Stored, class Visit>
void VisitPayload(Stored& effect, Visit visit) {
    // The visitor gets the optional itself, not its content, so that one Clone can test it and the
    // other can fill it. For `none` and `max` the visitor is not called.
    switch (effect.skillEffect) {
        case SkillEffect::enemy_Damage_Once: return visit(effect.immediatelySkillDamage);
        case SkillEffect::enemy_Damage_Interval: return visit(effect.immediatelySkillDamages);
        case SkillEffect::AddHP: return visit(effect.skill_Treat);
        case SkillEffect::AddBuff: return visit(effect.skill_Buff);
        case SkillEffect::Resurgence: return visit(effect.skill_ResurgenceAndTreat);
        case SkillEffect::Shield: return visit(effect.skill_Shield);
        default: return;
    }
}

}  // namespace

// If loading throws, the static stays unmade and the next call loads again.
const SkillCtrl& SkillCtrl::Instance() {
    static const SkillCtrl instance;
    return instance;
}

SkillCtrl::SkillCtrl() {
    LoadSkillLevelUpDic();
    LoadSkillDic();
}

const BaseSkill& SkillCtrl::GetTargetSkill(int id) const {
    const auto found = skillDic.find(id);
    if (found == skillDic.end()) throw std::out_of_range("There is no skill " + std::to_string(id));
    return found->second;
}

SkillDebrisData SkillCtrl::GetSkillDebrisData(int id) const {
    const BaseSkill& skill = GetTargetSkill(id);
    return {skill.skillId, skill.name, skill.icon, 1};
}

BagItemData SkillCtrl::GetRandomSkillDebrisData(int id, int count) const {
    SkillDebrisData shards = GetSkillDebrisData(id);
    shards.hadCount = count;
    return {ItemType::skillDebris, shards};
}

// `level` is a row counted from 0: a table of 30 rows prices levels 0 to 29, and level 30 throws
// std::out_of_range. A position past the last column wraps round to the first.
SkillCtrl::SkillCost SkillCtrl::GetRoleSkillExpends(int position, int level) const {
    return {skillCoinExpends.at(position % roleMaxSkillCount).at(level), skilldebrisExpends.at(level)};
}

BaseSkill SkillCtrl::Clone(const BaseSkill_Save& stored) {
    BaseSkill skill{static_cast<const SkillInfo&>(stored)};
    for (const Skill_Base_Save& from : stored.skills) {
        Skill_Base& effect = skill.skills.emplace_back(Skill_Base{from.skillEffect, from.skillTargetType});
        VisitPayload(from, [&effect](const auto& payload) {
            // The payload's type selects the variant's alternative. An effect stored without the
            // payload of its kind keeps std::monostate.
            if (payload) effect.skill = *payload;
        });
    }
    return skill;
}

BaseSkill_Save SkillCtrl::Clone(const BaseSkill& skill) {
    BaseSkill_Save stored{static_cast<const SkillInfo&>(skill)};
    for (const Skill_Base& from : skill.skills) {
        Skill_Base_Save& effect = stored.skills.emplace_back(Skill_Base_Save{from.skillEffect, from.skillTargetType});
        // std::get would throw for an effect without a payload, so only its kind and target are
        // stored.
        if (std::holds_alternative<std::monostate>(from.skill)) continue;
        VisitPayload(effect, [&from]<class Payload>(std::optional<Payload>& payload) {
            payload = std::get<Payload>(from.skill);
        });
    }
    return stored;
}

void SkillCtrl::LoadSkillLevelUpDic() {
    for (const TableRow& row : ConfigTable::Read(skillLevelConfigKey)) {
        for (int position = 0; position < roleMaxSkillCount; ++position) {
            // Position 0 reads the column "skill1". The order of the rows matters, because a row's
            // index becomes the level it prices.
            skillCoinExpends[position].push_back(row.Int("skill" + std::to_string(position + 1)));
        }
        skilldebrisExpends.push_back(row.Int("debris"));
    }
}

void SkillCtrl::LoadSkillDic() {
    for (const BaseSkill_Save& stored :
         SkillDocument::Read(ConfigReader::Instance().ReadJsonByResources(roleSkillConfigKey))) {
        if (!skillDic.emplace(stored.skillId, Clone(stored)).second) {
            throw ContentError(std::string(roleSkillConfigKey) + ": skill " + std::to_string(stored.skillId) +
                               " is defined twice");
        }
    }
}
