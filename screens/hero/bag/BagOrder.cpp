/*
 * Sorts in place by composite keys, where a later field counts only if all earlier ones tie, and
 * entries with equal keys keep their previous order.
 */
#include "screens/hero/bag/BagOrder.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "game/data/equipment/EquipCtrl.h"

namespace {

// Names are ordered as in a dictionary, whatever their capitals.
std::string Folded(std::string name) {
    // A plain char may be negative, which tolower does not accept, hence the cast to unsigned
    // char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

void BagOrder::SortEquips(std::vector<EquipPtr>& equips, DamageType scoredFor,
                          const std::function<bool(const EquipData&)>& canWear) {
    std::ranges::stable_sort(equips, {}, [&](const EquipPtr& equip) {
        // False sorts before true, so the negation puts wearable pieces first.
        return std::tuple(!canWear(*equip), equip->equipStrengthLevel, equip->useLevel, equip->equipPartType,
                          Folded(equip->name), equip->equipRarity, EquipCtrl::GetEquipScore(scoredFor, *equip));
    });
}

void BagOrder::SortGems(std::vector<GemData>& gems) {
    std::ranges::stable_sort(gems, {}, [](const GemData& gem) { return std::pair(gem.gemType, gem.gemLevel); });
}
