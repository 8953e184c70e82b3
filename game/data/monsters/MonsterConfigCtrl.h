#pragma once

#include <string>
#include <vector>

#include "game/data/monsters/MonsterConfig.h"

// The tables of monsters and maps, read on first use. A big level is a map and a small level a stage, both counted from
// 1; an index counts from 0. A lookup by position throws outside its table.
class MonsterConfigCtrl {
public:
    // The chest of one group of the boss challenge.
    struct BosssLevel {
        int coin = 0;
        int diamond = 0;
        int intensify = 0;
    };
    struct MonsterMapData {
        int index = 0;
        std::string levelName;
        std::string sceneDescribe;
        int mapIndex = 0;
        std::vector<std::string> equips;
    };
    // What one boss of the boss challenge drops.
    struct MazeBossDropOut {
        int index = 0;
        std::vector<int> skillDebris;
        int intensify = 0;
        int coin = 0;
    };

    static constexpr const char* monsterConfigKey = "BaseMonsterConfig.csv";
    static constexpr const char* levelScoreConfigKey = "LevelScore.csv";
    static constexpr const char* bosssItemsKey = "BosssItems.csv";
    static constexpr const char* monsterLevelMapKey = "monsterLevelMap.csv";
    static constexpr const char* bossDropOutConfigKey = "BossDropOutConfig.csv";
    static constexpr const char* levelOutlineKey = "LevelOutline.csv";

    static const MonsterConfigCtrl& Instance();
    // For callers that only want the tables loaded.
    void Oninit() const {}

    // The stored row. Outside the table it logs an error and gives null.
    const MonsterConfig* GetNewMonsterConfig(int bigLevel, int smallLevel) const;
    bool IsBigBoss(int bigLevel, int smallLevel) const;
    const std::vector<MonsterConfig>& GetLevelMonsterConfigs(int bigLevel) const {
        return monsterConfigs.at(bigLevel - 1);
    }
    const std::vector<std::vector<MonsterConfig>>& GetAllMonsterConfig() const { return monsterConfigs; }
    std::vector<std::vector<MonsterConfig>> CopyAllMonsterConfig() const { return monsterConfigs; }
    static MonsterConfig CopyMonsterConfig(const MonsterConfig& config) { return config; }
    template <class T>
    static std::vector<T> GetCopyList(const std::vector<T>& list) {
        return list;
    }

    int GetMaxMonsterLevel() const { return static_cast<int>(monsterConfigs.size()); }
    int GetAllBossCount() const { return GetMaxMonsterLevel(); }
    const std::vector<MonsterMapData>& GetMonsterMapData() const { return monsterMapDatas; }
    const std::vector<MazeBossDropOut>& GetMazeBossItem() const { return mazeBossDdropOuts; }
    BosssLevel GetBosssItem(int index) const { return bosssLevels.at(index); }
    // The party score suggested for a map.
    int GetLevelScore(int index) const { return levelScoreConfigs.at(index); }
    // The seconds that the offline reward reckons for clearing a map.
    int GetPassLevelTime(int bigLevel) const { return passLevelSecond.at(bigLevel - 1); }

    // Whole-number weights as running sums that end in 1.
    static std::vector<float> GetConfigFloatList(const std::vector<std::string>& cells);

    std::vector<std::vector<MonsterConfig>> monsterConfigs;
    std::vector<int> levelScoreConfigs;
    std::vector<BosssLevel> bosssLevels;
    std::vector<MonsterMapData> monsterMapDatas;
    std::vector<MazeBossDropOut> mazeBossDdropOuts;
    std::vector<int> passLevelSecond;

private:
    MonsterConfigCtrl();
    void LoadMonsterConfig();
    void LoadScoreConfig();
    void LoadBosssItems();
    void LoadLevelMapData();
    void LoadMazeBossDdropOuts();
    void LoadLevelOutline();
};
