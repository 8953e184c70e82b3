#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/saves/LocalData.h"
#include "game/data/saves/PlayerData.h"
#include "game/data/saves/RoleUseData.h"

// Owns the player's saved state, which everyone reads and changes in place. It loads the two files on first use, fills
// in what they lack, merges the server's copy, applies the passing of time, and saves.
class DataManager {
public:
    static constexpr const char* playerDataKey = "PlayerData.json";
    static constexpr const char* localDataKey = "LocalData.json";

    static DataManager& Instance();
    // Loads the files. One that cannot be read is kept aside as "<name>.damaged" and replaced.
    DataManager();

    PlayerData& GetCurPlayer() { return playerData; }
    LocalData& GetLocalData() { return localData; }

    // Brings the records up to date and writes both. A failure to write throws.
    void Save();
    // These write one record as it stands.
    void SavePlayerData() const;
    void SaveLoaclData() const;
    // The up-to-date text of PlayerData.json, which is also what the server keeps.
    std::string GetPlayerJson();

    // Takes the server's copy on a device without progress of its own, or when the device has at least 500 diamonds
    // more than the server knows of. An empty or unreadable copy changes nothing.
    void GetWebData(std::string_view content);
    void HelpIsOver();

    // Applies a new game time, with the daily reset. Gives the seconds since the last one, which count from map 3 on.
    int SetCurTime(DateTime curTime);
    // Starts a new sign-in cycle on the day after a full one.
    void CheckSignUpdate(DateTime curTime);
    // Counts the advert bonuses down.
    void GameTimeMove(int second);

    void ReadPlayerData();
    void ReadLocalData();
    // Fills in what the records lack, and builds the bag, the artifacts' equipment and the heroes from them.
    void OninitClass();
    // Makes five new heroes.
    void OninitUsedEquipment();
    void UseDataToSaveData();
    void RoleDataDicToRoleSaveDatas();
    void RoleSaveDatasToRoleDataDic();

    PlayerData playerData;
    LocalData localData;
    // While the game runs these three are the truth, and their saved forms in playerData are stale.
    std::vector<EquipPtr> bagEquipData;
    std::vector<EquipPtr> artifactEquips;
    std::map<RoleType, std::shared_ptr<RoleUseData>> curRoleDataDic;
    // The game time last applied; the zero time while none is known.
    DateTime lastTime;

private:
    void FillInPlayerData();
    void NameGemsAfterTheTable();
    void FillInLocalData();
    void MatchFormationToOwnedHeroes();
    void ResetDay(DateTime curTime);

    bool playerDataRead = false;
    bool localDataRead = false;
};
