#pragma once

#include "engine/core/Signal.h"

// A countdown driven by frame time, so it speeds up with the game.
class TimeOutCheck {
public:
    // It does not run until Start.
    TimeOutCheck& Init(float total, Action action, bool onlyOnce);
    void Update(float seconds);

    void Start(bool restart);
    void Stop();
    void Pause() { run = false; }

private:
    float totalTime = 0;
    float curTick = 0;
    bool run = false;
    Action acTimeOut;
    bool once = false;
};
