#pragma once

#include <any>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/rewards/BagItemData.h"

// Run when the player collects a reward.
using RewardCallBack = Handler<const std::any&>;

// For the two plain reward panels.
struct RewardAndCallBack {
    std::vector<BagItemData> bagItemDatas;
    RewardCallBack callBack;
};

// For the panels that pay the offline and the quick-battle reward.
struct BigFightReward {
    // The equipment that was broken down because the bag had no room for it.
    int lessEquipCount = 0;
    std::vector<BagItemData> bagItemDatas;
    RewardCallBack callBack;
};

// For the equipment detail panel: what to show, and where it was opened from.
struct ShowEquipUI {
    RoleType roleType{};
    // The equipment is worn.
    bool isEuqip = false;
    EquipPartType equipPartType{};
    bool isBag = false;
    int bagIndex = 0;
    // Opened from a line of the fight log.
    bool islogText = false;
    // The panel offers to give it to an artifact, or to take it back.
    bool isArtifact_Add = false;
    bool isArtifact_Remove = false;
    Handler<> clickCallBack;
    EquipPtr equipData;
};
