/*
 * Sorts the equipment of the player's map into two lists at construction, and then deals from
 * them. Deal settles the rolled rarity, takes the matching list, picks one entry and has EquipCtrl
 * make the piece. A caller that needs the choice without the finished piece uses Settle and
 * Candidates itself, in that order.
 */
#include "screens/main/shop/ShopStock.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

namespace {

constexpr int kMostShardKinds = 5;

}  // namespace

ShopStock::ShopStock(const std::vector<EquipPartType>& mythicOnlyParts) {
    const EquipCtrl& equips = EquipCtrl::Instance();
    for (const EquipConfig* config : equips.GetEquip_RoleLevel(ModelAccess::Player().curChallengeBigLevel)) {
        // A piece with both an ordinary and a mythic form goes into both lists. One that is only
        // mythic goes into the mythic list if its part is named, and otherwise into neither.
        if (!equips.CheckIsMythicEquips_Single(config->spriteName)) {
            ordinary.push_back(config);
            if (equips.ConfigHadMythic(config->spriteName)) mythic.push_back(config);
        } else if (std::ranges::count(mythicOnlyParts, config->equipPartType) > 0) {
            mythic.push_back(config);
        }
    }
}

ShopStock ShopStock::OfCardDraw() {
    return ShopStock({EquipPartType::ring, EquipPartType::deputy});
}

ShopStock ShopStock::OfTimedShop() {
    return ShopStock(std::vector<EquipPartType>{});
}

EquipRarity ShopStock::RarityAt(const std::vector<float>& sums, float roll, EquipRarity beyond) {
    // With sums 0, 0, 0.2 and 0.7, a roll of 0.2 gives index 3. The strict comparison keeps a
    // rarity of weight zero from being chosen.
    const auto found = std::ranges::find_if(sums, [roll](float sum) { return roll < sum; });
    return found == sums.end() ? beyond : static_cast<EquipRarity>(found - sums.begin());
}

std::vector<BagItemData> ShopStock::Shards(int count) {
    return GameModel::GetNewSkillDebrisDatas(count, kMostShardKinds, GameModel::Instance().GetCurRoleSkillIndexs());
}

std::vector<BagItemData> ShopStock::Unpack(const BagItemData& item) {
    return item.itemType == ItemType::skillDebrisNum ? Shards(item.Count()) : std::vector{item};
}

EquipRarity ShopStock::Settle(EquipRarity rolled) const {
    return rolled == EquipRarity::mythic && mythic.empty() ? EquipRarity::legendary : rolled;
}

const std::vector<const EquipConfig*>& ShopStock::Candidates(EquipRarity settled) const {
    return settled == EquipRarity::mythic ? mythic : ordinary;
}

EquipPtr ShopStock::Deal(EquipRarity rolled) const {
    const EquipRarity rarity = Settle(rolled);
    // Needs the settled rarity: an unsettled mythic could lead to an empty list, and at() would
    // throw.
    const auto& candidates = Candidates(rarity);
    const EquipConfig* config = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    return EquipCtrl::Instance().GetNewEquip(config->spriteName, rarity);
}
