/*
 * Turns an artifact's level into statistics and experience costs, and a tier and rarity into a
 * feed amount. GetArtifactEffect multiplies the base value of the level by the role's gain for one
 * statistic. Row lookups by level or tier stop at the last row, so either may run past its table.
 */
#include <algorithm>

#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

namespace {

constexpr int kBaseValuePerLevelBeyondTable = 25;

// Beyond the table, its last row.
template <class T>
const T& RowOrLast(const std::vector<T>& table, int index) {
    return table.at(std::min(index, static_cast<int>(table.size()) - 1));
}

bool Deals(RoleType roleType, DamageType damageType) {
    return GameModel::Instance().GetRoleData(roleType)->damageType() == damageType;
}

}  // namespace

// With a table of 10 rows, level 12 takes the last row and adds 25 * 2 = 50. Level 0 must return
// early, as its index would be -1.
int EquipCtrl::GetArtifactBaseValue(int level) const {
    if (level == 0) return 0;
    const int beyond = std::max(0, level - static_cast<int>(artifactBaseAddList.size()));
    return RowOrLast(artifactBaseAddList, level - 1) + kBaseValuePerLevelBeyondTable * beyond;
}

int EquipCtrl::GetArtifactEffect(RoleType roleType, int level, EquipEffectType type) const {
    const ArtifactGain& gain = artifactRoleAddList.at(ToIndex(roleType));
    const auto scaled = [&](float perPoint) {
        return static_cast<int>(perPoint * static_cast<float>(GetArtifactBaseValue(level)));
    };
    switch (type) {
        case EquipEffectType::Hp: return scaled(gain.hp);
        case EquipEffectType::HPRevert: return scaled(gain.hpRevert);
        case EquipEffectType::PhysicalAttack: return Deals(roleType, DamageType::physical) ? scaled(gain.atk) : 0;
        case EquipEffectType::SpellAttack: return Deals(roleType, DamageType::spell) ? scaled(gain.atk) : 0;
        default: return 0;
    }
}

int EquipCtrl::GetArtifactEquip(int tier, EquipRarity rarity) const {
    const ArtifactFeed& feed = RowOrLast(artifactEquipAddList, tier - 1);
    return static_cast<int>(rarity == EquipRarity::legendary ? feed.legendary : feed.mythic);
}

int EquipCtrl::GetArtifactNeedExp(int level) const {
    // Indexed by the level itself, so the first row belongs to level 0, unlike the base values,
    // which start at level 1.
    return RowOrLast(artifactLevelExpList, level);
}
