/*
 * Counts the seconds played and passes each whole one on. Nothing is counted until StartGameTime;
 * after that OnFrame gathers fractions, and AddGameTime moves the saved time, uploads online-time
 * records, renews the shop's countdown and tells the listeners. Listeners are given values read
 * from the saved local data, so that data is changed before they are called.
 */
#include "game/data/clock/GameTimeCtrl.h"

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"
#include "game/data/GameEvents.h"
#include "game/data/SceneNames.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveRules.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(GameTimeCtrl, BaseComponent)

namespace {

struct OnlineMark {
    int seconds;
    const char* record;
};

// A row's position is also its index in the player's saved onlineLoad flags, so reordering the
// rows would mix up which records have been uploaded.
constexpr std::array<OnlineMark, SaveRules::kOnlineMarks> kOnlineMarks{{
    {60, "online1min"},
    {120, "online2min"},
    {300, "online5min"},
    {600, "online10min"},
    {1800, "online30min"},
    {3600, "online60min"},
}};

int SecondsLeft(GameTimeType type) {
    const LocalData& local = DataManager::Instance().localData;
    // The types up to speed use their index as the position in the saved list, so the enum's order
    // matters.
    if (type <= GameTimeType::speed) return local.typeADBuffTimeList.at(ToIndex(type));
    return type == GameTimeType::shop ? local.shopItemNextTime : 0;
}

// A time scale that someone else chose is left alone.
void ApplySpeedBonus(bool running) {
    if (running && Clock::TimeScale() == 1) Clock::SetTimeScale(StaticData::gameMoreSpeed);
    if (!running && Clock::TimeScale() == StaticData::gameMoreSpeed) Clock::SetTimeScale(1);
}

}  // namespace

void GameTimeCtrl::OnStart() {
    if (IsInstance()) GameModel::Instance().useTimeCtrl = this;
}

void GameTimeCtrl::OnFrame() {
    if (!isStart) return;
    // Dividing takes the speed bonus out again: at 1.8, a delta of 0.036 counts as 0.02.
    startTime += Clock::Delta() / GetCurTimeScale();
    if (startTime < 1) return;
    // The remainder is kept, so 1.02 leaves 0.02. A frame counts one second at most: 2.5 leaves
    // 1.5 for the following frames.
    startTime -= 1;
    AddGameTime(1);
}

float GameTimeCtrl::GetCurTimeScale() const {
    return SecondsLeft(GameTimeType::speed) > 0 ? StaticData::gameMoreSpeed : 1;
}

void GameTimeCtrl::StartGameTime() {
    isStart = true;
    AddGameTime(0);
}

void GameTimeCtrl::AddGameTime(int seconds) {
    DataManager& data = DataManager::Instance();
    GameModel::Instance().SetStartTime(data.lastTime.AddSeconds(seconds));
    if (!SceneNames::IsLoading()) {
        ++data.playerData.onlineTime;
        data.GameTimeMove(seconds);
        NeedUpload();
    }
    // A renewal that fell due while the game was closed waits for the scene that has the shop.
    if (int& shopTime = data.localData.shopItemNextTime; shopTime < 0 && !SceneNames::IsLoading()) {
        constexpr int period = StaticData::shopItemNextTime;
        // Drops whole missed periods and keeps the rhythm: with 1800, both -100 and -3700 give
        // 1700, and -1800 gives 0. The period is added because % keeps the sign of a negative
        // number.
        shopTime = (shopTime % period + period) % period;
        PostEvent(ShopUpdateEvent{});
    }
    InvokeAllType();
}

void GameTimeCtrl::NeedUpload() {
    PlayerData& player = DataManager::Instance().playerData;
    for (std::size_t i = 0; i < kOnlineMarks.size(); ++i) {
        // At 130 seconds with no flag set, the first two records go up in the same call.
        if (player.onlineTime < kOnlineMarks[i].seconds || player.onlineLoad.at(i) != 0) continue;
        player.onlineLoad[i] = 1;
        GameModel::Instance().NormalUpload(kOnlineMarks[i].record);
    }
}

void GameTimeCtrl::AddCallBack(GameTimeType type, Handler<int> listener) {
    if (type == GameTimeType::none) return;
    if (!ListenersOf(type)) typeTimerDic.emplace_back(type, Signal<int>{});
    ListenersOf(type)->Add(std::move(listener));
    // Calls the type's earlier listeners again as well.
    InvokeType(type);
}

void GameTimeCtrl::InvokeType(GameTimeType type) {
    const int value = SecondsLeft(type);
    if (type == GameTimeType::speed) ApplySpeedBonus(value > 0);
    if (const Signal<int>* listeners = ListenersOf(type)) (*listeners)(value);
}

// Visits registered types only, so the speed bonus sets the time scale from here once someone
// listens for it.
void GameTimeCtrl::InvokeAllType() {
    // By index, because a listener may register another type.
    for (std::size_t i = 0; i < typeTimerDic.size(); ++i) InvokeType(typeTimerDic[i].first);
}

Signal<int>* GameTimeCtrl::ListenersOf(GameTimeType type) {
    for (auto& [registered, listeners] : typeTimerDic) {
        if (registered == type) return &listeners;
    }
    return nullptr;
}
