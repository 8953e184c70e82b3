/*
 * Loads the heroes, their skins and the sign-in rewards once, and answers questions about them.
 * Hero rows go into a map by role, while skins stay in lists that are searched by role and skin
 * index. Whether a skin is unlocked is worked out at the time of the call, by comparing the unlock
 * table with the player's progress in DataManager. The experience list must be loaded before the
 * heroes, since each hero record takes a copy of it.
 */
#include "game/data/roles/RoleConfigCtrl.h"

#include "game/data/ConfigTable.h"
#include "game/data/saves/DataManager.h"

namespace {

// The experience list is the same for each hero and comes from a table of its own, so it is passed
// in. The critical chance is a whole number in the table and becomes a float here.
RoleConfig ReadRole(const TableRow& row, const std::vector<int>& exps) {
    return {
        .roleName = row.String("name"),
        .roleType = row.Enum<RoleType>("roleType"),
        .exps = exps,
        .baseHP = row.Int("baseHP"),
        .baseHpGrow_Cardinal = row.Int("baseHpGrow_Cardinal"),
        .baseHpGrow_Bottom = row.Float("baseHpGrow_Bottom"),
        .basePhysicalAttack = row.Int("basePhysicalAttack"),
        .physicalAttackUp = row.Int("physicalAttackUp"),
        .baseSpellAttack = row.Int("baseSpellAttack"),
        .spellAttackUp = row.Int("spellAttackUp"),
        .attackSpeed = row.Float("attackSpeed"),
        .criticalChance = static_cast<float>(row.Int("criticalChance")),
        .hitRate = row.Int("hitRate"),
        .haste = row.Int("haste"),
        .dodge = row.Int("dodge"),
        .physicalDefense = row.Int("physicalDefense"),
        .spellDefense = row.Int("spellDefense"),
        .hpRegen = row.Float("hpRegen"),
    };
}

// The first row about that skin, or null.
template <class Row>
const Row* FindSkin(const std::vector<Row>& rows, RoleType roleType, int skinIndex) {
    // This serves both RoleSkin and LevelSkin, as it touches just the two fields they share. The
    // result points into the caller's vector and is valid while that vector stays unchanged.
    for (const Row& row : rows) {
        if (row.roleType == roleType && row.skinIndex == skinIndex) return &row;
    }
    return nullptr;
}

}  // namespace

const RoleConfigCtrl& RoleConfigCtrl::Instance() {
    static const RoleConfigCtrl instance;
    return instance;
}

RoleConfigCtrl::RoleConfigCtrl() {
    LoadSkins_LevelUnlock();
    // This has to come before LoadRoleConfig, which copies expList into the heroes; the other way
    // round they would get an empty list.
    LoadExps();
    LoadRoleConfig();
    LoadSkins_EffectAdd();
    signReward1List = LoadSignReward(signConfig1Key);
    signReward2List = LoadSignReward(signConfig2Key);
}

const RoleConfig* RoleConfigCtrl::GetNewRoleConfig(RoleType roleType) const {
    const auto found = roleConfigDic.find(roleType);
    return found == roleConfigDic.end() ? nullptr : &found->second;
}

std::vector<RoleSkin> RoleConfigCtrl::GetRoleSkins(RoleType roleType) const {
    std::vector<RoleSkin> skins;
    // The rows keep their table order, so the skins come out by skin index if the table lists them
    // that way.
    for (const RoleSkin& skin : roleSkinAddList) {
        if (skin.roleType == roleType) skins.push_back(skin);
    }
    return skins;
}

RoleSkin RoleConfigCtrl::GetRoleSkinAdd(RoleType roleType, int skinIndex) const {
    const RoleSkin* skin = FindSkin(roleSkinAddList, roleType, skinIndex);
    return skin ? *skin : RoleSkin{};
}

bool RoleConfigCtrl::CheckRoleSkinIsUnLock(RoleType roleType, int skinIndex) const {
    // Skin 0 is open from the start and needs no row in the unlock table.
    if (skinIndex == 0) return true;
    const LevelSkin* unlock = FindSkin(levelSkins, roleType, skinIndex);
    // The map must lie strictly below the one now being challenged: a skin with passLevel 3 opens
    // when curChallengeBigLevel reaches 4. A skin without a row stays locked.
    return unlock && unlock->passLevel < DataManager::Instance().playerData.curChallengeBigLevel;
}

int RoleConfigCtrl::GetSkinPassLevel(RoleType roleType, int skinIndex) const {
    const LevelSkin* unlock = FindSkin(levelSkins, roleType, skinIndex);
    return unlock ? unlock->passLevel : 0;
}

void RoleConfigCtrl::LoadSkins_LevelUnlock() {
    for (const TableRow& row : ConfigTable::Read(skinUnlockKey)) {
        // This table counts heroes from 1.
        const int hero = row.Int("roleType");
        // A hero cell of 2 becomes the role with value 1, and 0 becomes none with isUnlockSkin
        // false. Rows without a skin are kept too, because CheckHadGetSkin finds a map's row by
        // its position.
        levelSkins.push_back({hero > 0, row.Int("index"), hero > 0 ? static_cast<RoleType>(hero - 1) : RoleType::none,
                              row.Int("skinIndex")});
    }
}

void RoleConfigCtrl::LoadExps() {
    expList = ConfigTable::ReadIntColumn(expsKey, "exp");
}

void RoleConfigCtrl::LoadRoleConfig() {
    for (const TableRow& row : ConfigTable::Read(roleConfigKey)) {
        const RoleConfig config = ReadRole(row, expList);
        // emplace leaves an existing entry alone and reports false, so a second row for a hero is
        // an error and does not silently replace the first.
        if (!roleConfigDic.emplace(config.roleType, config).second) row.Fail("the hero already has a row");
    }
}

void RoleConfigCtrl::LoadSkins_EffectAdd() {
    for (const TableRow& row : ConfigTable::Read(skinEffectsKey)) {
        // The table's value goes straight into addCount; rarity, maxCount and mul keep their
        // defaults because a skin's bonus is not rolled.
        const EquipEffect bonus{.equipEffectType = row.Enum<EquipEffectType>("equipEffectType"),
                                .addCount = row.Float("addValue")};
        roleSkinAddList.push_back({row.Enum<RoleType>("skinRole"), row.Int("index"), row.String("skinName"), bonus});
    }
}

std::vector<BagItemData> RoleConfigCtrl::LoadSignReward(const std::string& fileName) {
    std::vector<BagItemData> rewards;
    for (const TableRow& row : ConfigTable::Read(fileName))
        rewards.push_back({row.Enum<ItemType>("type"), row.Int("value")});
    return rewards;
}
