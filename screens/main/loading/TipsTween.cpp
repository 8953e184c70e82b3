/*
 * Cycles a label through textList from a random start. OnFrame adds the time first, and MoveNext
 * sets it back to 0, so a tap in the very frame where the time runs out skips no tip.
 */
#include "screens/main/loading/TipsTween.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TipsTween, Component, textList, waitTime)

void TipsTween::OnCreate() {
    showText = GetNode()->Get<Label>();
    index = static_cast<std::size_t>(Random::Cosmetic().Range(0, static_cast<int>(textList.size())));
    ShowTip();
}

void TipsTween::OnFrame() {
    curTime += Clock::Delta();
    if (Pointer::PressedThisFrame()) MoveNext();
    StartShowText();
}

void TipsTween::StartShowText() {
    if (curTime >= waitTime) MoveNext();
}

void TipsTween::MoveNext() {
    // With three tips, index 2 becomes 3 and wraps to 0.
    if (++index >= textList.size()) index = 0;
    curTime = 0;
    ShowTip();
}

void TipsTween::ShowTip() {
    showText->text = "Tips: " + textList.at(index);
}
