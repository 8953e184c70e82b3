/*
 * Fills the tables that the other methods of EquipCtrl look up, one configuration file per loader,
 * all run by the constructor. Equipment rows become templates whose maxCount is the value that
 * rolls are later multiplied by. Several tables have no key and are found by row number, so the
 * order of their rows carries meaning. Rows with a taken key or too few values are reported
 * through row.Fail.
 */
#include <algorithm>

#include "engine/core/EnumNames.h"
#include "game/data/ConfigTable.h"
#include "game/data/equipment/EquipCtrl.h"

namespace {

constexpr const char* recycleEquipKey = "RecycleEquipConfig.csv";
constexpr const char* gemConfigKey = "BaseGamConfig.csv";
constexpr const char* equipConfigKey = "BaseEquipConfig.csv";
constexpr const char* equipLevelEffectConfigKey = "EquipLevelEffectConfig.csv";
constexpr const char* equipRecastConfig = "IntensifyConfig.csv";
constexpr const char* suitConfigKey = "SuitConfig.csv";
constexpr const char* shop_DiamondConfigKey = "Shop_Diamond.csv";
constexpr const char* shopBuyDiamondKey = "ShopBuyDiamond.csv";
constexpr const char* shopCardValueKey = "ShopCardValue.csv";
constexpr const char* rarityExtraEffectsKey = "RarityExtraEffects.csv";
constexpr const char* artifactBaseAddKey = "ArtifactBaseAdd.csv";
constexpr const char* artifactRoleAddKey = "ArtifactRoleAdd.csv";
constexpr const char* artifactEquipAddKey = "ArtifactEquipAdd.csv";
constexpr const char* artifactLevelExpKey = "ArtifactLevelExp.csv";

// The chances of the effect rarities C, B, A and S.
constexpr std::array effectRarityArray{0.4f, 0.3f, 0.2f, 0.1f};

// Adds the effect template of one column of the equipment table, if the row has a value there.
struct EffectColumn {
    // Whole cells are read as integers and Fraction cells as floating point numbers, though both
    // are stored as float.
    enum Cell { Whole, Fraction };

    const char* title;
    EquipEffectType type;
    Cell cell;
    // Keeps a template even when its cell is 0, so that the positions after it do not depend on
    // that cell.
    bool keepsZero = false;

