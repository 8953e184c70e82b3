#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "tests/harness/GameRun.h"

namespace soak {

// Works the running game at random, through the pointer, the window and the network. Whatever it finds wrong, it throws
// as std::runtime_error. Each action goes into the log, so the end of the log shows how it got there.
class Monkey {
public:
    // It hears the errors that are logged from here on.
    Monkey(test::GameRun& game, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    // One action. Afterwards no error may have been logged, no balance be negative, and a step of the novice guide
    // that lies over the screen must let itself be followed; now and then it also checks that the state can be saved,
    // loaded and drawn.
    void Act();
    // Closes whatever is open, as a player would, and visits the hero page and the fight page.
    void FindTheWayBack();

    // How often it has tapped each control, by path.
    const std::map<std::string, int>& Taps() const { return taps; }

    // How often it takes up each habit, against the others. By default it plays like a curious player.
    struct Habits {
        int tapsAControl = 640;
        int tapsInABurst = 60;
        int tapsAnywhere = 110;
        int drags = 50;
        int holds = 15;
        int rollsTheWheel = 25;
        int waits = 70;
        int waitsLong = 6;
        int pauses = 10;
        int crossesMidnight = 4;
        int leavesTheWindow = 3;
        int cutsOrMendsTheConnection = 7;
    } habits;
    bool cutsConnection = true;
    // Controls, named as in the tests, that it taps more often than the rest when it can reach them.
    std::vector<std::string> favourites;

private:
    void TapControl();
    void TapInABurst();
    void TapAnywhere();
    void Drag();
    void Hold();
    void RollWheel();
    void Wait();
    void WaitLong();
    void Pause();
    void CrossMidnight();
    void Refocus();
    void CutOrMendConnection();

    void Reach(const char* button, int page);
    // Null when no control can be reached. It prefers those that it has tapped least.
    Ref<Node> PickControl();
    // It ends with the release, so that the next press can come in the same frame.
    void Click(const Ref<Node>& control);
    Vec2 AnyPoint();
    void Check() const;
    void WatchTheGuide();

    test::GameRun& game;
    RandomGenerator random;
    Console::Sink earlierSink;
    std::string firstError;
    std::map<std::string, int> taps;
    int actions = 0;
    bool connected = true;
};

}  // namespace soak
