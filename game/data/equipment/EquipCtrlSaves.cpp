/*
 * Converts equipment to its saved form and back. A save holds the key, the rarity, the base rolls
 * as percentages, and the type and rarity of each extra effect, but no final values. Loading
 * computes those again from the current tables.
 */
#include "game/data/equipment/EquipCtrl.h"

std::optional<EquipSaveData> EquipCtrl::EquipDataToSaveEquipData(const EquipPtr& equip) {
    if (!equip) return std::nullopt;
    EquipSaveData saved{equip->spriteName, equip->equipRarity};
    for (const EquipEffect& effect : equip->baseEquipEffects) saved.muls.push_back(effect.mul);
    for (const EquipEffect& effect : equip->extraEquipEffects) {
        saved.et.push_back(effect.equipEffectType);
        saved.efr.push_back(effect.effectRarity);
    }
    return saved;
}

// An empty slot is saved as an empty entry, so positions match the input.
std::vector<std::optional<EquipSaveData>> EquipCtrl::EquipDataToSaveEquipData(const std::vector<EquipPtr>& equips) {
    std::vector<std::optional<EquipSaveData>> saved;
    for (const EquipPtr& equip : equips) saved.push_back(EquipDataToSaveEquipData(equip));
    return saved;
}

EquipPtr EquipCtrl::SaveEquipDataToEquipData(const std::optional<EquipSaveData>& saved) const {
    if (!saved) return nullptr;
    const EquipConfig* config = GetTargetEquipConfig(saved->sn);
    if (!config) return nullptr;
    const EquipPtr equip = BlankEquip(*config, saved->eqr);
    // With the types given, no extra effects are drawn.
    GetRandomEquipEquipEffect(*config, saved->eqr, equip->baseEquipEffects, equip->extraEquipEffects, saved->muls,
                              saved->et, saved->efr, false);
    return equip;
}

std::vector<EquipPtr> EquipCtrl::SaveEquipDataToEquipData(
    const std::vector<std::optional<EquipSaveData>>& saved) const {
    std::vector<EquipPtr> equips;
    for (const auto& entry : saved) {
        // Empty entries and keys without a config are left out, so the loaded list can be shorter
        // and its positions can shift.
        if (EquipPtr equip = SaveEquipDataToEquipData(entry)) equips.push_back(std::move(equip));
    }
    return equips;
}
