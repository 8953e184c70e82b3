#include "screens/hero/skills/SkillPrices.h"

#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

int SkillPrices::OwnedShards(int skillId) {
    const auto owned = Player().skillDebris.find(skillId);
    return owned == Player().skillDebris.end() ? 0 : owned->second;
}

bool SkillPrices::CanRaiseAnySkill(RoleType hero) {
    int slot = 0;
    for (const auto& [skillId, level] : GameModel::Instance().roleSaveDataDic().at(hero)->curSkillDic) {
        if (level < StaticData::skill_3) {
            const auto cost = SkillCtrl::Instance().GetRoleSkillExpends(slot, level);
            if (Player().coin >= cost.coin && OwnedShards(skillId) >= cost.debris) return true;
        }
        ++slot;
    }
    return false;
}
