/*
 * Finds out whether a hero has a skill that the player could raise at once. Levels come from the
 * hero's save and coins and shards from the player's, while SkillCtrl prices a raise by slot and
 * current level.
 */
#include "screens/hero/skills/SkillPrices.h"

#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

std::vector<int> SkillPrices::SkillsBySlot(RoleType hero) {
    std::vector<int> ids;
    // The slot is the position in the iteration order of curSkillDic, so the list must not be
    // sorted or filtered.
    for (const auto& [id, level] : GameModel::Instance().roleSaveDataDic().at(hero)->curSkillDic) ids.push_back(id);
    return ids;
}

int SkillPrices::OwnedShards(int skillId) {
    // A skill without an entry counts as 0 shards.
    const auto owned = Player().skillDebris.find(skillId);
    return owned == Player().skillDebris.end() ? 0 : owned->second;
}

bool SkillPrices::CanRaiseAnySkill(RoleType hero, const std::vector<int>& skillsBySlot) {
    const auto& levels = GameModel::Instance().roleSaveDataDic().at(hero)->curSkillDic;
    for (int slot = 0; slot < std::ssize(skillsBySlot); ++slot) {
        const int level = levels.at(skillsBySlot[slot]);
        // A skill at this level or above is passed over before its price is asked.
        if (level >= StaticData::skill_3) continue;
        const auto cost = SkillCtrl::Instance().GetRoleSkillExpends(slot, level);
        // Each skill is measured against the whole purse, so a true result does not mean that
        // several raises are affordable together.
        if (Player().coin >= cost.coin && OwnedShards(skillsBySlot[slot]) >= cost.debris) return true;
    }
    return false;
}