    void operator()(const TableRow& row, std::vector<EquipEffect>& templates) const {
        const float value = cell == Whole ? static_cast<float>(row.Int(title)) : row.Float(title);
        if (value > 0 || keepsZero)
            templates.push_back({.effectRarity = EffectRarity::S, .equipEffectType = type, .maxCount = value});
    }
};

using enum EquipEffectType;
using enum EffectColumn::Cell;
// The only column that keeps a zero, so each piece has Hp as its first base effect.
constexpr EffectColumn AddMaxHp{"addMaxHp", Hp, Whole, true};
constexpr EffectColumn AddPhysicalAttack{"addPhysicalAttack", PhysicalAttack, Whole};
constexpr EffectColumn AddSpellAttack{"addSpellAttack", SpellAttack, Whole};
constexpr EffectColumn AddPhysicalResistance{"addPhysicalResistance", PhysicalResistance, Fraction};
constexpr EffectColumn AddSpellsResistance{"addSpellsResistance", SpellsResistance, Fraction};
// Gives Hp as an extra effect, apart from the base one, so a piece can have both.
constexpr EffectColumn AddMaxHp2{"addMaxHp_extra", Hp, Whole};
constexpr EffectColumn AddCriticalStrike{"addCriticalStrike", CriticalStrike, Fraction};
constexpr EffectColumn AddHitRate{"addHitRate", Hit, Whole};
constexpr EffectColumn AddQuickness{"addQuickness", Haste, Whole};
constexpr EffectColumn AddDodge{"addDodge", Dodge, Fraction};
constexpr EffectColumn AddPhysicalResistance_extra{"addPhysicalResistance_extra", PhysicalResistance, Fraction};
constexpr EffectColumn AddSpellsResistance_extra{"addSpellsResistance_extra", SpellsResistance, Fraction};
constexpr EffectColumn AddHPRevert{"addHPRevert", HPRevert, Whole};
constexpr EffectColumn AddPhysicalAttack_extra{"addPhysicalAttack_extra", PhysicalAttack, Whole};
constexpr EffectColumn AddSpellAttack_extra{"addSpellAttack_extra", SpellAttack, Whole};

// Saves hold the base rolls by position, so this order must not change.
constexpr std::array kBaseColumns{AddMaxHp, AddPhysicalAttack, AddSpellAttack, AddPhysicalResistance,
                                  AddSpellsResistance};
// Saves name extra effects by type, and the lookup by type takes the first match, so a type may
// appear only once here.
constexpr std::array kExtraColumns{AddMaxHp2,
                                   AddCriticalStrike,
                                   AddHitRate,
                                   AddQuickness,
                                   AddDodge,
                                   AddPhysicalResistance_extra,
                                   AddSpellsResistance_extra,
                                   AddHPRevert,
                                   AddPhysicalAttack_extra,
                                   AddSpellAttack_extra};

// Most tables count rarities from 1.
EquipRarity RarityFromOne(int cell) {
    // A cell of 1 becomes the first rarity, with value 0.
    return static_cast<EquipRarity>(cell - 1);
}

EquipConfig ReadEquipConfig(const TableRow& row) {
    EquipConfig config;
    config.name = row.String("name");
    config.spriteName = row.String("spriteName");
    config.suitTypeNames = row.Strings("suitTypeName");
    // A cell of "0" means no suit. Left in, it would create a suit of that name in
    // LoadEquipConfig.
    std::erase(config.suitTypeNames, "0");
    config.equipType = row.Enum<EquipType>("equipType");
    config.equipPartType = row.Enum<EquipPartType>("equipPartType");
    const int wearer = row.Int("roleType");
    // Role numbers count from 1, so a cell of 3 becomes the role with value 2, and 0 means no
    // particular role.
    config.roleType = wearer == 0 ? RoleType::none : static_cast<RoleType>(wearer - 1);
    config.useLevel = row.Int("useLevel");
    config.equipStrengthLevel = row.Int("equipLevel2");
    // The order of the cells matters: GetLevelAllEquipName_HadMythic_Boss takes the last one as
    // the rarity a boss drops.
    for (const int cell : row.Ints("equipRarities")) config.equipRarities.push_back(RarityFromOne(cell));
    // Columns without a value leave no gap. A row with only addSpellAttack filled gives Hp at
    // position 0 and SpellAttack at position 1, and saved rolls follow those positions.
    for (const EffectColumn& add : kBaseColumns) add(row, config.baseEquipEffects);
    for (const EffectColumn& add : kExtraColumns) add(row, config.extraEquipEffects);
    return config;
}

// The meaning of the value list depends on the effect. An attribute bonus has the statistic's
// number and then the amount. Any other has three entries, with the skill type in the middle.
SuitBase_One ReadSuitBonus(const TableRow& row) {
    SuitBase_One bonus{.needCount = row.Int("number"),
                       .effectType = row.Enum<SuitEffectType>("effect"),
                       .skilldescribe = row.String("str")};
    const std::vector<float> value = row.Floats("value");
    const bool isAttribute = bonus.effectType == SuitEffectType::basicAttribute;
    // Has to come before the entries are read by index below.
    if (value.size() < (isAttribute ? 2u : 3u)) row.Fail("the value has too few entries");
    if (isAttribute) {
        // The number is cast as it stands, with no shift by 1 as for roles and rarities.
        bonus.equipEffect = {.equipEffectType = static_cast<EquipEffectType>(value[0]), .addCount = value[1]};
    } else {
        // The list 7, 2, 0.5 is stored as skill type 2, then 7, then 0.5.
        bonus.suit_Skill = {static_cast<Suit_SkillType>(value[1]), static_cast<int>(value[0]), value[2]};
    }
    return bonus;
}

}  // namespace

