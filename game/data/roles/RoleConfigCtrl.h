#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/rewards/BagItemData.h"
#include "game/data/roles/RoleConfig.h"

// The tables of heroes, their skins and the sign-in rewards, read on first use.
class RoleConfigCtrl {
public:
    // The skin, if any, that passing a map unlocks.
    struct LevelSkin {
        bool isUnlockSkin = false;
        int passLevel = 0;
        RoleType roleType{};
        int skinIndex = 0;
    };

    static constexpr const char* expsKey = "levelCsv.csv";
    static constexpr const char* roleConfigKey = "BaseRoleConfig.csv";
    static constexpr const char* skinUnlockKey = "SkinUnlock.csv";
    static constexpr const char* signConfig1Key = "signReward1.csv";
    static constexpr const char* signConfig2Key = "signReward2.csv";
    static constexpr const char* skinEffectsKey = "SkinEffects.csv";

    static const RoleConfigCtrl& Instance();
    // For callers that only want the tables loaded.
    void Oninit() const {}

    // The stored row, or null.
    const RoleConfig* GetNewRoleConfig(RoleType roleType) const;
    // By skin index.
    std::vector<RoleSkin> GetRoleSkins(RoleType roleType) const;
    // An unknown skin gives an empty record, which adds nothing.
    RoleSkin GetRoleSkinAdd(RoleType roleType, int skinIndex) const;
    const std::vector<LevelSkin>& GetAllSkin() const { return levelSkins; }
    // Whether the player has passed the map that unlocks it.
    bool CheckRoleSkinIsUnLock(RoleType roleType, int skinIndex) const;
    LevelSkin CheckHadGetSkin(int passLevel) const { return levelSkins.at(passLevel - 1); }
    // 0 for a skin that no map unlocks.
    int GetSkinPassLevel(RoleType roleType, int skinIndex) const;
    // The seven days of the first week, or of every later one.
    const std::vector<BagItemData>& GetSignReward(bool isFirst) const {
        return isFirst ? signReward1List : signReward2List;
    }

    std::vector<int> expList;
    std::map<RoleType, RoleConfig> roleConfigDic;
    std::vector<LevelSkin> levelSkins;
    std::vector<BagItemData> signReward1List;
    std::vector<BagItemData> signReward2List;
    std::vector<RoleSkin> roleSkinAddList;

private:
    RoleConfigCtrl();
    void LoadSkins_LevelUnlock();
    void LoadExps();
    void LoadRoleConfig();
    void LoadSkins_EffectAdd();
    static std::vector<BagItemData> LoadSignReward(const std::string& fileName);
};
