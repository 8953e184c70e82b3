#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Pointer.h"
#include "tests/engine/DrawnTwice.h"
#include "tests/harness/Game.h"
#include "tests/harness/Guide.h"
#include "tests/journeys/fight/Fights.h"

// Each frame of the real game is drawn as the window draws it, in part and on several threads, and whole on one
// thread, and the two must be the same picture, byte for byte: through page slides, fades, pop-ins, tweens, scrolling
// lists, the fight's marching background and its numbers.
namespace {

using namespace test;

testing::AssertionResult Watch(DrawnTwice& drawing, float seconds) {
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
        RunFrames();
        if (testing::AssertionResult same = drawing.Draw(); !same) return same;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TapAndWatch(DrawnTwice& drawing, std::string_view node, float seconds = 1) {
    Tap(node);
    return Watch(drawing, seconds);
}

// A drag of the finger from one place to another over a third of a second, and what follows it.
testing::AssertionResult DragAndWatch(DrawnTwice& drawing, Vec2 from, Vec2 to) {
    constexpr int kSteps = 20;
    Pointer::Press(from);
    for (int step = 1; step <= kSteps; ++step) {
        Pointer::Move(from + (to - from) * (static_cast<float>(step) / kSteps));
        RunFrames();
        if (testing::AssertionResult same = drawing.Draw(); !same) return same;
    }
    Pointer::Release(to);
    return Watch(drawing, 1.5f);
}

TEST(ExactDrawing, AFirstStartWithTheGuidesHandAndTheHeroBreathing) {
    Game game;
    game.Start();
    DrawnTwice drawing(515);
    ASSERT_TRUE(Watch(drawing, 3));
    for (int step = 0; step < 4 && FollowGuideHand(); ++step) ASSERT_TRUE(Watch(drawing, 1));
    EXPECT_LT(drawing.DrawnShare(), 0.5);
}

TEST(ExactDrawing, AFightWithItsMarchAndNumbersAndTheSignInPanelOverIt) {
    Game game;
    game.Start(MidPlayer, fights::At(12, 1));
    DrawnTwice drawing(540);
    ASSERT_TRUE(Watch(drawing, 8));
    ASSERT_TRUE(TapAndWatch(drawing, "signBtn", 2));
    ASSERT_TRUE(TapAndWatch(drawing, "SignPanel/closeBtn"));
    EXPECT_LT(drawing.DrawnShare(), 0.8);
}

TEST(ExactDrawing, PagesSlideAndListsScroll) {
    Game game;
    game.Start(LatePlayer);
    DrawnTwice drawing(1080);
    ASSERT_TRUE(Watch(drawing, 1));
    for (const char* page : {"heroBtn", "roleBtnParent/Priest", "shopBtn", "anvilBtn", "bossBtn", "fightBtn"}) {
        ASSERT_TRUE(TapAndWatch(drawing, page, 0.6f)) << page;
    }
    ASSERT_TRUE(TapAndWatch(drawing, "startPlayBtn"));
    ASSERT_TRUE(DragAndWatch(drawing, {0, -300}, {0, 300}));
    ASSERT_TRUE(DragAndWatch(drawing, {0, 400}, {0, -500}));
}

}  // namespace
