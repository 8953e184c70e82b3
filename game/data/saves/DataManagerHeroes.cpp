/*
 * Heroes are converted here between the form the game changes, curRoleDataDic, and the list that
 * is saved, playerData.roleSaveDatas. The saved record carries no role type: a hero is known only
 * by its position. Saving walks the map in key order and loading looks up by index, so the map
 * must hold every role type or the later heroes shift. Loading starts from a new hero and lays the
 * saved values over it, so whatever a record lacks keeps its starting value.
 */
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveRules.h"

namespace {

std::shared_ptr<RoleUseData> NewHero(RoleType roleType) {
    const auto hero = std::make_shared<RoleUseData>();
    hero->roleType = roleType;
    hero->level = 1;
    hero->roleSkins = RoleConfigCtrl::Instance().GetRoleSkins(roleType);
    // Every slot gets an entry in both maps, so an empty slot is a null and not a missing key.
    for (const EquipPartType part : kEquipParts) {
        hero->curRoleEquips_Base[part] = nullptr;
        hero->curRoleEquips_StrengthenLevel[part] = 0;
    }
    return hero;
}

RoleSaveData ToSaved(const RoleUseData& hero) {
    RoleSaveData saved{hero.level, hero.curExp, hero.curSkinIndex};
    // The loops below write by slot index with at(), which throws unless the lists already have
    // their full length.
    saved.part_Equip.resize(SaveRules::kEquipSlots);
    saved.part_Level.resize(SaveRules::kEquipSlots);
    // Marks the list as given, so a hero without skills is saved with an empty list and not a
    // missing one.
    saved.skillLevels.FillIn();
    for (const auto& [part, equip] : hero.curRoleEquips_Base)
        saved.part_Equip.at(ToIndex(part)) = EquipCtrl::EquipDataToSaveEquipData(equip);
    for (const auto& [part, level] : hero.curRoleEquips_StrengthenLevel) saved.part_Level.at(ToIndex(part)) = level;
    for (const auto& [skillId, level] : hero.curSkillDic) saved.skillLevels.push_back(level);
    return saved;
}

std::shared_ptr<RoleUseData> FromSaved(RoleType roleType, const RoleSaveData& saved) {
    const auto hero = NewHero(roleType);
    hero->level = saved.lv;
    hero->curExp = saved.exp;
    // A skin that has left the table is no reason to lose a save.
    if (saved.useSkinIndex >= 0 && saved.useSkinIndex < std::ssize(hero->roleSkins))
        hero->curSkinIndex = saved.useSkinIndex;
    for (const EquipPartType part : kEquipParts) {
        if (!saved.part_Equip.IsNull())
            hero->curRoleEquips_Base[part] =
                EquipCtrl::Instance().SaveEquipDataToEquipData(saved.part_Equip.at(ToIndex(part)));
        if (!saved.part_Level.IsNull()) hero->curRoleEquips_StrengthenLevel[part] = saved.part_Level.at(ToIndex(part));
    }
    const std::span<const int> skillIds = StaticData::SkillsOf(roleType);
    // Stops at the shorter list: with five skill ids and two saved levels, only the first two ids
    // get an entry.
    for (std::size_t i = 0; i < skillIds.size() && i < saved.skillLevels.size(); ++i)
        hero->curSkillDic[skillIds[i]] = saved.skillLevels[i];
    return hero;
}

}  // namespace

void DataManager::OninitUsedEquipment() {
    for (const RoleType roleType : kRoleTypes) curRoleDataDic[roleType] = NewHero(roleType);
}

void DataManager::RoleDataDicToRoleSaveDatas() {
    std::vector<RoleSaveData> saved;
    for (const auto& [roleType, hero] : curRoleDataDic) saved.push_back(ToSaved(*hero));
    playerData.roleSaveDatas = std::move(saved);
}

void DataManager::RoleSaveDatasToRoleDataDic() {
    // The list must be filled in before this runs, since at() throws on a missing hero.
    for (const RoleType roleType : kRoleTypes)
        curRoleDataDic[roleType] = FromSaved(roleType, playerData.roleSaveDatas.at(ToIndex(roleType)));
}
