/*
 * Runs the countdown of one advert card. Open shows the card, OnFrame counts down while it is
 * visible, and both buttons end in Close, which tells the listeners of `onClosed`.
 */
#include "standins/adverts/HouseAdvert.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(HouseAdvert, Component, card, countdown, progress, statusText, closeBtn, doneBtn, doneText)

void HouseAdvert::OnCreate() {
    closeBtn->onClick.Add(this, &HouseAdvert::Close);
    doneBtn->onClick.Add(this, &HouseAdvert::Close);
}

void HouseAdvert::Open(bool forReward) {
    rewarded = forReward;
    doneText->text = rewarded ? "Collect reward" : "Continue";
    ShowCountdown();
    card->SetActive(true);
}

void HouseAdvert::OnFrame() {
    if (!card->ActiveSelf() || WatchedToEnd()) return;
    secondsLeft -= Clock::RealDelta();
    ShowCountdown();
}

void HouseAdvert::ShowCountdown() {
    // Rounding up keeps the number at 1 or more until the time is over: 4.2 seconds show as 5 and
    // 0.3 as 1.
    const int wholeSeconds = static_cast<int>(std::ceil(secondsLeft));
    statusText->text = fmt::format("{} in {} s", rewarded ? "Reward" : "Ends", wholeSeconds);
    progress->fillAmount = 1 - secondsLeft / kSeconds;
    countdown->SetActive(!WatchedToEnd());
    doneBtn->GetNode()->SetActive(WatchedToEnd());
}

void HouseAdvert::Close() {
    // Hiding the card also stops the countdown in OnFrame, so WatchedToEnd keeps its answer for
    // the listeners called next.
    card->SetActive(false);
    onClosed();
}
