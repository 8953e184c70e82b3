#pragma once

#include <utility>
#include <vector>

#include "framework/core/SceneSingleton.h"
#include "game/data/GameEnums.h"

// The game clock: the server's time, moved on by the real seconds played. Each second it applies the time to the saved
// state and tells its listeners. It never reads the device's clock.
class GameTimeCtrl : public SceneSingleton<GameTimeCtrl> {
public:
    // The listener hears, at once and then every second, the seconds left of a bonus or until the shop renews itself.
    void AddCallBack(GameTimeType type, Handler<int> listener);
    // Tells a type's listeners its current value. For the speed bonus it also sets the time scale.
    void InvokeType(GameTimeType type);
    void InvokeAllType();

    void StartGameTime();
    void AddGameTime(int seconds);
    // Uploads each online-time record that has fallen due, once in a player's life.
    void NeedUpload();
    float GetCurTimeScale() const;

    // False until the server's time has arrived.
    bool isStart = false;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    Signal<int>* ListenersOf(GameTimeType type);

    // In the order of first registration.
    std::vector<std::pair<GameTimeType, Signal<int>>> typeTimerDic;
    // The part of a second counted so far.
    float startTime = 0;
};