EquipCtrl::EquipCtrl() {
    // Must run before LoadSuitEffect, which only adds bonuses to suits that equipment rows have
    // created.
    LoadEquipConfig();
    LoadGemConfig();
    LoadRecycleEquip();
    LoadEquipRarityExtraEffects();
    // GetRandomIndex compares against running totals, so chances of 0.4, 0.3, 0.2 and 0.1 have to
    // arrive there as 0.4, 0.7, 0.9 and 1.
    effectRarityList = GetArrayList(effectRarityArray);
    LoadEquipLevelConfig();
    LoadEquipRecastIntensify();
    LoadSuitEffect();
    LoadShopCard_DiamondConfig();
    LoadShopBuyDiamondCost();
    LoadShopCardValueReward();
    LoadArtifactBaseAddList();
    LoadArtifactEquipAddList();
    LoadArtifactRoleAddList();
    LoadArtifactLevelExpList();
}

void EquipCtrl::LoadEquipConfig() {
    for (const TableRow& row : ConfigTable::Read(equipConfigKey)) {
        const auto [entry, isNew] = allEquips_Name.emplace(row.String("spriteName"), ReadEquipConfig(row));
        if (!isNew) row.Fail("the key is taken");
        // The lists below keep pointers to this entry, so entries of allEquips_Name must stay in
        // place once loaded.
        const EquipConfig& config = entry->second;
        for (const std::string& suitName : config.suitTypeNames) {
            // The first piece of a suit creates it, and later pieces find it and add their names.
            // The list holds the config's name, not the sprite name used as the key elsewhere.
            suitEquips.try_emplace(suitName, SuitData{suitName}).first->second.allEquipNames.push_back(config.name);
        }
        // Grouped by strength level, which is a different column from useLevel.
        allEquips_Level[config.equipStrengthLevel].push_back(&config);
        // Everything after this line is for mythic equipment only, so work meant for every row
        // belongs above it.
        if (std::ranges::count(config.equipRarities, EquipRarity::mythic) == 0) continue;
        mythicEquips.push_back(&config);
        // Equipment that can only be mythic is in both lists, so GetRandomEquip_Mythuic can draw
        // it too.
        if (config.equipRarities.size() == 1) mythicEquips_Single.push_back(&config);
    }
}

void EquipCtrl::LoadGemConfig() {
    for (const TableRow& row : ConfigTable::Read(gemConfigKey)) {
        const auto type = row.Enum<GemType>("gemType");
        const int level = row.Int("gemLevel");
        const GemRefund refund{row.Int("recycleCoin"), row.Int("recycleDiamond")};
        // Also serves as the check for duplicates, before the gem is added to allGems.
        if (!recycleGemDic.emplace(std::pair{type, level}, refund).second) row.Fail("the type and level are taken");
        const std::string& name = row.String("gemName");
        // Gems keep the order of their rows within a type, and GetRandomGem_Level picks by that
        // position.
        allGems[type].push_back({type, level, 1, name, name, GetGemEffect(type, row.Float("equipEffect"))});
    }
}

void EquipCtrl::LoadRecycleEquip() {
    for (const TableRow& row : ConfigTable::Read(recycleEquipKey)) {
        // The first row is tier 0, as RecycleEqupip uses the tier directly as the index.
        auto& values = recycleEquipList.emplace_back();
        for (std::size_t rarity = 0; rarity < values.size(); ++rarity)
            values[rarity] = row.Float("EquipRarity" + std::to_string(rarity));
    }
}

void EquipCtrl::LoadEquipRarityExtraEffects() {
    for (const TableRow& row : ConfigTable::Read(rarityExtraEffectsKey)) {
        // The chances become running totals for drawing the number of extra effects: the first
        // chance is for none, the second for one, and so on.
        equipRarityExtraEffects.push_back(
            {row.Enum<EquipRarity>("EquipRarity"), GetArrayList(row.Floats("muls")), row.Int("max")});
    }
}

