#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/equipment/EquipData.h"
#include "game/data/saves/Nullable.h"

// One hero as saved. While the game runs, RoleUseData is the truth.
struct RoleSaveData {
    int lv = 0;
    int exp = 0;
    int useSkinIndex = 0;
    // By slot: what is worn there, and the slot's strengthening level.
    SavedList<std::optional<EquipSaveData>> part_Equip;
    SavedList<int> part_Level;
    // In the order of the hero's skill list.
    SavedList<int> skillLevels;
};

// The player's progress: PlayerData.json, and the copy that the server keeps. Flags are 1 and 0. Once DataManager has
// filled it in, every list has the length given here.
struct PlayerData {
    // The game time of the first start.
    Nullable<std::string> firstTime;
    // Seconds played.
    int onlineTime = 0;
    // 6 flags: the online-time records already uploaded.
    SavedList<int> onlineLoad;
    std::string curGameTime;
    int coin = 0;
    // Forge stones.
    int intensify = 0;
    int diamond = 0;
    int tickets = 0;
    int allSignCount = 0;
    // The days of the current sign-in cycle, oldest first.
    SavedList<std::string> signDates = std::vector<std::string>{};
    // 3 flags: the cycle's milestone rewards already claimed.
    SavedList<int> hadSignReward2StatuList;
    // The map's big boss was lost and not yet beaten.
    int isBossFail = 0;
    // The stage and the map, from 1. The map is 37 once all are won.
    int curChallengeSmallLevel = 1;
    int curChallengeBigLevel = 1;
    int isPasssAllLevel = 0;
    // The map whose opening animation was last shown.
    int curSceneStartTween = 0;
    // 5 flags by hero: owned.
    SavedList<int> hadNewRoleTween;
    SavedList<GemData> gemDatas;
    // 5 by hero. Like the two equipment lists, it is brought up to date only for a save or an upload.
    SavedList<RoleSaveData> roleSaveDatas;
    // Shards by skill id, 1 to 25.
    Nullable<std::map<int, int>> skillDebris;
    SavedList<std::optional<EquipSaveData>> bagSaveEquips;
    SavedList<std::optional<EquipSaveData>> artifactSaveEquips;
    // Cards ever drawn.
    int hadCardCount = 0;
    int buyBagCount = 0;
    // Adverts ever watched, and those not yet spent on cloaks.
    int succADCount = 0;
    int curADCount = 0;
    // 5 each, by hero.
    SavedList<int> roleCloaks;
    SavedList<int> roleArtifactLevel;
    SavedList<int> roleArtifactexp;
};
