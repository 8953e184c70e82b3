/*
 * Draws what a dying monster leaves, picks random mythic equipment and gems, and lists the
 * equipment that the monsters of a map can drop. A drop is drawn in steps: how many pieces, then a
 * key and a rarity for each, and GetNewEquip rolls the piece itself. Skill shards are added after
 * the equipment. The listing methods draw nothing and merge the monsters' key lists without
 * duplicates.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/model/GameModel.h"

namespace {

constexpr int kMostShardStacks = 5;

struct MapBand {
    int first;
    int last;
};

// A map shares its equipment with the one before it, until the three wide bands of the late game.
MapBand BandAround(int bigLevel) {
    // Map 27 gives maps 26 to 29, map 10 gives 9 and 10, and map 1 gives only itself.
    if (bigLevel >= 30) return {30, StaticData::maxPassLevel};
    if (bigLevel >= 26) return {26, 29};
    if (bigLevel >= 22) return {22, 25};
    return {std::max(1, bigLevel - 1), bigLevel};
}

template <class T>
const T& PickAny(const std::vector<T>& list) {
    // The upper bound of Range is exclusive, so the size itself is never drawn. An empty list
    // makes at() throw.
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// Keeps the order in which keys are first met, which a set would lose.
void AppendNew(std::vector<std::string>& keys, const std::vector<std::string>& more) {
    for (const std::string& key : more) {
        if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }
}

// 16 to 20 shards, twice that from map 16 and three times from map 30.
int DrawShardCount(int bigLevel) {
    const int factor = bigLevel >= 30 ? 3 : bigLevel >= 16 ? 2 : 1;
    // The draw is 15 to 19 before the 1 is added. The factor applies last, so map 16 gives 32 to
    // 40 in steps of 2.
    return factor * (Random::Range(15, 20) + 1);
}

std::vector<BagItemData> DrawShards(const MonsterConfig& monster, bool merge) {
    if (monster.skillDebris.empty()) return {};
    const int count = DrawShardCount(monster.bigLevel);
    // Merged shards come in stacks, limited by kMostShardStacks. Otherwise each shard is an item
    // of its own, with its own pick from the list.
    if (merge) return GameModel::Instance().GetNewSkillDebrisDatas(count, kMostShardStacks, monster.skillDebris);
    std::vector<BagItemData> shards;
    for (int i = 0; i < count; ++i) {
        shards.push_back(
            {ItemType::skillDebris, SkillCtrl::Instance().GetSkillDebrisData(PickAny(monster.skillDebris))});
    }
    return shards;
}

}  // namespace

// The drawn index is cast straight to the rarity, so both probability lists must follow the order
// of EquipRarity. Equipment that passes the first check is mythic without a draw.
EquipRarity EquipCtrl::DrawDropRarity(const MonsterConfig& monster, const std::string& key) const {
    if (CheckIsMythicEquips_Single(key)) return EquipRarity::mythic;
    return static_cast<EquipRarity>(GetRandomIndex(ConfigHadMythic(key) ? monster.equipProbability_Quality_HadMythic
                                                                        : monster.equipProbability_Quality_NoMythic));
}

std::vector<BagItemData> EquipCtrl::GetMonsterDieNewItem(const MonsterConfig& monster, bool merge) const {
    std::vector<BagItemData> items;
    // The drawn index is itself the number of pieces: with running totals 0.5, 0.8 and 1, a draw
    // of 0.6 gives one piece. Keys are drawn independently, so the same one can come twice.
    for (int left = GetRandomIndex(monster.equipProbability_Num); left > 0; --left) {
        const std::string& key = monster.equipNames.at(GetRandomIndex(monster.equipProbability_Name));
        // A key without a config yields null, and that drop is lost rather than drawn again.
        if (const EquipPtr equip = GetNewEquip(key, DrawDropRarity(monster, key)))
            items.push_back({ItemType::equip, equip});
    }
    for (BagItemData& shards : DrawShards(monster, merge)) items.push_back(std::move(shards));
    return items;
}

BagItemData EquipCtrl::GetRandomEquip_Mythuic() const {
    return {ItemType::equip, GetNewEquip(PickAny(mythicEquips)->spriteName, EquipRarity::mythic)};
}

BagItemData EquipCtrl::GetRandomGem() const {
    std::vector<GemData> candidates;
    // All gems go into one pool, so a type with more gems is drawn more often.
    for (const auto& [type, gems] : allGems) candidates.insert(candidates.end(), gems.begin(), gems.end());
    return {ItemType::gem, CopyGemData(PickAny(candidates))};
}

GemData EquipCtrl::GetRandomGem_Level(int position) const {
    std::vector<GemData> candidates;
    // One gem per type makes the types equally likely. The position counts from 0 in load order,
    // and at() throws if a type has fewer gems.
    for (const auto& [type, gems] : allGems) candidates.push_back(gems.at(position));
    return CopyGemData(PickAny(candidates));
}

std::vector<std::string> EquipCtrl::GetLevelAllEquipName_HadMythicAll(int bigLevel) const {
    std::vector<std::string> keys;
    for (const MonsterConfig& monster : MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(bigLevel))
        AppendNew(keys, monster.equipNames);
    return keys;
}

std::vector<const EquipConfig*> EquipCtrl::GetEquip_RoleLevel(int bigLevel) const {
    const MapBand band = BandAround(bigLevel);
    std::vector<std::string> keys;
    for (int map = band.first; map <= band.last; ++map) AppendNew(keys, GetLevelAllEquipName_HadMythicAll(map));
    std::vector<const EquipConfig*> configs;
    for (const std::string& key : keys) configs.push_back(GetTargetEquipConfig(key));
    return configs;
}

std::vector<EquipCtrl::EquipBase_NameAndEquipRarity> EquipCtrl::GetLevelAllEquipName_HadMythic_Boss(
    int bigLevel) const {
    std::vector<EquipBase_NameAndEquipRarity> drops;
    for (const MonsterConfig& monster : MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(bigLevel)) {
        if (monster.monsterType == MonsterType::normal) continue;
        for (const std::string& key : monster.equipNames) {
            const EquipConfig& config = allEquips_Name.at(key);
            // A small boss counts as epic whatever the config says. Other bosses take the last
            // rarity of the config, so that list must not be empty.
            const EquipRarity rarity =
                monster.monsterType == MonsterType::smallBoss ? EquipRarity::epic : config.equipRarities.back();
            const auto known = std::ranges::find(drops, key, &EquipBase_NameAndEquipRarity::equipName);
            if (known == drops.end()) {
                drops.push_back({config.useLevel, key, rarity});
            } else {
                // Several bosses can share a key. It stays one entry, with the highest rarity
                // among them.
                known->equipRarity = std::max(known->equipRarity, rarity);
            }
        }
    }
    return drops;
}
