#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"

// What the test player reads to make up his mind. He changes nothing but by tapping.
namespace player {

inline const GameModel& Model() {
    return GameModel::Instance();
}

inline const PlayerData& Save() {
    return ModelAccess::Player();
}

inline const LocalData& Local() {
    return ModelAccess::Local();
}

inline const RoleUseData& Hero(RoleType hero) {
    return *Model().roleSaveDataDic().at(hero);
}

// The map that the party is on; one more than the last when all have fallen.
inline int Map() {
    return Save().curChallengeBigLevel;
}

inline int BagRoom() {
    return Model().GetMaxBagCount() - static_cast<int>(Model().playerBagEquips().size());
}

inline std::vector<RoleType> Party() {
    std::vector<RoleType> party;
    for (const RoleType hero : kRoleTypes) {
        if (Model().CheckRoleIsUnlock(hero)) party.push_back(hero);
    }
    return party;
}

// Of all skills together.
inline int ShardsHeld() {
    int shards = 0;
    for (const auto& [skill, count] : Save().skillDebris) shards += count;
    return shards;
}

}  // namespace player
