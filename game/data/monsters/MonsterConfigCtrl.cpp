/*
 * Reads the monster, map and boss tables into vectors once and answers lookups by position in
 * them. The constructor runs the loaders. For monsters, ReadMonster turns a row into a record, and
 * Chances turns its weights into running sums through GetConfigFloatList. Because a lookup goes by
 * position, the order of the rows decides which map, stage or boss a row belongs to. A bad row is
 * reported through its own Fail, which can name the place in the table.
 */
#include "game/data/monsters/MonsterConfigCtrl.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/data/Numbers.h"
#include "game/data/ConfigTable.h"

namespace {

// The table gives the refresh time in minutes and the game keeps seconds: a cd of 5 becomes a
// refreshTime of 300.
constexpr int kSecondsPerMinute = 60;

// A cell cannot be empty, so 0 stands for no skill.
std::vector<int> SkillIds(const TableRow& row, const std::string& title) {
    std::vector<int> ids = row.Ints(title);
    // A cell holding just 0 becomes an empty list, and a 0 standing among real ids is dropped as
    // well.
    std::erase(ids, 0);
    return ids;
}

std::vector<float> Chances(const TableRow& row, const std::string& title) {
    try {
        return MonsterConfigCtrl::GetConfigFloatList(row.Strings(title));
    } catch (const std::invalid_argument&) {
        // The parser knows neither the row nor the column, so its exception is replaced here by
        // one that does. Fail is relied on not to return, as no value follows it.
        row.Fail("the weights in column " + title + " are not whole numbers");
    }
}

MonsterConfig ReadMonster(const TableRow& row) {
    // Designated initializers must follow the order in which MonsterConfig declares its fields, so
    // a new column goes in at the place of its field.
    return {
        .bigLevel = row.Int("bigLevel"),
        .smallLevel = row.Int("smallLevel"),
        .name = row.String("name"),
        .skeletonName = row.String("spineName"),
        .spinSkinName = row.String("spinSkinName"),
        .monsterType = row.Enum<MonsterType>("monsterType"),
        .refreshTime = row.Int("cd") * kSecondsPerMinute,
        .damageType = row.Enum<DamageType>("attacktype"),
        .monsterLevel = row.Int("monsterLevel"),
        .hp = row.Int("hp"),
        .attack = row.Int("attack"),
        .attackSpeed = row.Float("attackSpeed"),
        .gemProbability = row.Float("gemProbability"),
        .gemLevel = row.Int("gemlevel"),
        .equipProbability_Num = Chances(row, "equipProbability_Num"),
        .equipNames = row.Strings("equipNames"),
        .equipProbability_Name = Chances(row, "equipProbability_Name"),
        .equipProbability_Quality_NoMythic = Chances(row, "equipProbability_Quality"),
        .equipProbability_Quality_HadMythic = Chances(row, "equipProbability_Quality2"),
        .skillDebris = SkillIds(row, "skillDebris"),
        .coin = row.Int("coin"),
        .exp = row.Int("exp"),
        .skills = SkillIds(row, "skill"),
    };
}

}  // namespace

const MonsterConfigCtrl& MonsterConfigCtrl::Instance() {
    static const MonsterConfigCtrl instance;
    return instance;
}

// Each loader fills its own vector from its own table and uses nothing that another has loaded, so
// their order does not matter.
MonsterConfigCtrl::MonsterConfigCtrl() {
    LoadMonsterConfig();
    LoadScoreConfig();
    LoadBosssItems();
    LoadLevelMapData();
    LoadMazeBossDdropOuts();
    LoadLevelOutline();
}

const MonsterConfig* MonsterConfigCtrl::GetNewMonsterConfig(int bigLevel, int smallLevel) const {
    // Both ranges are tested before indexing, because GetLevelMonsterConfigs throws for a map
    // outside the table while this method promises null.
    if (bigLevel >= 1 && bigLevel <= GetMaxMonsterLevel()) {
        const std::vector<MonsterConfig>& stages = GetLevelMonsterConfigs(bigLevel);
        if (smallLevel >= 1 && smallLevel <= std::ssize(stages)) return &stages[smallLevel - 1];
    }
    Console::Error(fmt::format("not found level{0}_{1}", bigLevel, smallLevel));
    return nullptr;
}

bool MonsterConfigCtrl::IsBigBoss(int bigLevel, int smallLevel) const {
    // Unlike GetNewMonsterConfig, this throws std::out_of_range for an unknown position. A level
    // of 0 becomes index -1, which turns into a huge unsigned number and is refused by at().
    return GetLevelMonsterConfigs(bigLevel).at(smallLevel - 1).monsterType == MonsterType::bigBoss;
}

std::vector<float> MonsterConfigCtrl::GetConfigFloatList(const std::vector<std::string>& cells) {
    std::vector<float> sums;
    // The total is 64 bits wide so that large int weights cannot overflow it.
    std::int64_t total = 0;
    for (const std::string& cell : cells) {
        total += Numbers::Parse<int>(cell);
        sums.push_back(static_cast<float>(total));
    }
    for (float& sum : sums) sum /= static_cast<float>(total);
    return sums;
}

void MonsterConfigCtrl::LoadMonsterConfig() {
    for (const TableRow& row : ConfigTable::Read(monsterConfigKey)) {
        MonsterConfig monster = ReadMonster(row);
        // Maps must first appear in rising order without gaps. With three maps loaded, a row for
        // map 1 to 4 is accepted, where 4 opens a new map, and a row for map 5 fails.
        if (monster.bigLevel < 1 || monster.bigLevel > GetMaxMonsterLevel() + 1) row.Fail("the map is out of order");
        if (monster.bigLevel > GetMaxMonsterLevel()) monsterConfigs.emplace_back();
        monsterConfigs[monster.bigLevel - 1].push_back(std::move(monster));
    }
}

void MonsterConfigCtrl::LoadScoreConfig() {
    levelScoreConfigs = ConfigTable::ReadIntColumn(levelScoreConfigKey, "score");
}

void MonsterConfigCtrl::LoadBosssItems() {
    for (const TableRow& row : ConfigTable::Read(bosssItemsKey))
        bosssLevels.push_back({row.Int("coin"), row.Int("diamond"), row.Int("intensify")});
}

void MonsterConfigCtrl::LoadLevelMapData() {
    for (const TableRow& row : ConfigTable::Read(monsterLevelMapKey)) {
        // A cell cannot hold a comma, so the table writes '+' for it.
        std::string description = row.String("sceneDescribe_en");
        // Each plus sign is replaced, so a description cannot show a real one.
        std::ranges::replace(description, '+', ',');
        // The size before the push is the row's own index, counted from 0.
        monsterMapDatas.push_back({static_cast<int>(monsterMapDatas.size()), row.String("levelName_en"), description,
                                   row.Int("mapIndex"), row.Strings("equips")});
    }
}

void MonsterConfigCtrl::LoadMazeBossDdropOuts() {
    for (const TableRow& row : ConfigTable::Read(bossDropOutConfigKey)) {
        mazeBossDdropOuts.push_back({static_cast<int>(mazeBossDdropOuts.size()), row.Ints("skillDebris"),
                                     row.Int("intensify"), row.Int("coin")});
    }
}

void MonsterConfigCtrl::LoadLevelOutline() {
    // GetPassLevelTime subtracts 1 from the map number, so the first row has to be map 1.
    // GetLevelScore, in contrast, takes an index from 0 as it is.
    passLevelSecond = ConfigTable::ReadIntColumn(levelOutlineKey, "second");
}
