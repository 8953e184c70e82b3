/*
 * Adds up frame time and calls an action when the total is reached, once or repeatedly.
 */
#include "game/net/TimeOutCheck.h"

TimeOutCheck& TimeOutCheck::Init(float total, Action action, bool onlyOnce) {
    totalTime = total;
    acTimeOut = std::move(action);
    once = onlyOnce;
    Stop();
    return *this;
}

void TimeOutCheck::Update(float seconds) {
    if (!run) return;
    curTick += seconds;
    if (curTick < totalTime) return;
    if (acTimeOut) acTimeOut();
    // Set after the action has run, so the action cannot restart a one-shot timer itself.
    run = !once;
    curTick = 0;
}

void TimeOutCheck::Start(bool restart) {
    run = true;
    if (restart) curTick = 0;
}

void TimeOutCheck::Stop() {
    run = false;
    curTick = 0;
}
