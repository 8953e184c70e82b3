/*
 * Checks when timers fire, what they carry over between frames, and what ends them. Most are made
 * by a component on a test node, one by the manager behind GI::TimerMgr(), and all advance when a
 * frame runs. Tests that compare exact times choose the frame length themselves; the others run
 * ordinary frames with duration 0, which fires once a frame.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/GI.h"
#include "tests/framework/StageTest.h"

namespace {

class TimerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        owner = Node::Create("owner")->Add<BaseComponent>();
    }
    // The engine shortens long frames, so the length comes from the time scale.
    static void RunFrameOf(float seconds) {
        constexpr float kRealSeconds = 1.0f / 64;
        // For 0.75 seconds the scale is 0.75 * 64 = 48. The frame lengths used here are exact in
        // binary, so the tests can compare floats for equality.
        Clock::SetTimeScale(seconds / kRealSeconds);
        Application::Frame(kRealSeconds);
    }

    Ref<BaseComponent> owner;
};

TEST_F(TimerTest, FiresAtMostOnceAFrameAndKeepsTheOvershoot) {
    // Marks a frame without a firing. It has to be negative, because 0 is a valid remainder.
    constexpr float kSilent = -1;
    const struct {
        float duration;
        std::vector<float> frames;
        std::vector<float> leftAtFiring;
    } cases[] = {
        {1, std::vector(8, 0.75f), {kSilent, 0.5f, 0.25f, 0, kSilent, 0.5f, 0.25f, 0}},
        {0.5f, {1.75f, 0.0625f, 0.0625f, 0.0625f, 0.0625f}, {1.25f, 0.8125f, 0.375f, kSilent, 0}},
    };
    for (const auto& c : cases) {
        std::vector<float> left;
        const TimerHandle timer = owner->StartTimer([&](ITimer& self) { left.back() = self.CurTime(); }, c.duration);
        for (const float seconds : c.frames) {
            // Assumes silence before the frame; the callback overwrites this entry if the timer
            // fires.
            left.push_back(kSilent);
            RunFrameOf(seconds);
        }
        // The callback refers to left, which ends with this pass, so the timer must be gone before
        // the next case runs frames.
        timer.Kill();
        EXPECT_EQ(left, c.leftAtFiring);
    }
}

TEST_F(TimerTest, AOneShotEndsAfterItsCallbackUnlessThatStartsItRepeating) {
    const TimerHandle plain = owner->StartOnceTimer([] {}, 0);
    // Restart inside the callback does not keep a one-shot alive, whereas Start turns it into a
    // repeating timer that fires in all three frames.
    const TimerHandle restarted = owner->StartOnceTimer([](ITimer& self) { self.Restart(); }, 0);
    const TimerHandle repeating = owner->StartOnceTimer([](ITimer& self) { self.Start(); }, 0);
    test::RunFrames(3);
    EXPECT_FALSE(plain);
    EXPECT_EQ(plain->TriggerCount(), 1);
    EXPECT_FALSE(restarted);
    EXPECT_EQ(repeating->TriggerCount(), 3);

    // Ended and empty handles both accept these calls, and Start does not bring a timer back.
    for (const TimerHandle& spent : {plain, TimerHandle{}}) {
        spent.Kill();
        spent->Start();
        EXPECT_FALSE(spent->IsRunning());
    }
}

TEST_F(TimerTest, AOneShotThatThrowsDoesNotFireAgain) {
    const TimerHandle timer = owner->StartOnceTimer([] { throw std::runtime_error("broken"); }, 0);
    test::ExpectError("broken");
    test::RunFrames(3);
    EXPECT_EQ(timer->TriggerCount(), 1);
}

TEST_F(TimerTest, PauseKeepsTheCountersAndRestartClearsThem) {
    const TimerHandle timer = owner->CreateTimer(nullptr, 1);
    // A created timer stands still until Start, so these 5 seconds are not counted, and neither
    // are the 5 during the pause. That leaves 1.5 + 0.25 = 1.75 in total: one firing and 0.75
    // towards the next.
    RunFrameOf(5);
    timer->Start();
    RunFrameOf(1.5f);
    timer->Pause();
    RunFrameOf(5);
    timer->Continue();
    RunFrameOf(0.25f);
    EXPECT_EQ(std::tuple(timer->CurTime(), timer->AllTime(), timer->TriggerCount()), std::tuple(0.75f, 1.75f, 1));
    timer->Restart();
    EXPECT_EQ(std::tuple(timer->CurTime(), timer->AllTime(), timer->TriggerCount()), std::tuple(0.0f, 0.0f, 0));
}

TEST_F(TimerTest, OneFromTheManagerEndsWithItsCallbacksOwner) {
    // At 100 seconds it cannot expire within two frames, so its end comes from the owner's
    // destruction.
    const TimerHandle timer = GI::TimerMgr().StartTimer({owner, [](ITimer&) {}}, 100);
    owner->GetNode()->Destroy();
    test::RunFrames(2);
    EXPECT_FALSE(timer);
}

}  // namespace