void EquipCtrl::LoadEquipLevelConfig() {
    // Row order is the index. GetEquipLevelEffect_10 uses the last row for anything beyond it.
    for (const TableRow& row : ConfigTable::Read(equipLevelEffectConfigKey))
        equipLevelEffects.push_back(row.Float("effect"));
}

void EquipCtrl::LoadEquipRecastIntensify() {
    for (const TableRow& row : ConfigTable::Read(equipRecastConfig)) {
        // Level and rarity form the key together. A pair without a row is allowed, and
        // GetEquipRecastIntensify gives 0 for it.
        const std::pair key{row.Int("level"), RarityFromOne(row.Int("equipRarity"))};
        if (!equipRecastIntensifys.emplace(key, row.Int("intensify")).second)
            row.Fail("the level and rarity are taken");
    }
}

void EquipCtrl::LoadSuitEffect() {
    for (const TableRow& row : ConfigTable::Read(suitConfigKey)) {
        const auto suit = suitEquips.find(row.String("suitName"));
        // The next line uses the entry that was found, so Fail must not return here.
        if (suit == suitEquips.end()) row.Fail("no equipment belongs to this suit");
        suit->second.suitBase_Ones.push_back(ReadSuitBonus(row));
    }
}

void EquipCtrl::LoadShopCard_DiamondConfig() {
    // Rows must be in ascending order of passLevel, since GetDiamondCostAndMuls searches from the
    // end for the first level that the map has reached. With levels 1, 5 and 10, map 7 gets the
    // row of level 5.
    for (const TableRow& row : ConfigTable::Read(shop_DiamondConfigKey)) {
        ShopCardData card{row.Int("passLevel"), row.Int("cost"), row.Floats("quality")};
        // Derived from baseMuls, so it has to be set after the card is built and before it is
        // moved away.
        card.addMuls = GetProbability(card.baseMuls);
        shopCard_DiamondDatas.push_back(std::move(card));
    }
}

void EquipCtrl::LoadShopBuyDiamondCost() {
    for (const TableRow& row : ConfigTable::Read(shopBuyDiamondKey)) {
        // The first row is tier 1 here, as GetShopEquipDiamond subtracts 1 from the tier.
        auto& prices = shopBuyDiamondCost.emplace_back();
        // The columns are titled with the names of the rarities, so renaming one in the code means
        // renaming its column.
        for (std::size_t rarity = 0; rarity < prices.size(); ++rarity)
            prices[rarity] = row.Int(EnumName(static_cast<EquipRarity>(rarity)));
    }
}

void EquipCtrl::LoadShopCardValueReward() {
    for (const TableRow& row : ConfigTable::Read(shopCardValueKey)) {
        shopCardValueRewards.push_back({row.Int("getCard"), row.Enum<ItemType>("rewardType"), row.Int("rewardValue")});
    }
}

void EquipCtrl::LoadArtifactBaseAddList() {
    // The first row is level 1. Level 0 has no row, and its value is 0.
    artifactBaseAddList = ConfigTable::ReadIntColumn(artifactBaseAddKey, "baseValue");
}

void EquipCtrl::LoadArtifactEquipAddList() {
    // The first row is tier 1. The amounts are read as whole numbers, so GetArtifactEquip loses
    // nothing when it casts them back.
    for (const TableRow& row : ConfigTable::Read(artifactEquipAddKey)) {
        artifactEquipAddList.push_back(
            {static_cast<float>(row.Int("legendary")), static_cast<float>(row.Int("mythic"))});
    }
}

void EquipCtrl::LoadArtifactRoleAddList() {
    // No column names the role. The rows must follow the order of RoleType, because
    // GetArtifactEffect finds them by its index.
    for (const TableRow& row : ConfigTable::Read(artifactRoleAddKey)) {
        artifactRoleAddList.push_back({row.Float("Atk"), row.Float("Hp"), row.Float("HPRevert")});
    }
}

void EquipCtrl::LoadArtifactLevelExpList() {
    // The first row is level 0, one level earlier than in the base value table.
    artifactLevelExpList = ConfigTable::ReadIntColumn(artifactLevelExpKey, "exp");
}
