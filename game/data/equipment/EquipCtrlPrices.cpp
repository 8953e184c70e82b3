#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/data/Numbers.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"

namespace {

// The price of leaving each of the first levels. After them it is proportional to the level.
constexpr std::array strengthenCoin{100, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500};
constexpr int kCoinsPerLevel = 1000;
// The shares of an equipment's value that come back as forge stones and as diamonds.
constexpr std::array recycleRewards0{0.35f, 0.65f, 0.0f};

}  // namespace

int EquipCtrl::GetEquipStrengthenLevelCoin(int level) {
    return level < std::ssize(strengthenCoin) ? strengthenCoin.at(level) : level * kCoinsPerLevel;
}

float EquipCtrl::GetEquipLevelEffect_10(int index) const {
    return equipLevelEffects.at(std::min<std::ptrdiff_t>(index, std::ssize(equipLevelEffects) - 1));
}

int EquipCtrl::GetEquipRecastIntensify(const EquipData& equip) const {
    const auto found = equipRecastIntensifys.find({equip.useLevel, equip.equipRarity});
    return found == equipRecastIntensifys.end() ? 0 : found->second;
}

int EquipCtrl::GetEquipExtraEffectsCount(EquipRarity rarity) const {
    return GetTarget(rarity).maxCount;
}

EquipCtrl::EquipRefund EquipCtrl::RecycleEqupip(int tier, EquipRarity rarity) const {
    const float value = recycleEquipList.at(tier).at(ToIndex(rarity));
    // Seven digits, so that a product a hair above a whole number is not rounded up to the next.
    const auto diamonds = Numbers::Parse<float>(fmt::format("{:.7g}", value * recycleRewards0[1]));
    return {static_cast<int>(std::ceil(value * recycleRewards0[0])), static_cast<int>(std::ceil(diamonds))};
}

EquipCtrl::GemRefund EquipCtrl::RecycleGem(GemType gemType, int gemLevel, int count) const {
    const auto found = recycleGemDic.find({gemType, gemLevel});
    if (found == recycleGemDic.end()) {
        Console::Warning(fmt::format("not found {0}gem {1}", EnumName(gemType), gemLevel));
        return {};
    }
    return {count * found->second.coin, count * found->second.diamond};
}

int EquipCtrl::GetShopEquipDiamond(int tier, EquipRarity rarity) const {
    return shopBuyDiamondCost.at(tier - 1).at(ToIndex(rarity));
}

EquipCtrl::ShopCardData EquipCtrl::GetDiamondCostAndMuls() const {
    const int map = DataManager::Instance().playerData.curChallengeBigLevel;
    const auto reached = std::find_if(shopCard_DiamondDatas.rbegin(), shopCard_DiamondDatas.rend(),
                                      [map](const ShopCardData& card) { return card.level <= map; });
    return reached == shopCard_DiamondDatas.rend() ? shopCard_DiamondDatas.at(0) : *reached;
}
