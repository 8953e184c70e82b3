#pragma once

#include "framework/core/BaseEvent.h"
#include "framework/core/GI.h"
#include "game/data/saves/DataManager.h"

// Short names for what the model's own source files use on nearly every line.
namespace ModelAccess {

inline PlayerData& Player() {
    return DataManager::Instance().GetCurPlayer();
}

inline LocalData& Local() {
    return DataManager::Instance().GetLocalData();
}

inline bool AdBonusRuns(GameTimeType bonus) {
    return Local().typeADBuffTimeList.at(ToIndex(bonus)) > 0;
}

template <class Event>
void Post(Event event) {
    GI::EventCtrl().PostEvent(std::move(event));
}

}  // namespace ModelAccess
