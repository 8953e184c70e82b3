/*
 * Checks tweens and coroutine routines against the clock that the test helpers advance. Each test
 * starts some motion, runs a number of seconds or frames, and compares positions, callback counts
 * or a log of letters with values worked out by hand. Several tests also end the motion early,
 * through a kill, a destroyed owner, a stop or an exception, to see what still runs.
 */
#include "engine/core/Clock.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "tests/support/Test.h"

namespace {

Routine Count(std::string* log, char letter, int times) {
    for (int i = 0; i < times; ++i) {
        *log += letter;
        co_await NextFrame{};
    }
}

Routine Nest(std::string* log) {
    co_await Count(log, 'a', 2);
    co_await WaitSeconds{1};
    *log += 'z';
}

Routine StopItself(Routine* self, std::string* log) {
    // This wait comes first because Start runs the body up to it before the caller's variable, to
    // which self points, has been initialized.
    co_await NextFrame{};
    // Stopping does not cut the running body short, even once the handle is dropped: it goes on to
    // its next wait and is never resumed from there.
    self->Stop();
    *self = {};
    *log += "still here";
    co_await NextFrame{};
    *log += " too long";
}

Routine Throw() {
    co_await NextFrame{};
    throw std::runtime_error("from a routine");
}

}  // namespace

TEST(Tween, FollowsTheScaledClockWithOutQuadByDefault) {
    const auto node = Node::Create("node");
    int completed = 0;
    Clock::SetTimeScale(2);
    Tweens::LocalMoveX(node, 100, 2).OnComplete(node, [&] { ++completed; });
    test::RunSeconds(0.5f);
    // Half a second at double speed is 1 of the tween's 2 seconds, and OutQuad at one half is 1 -
    // 0.5 * 0.5 = 0.75, hence 75.
    EXPECT_NEAR(node->LocalPosition().x, 75, 0.01f);
    test::RunSeconds(1);
    EXPECT_EQ(node->LocalPosition().x, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, NeverCompletesWhenKilledOrWithoutItsTargetOrInsideItsOwnStart) {
    const auto node = Node::Create("node");
    const auto mortal = Node::Create("mortal");
    std::string completed;
    Tweens::Scale(node, 2, 0.1f).OnComplete(node, [&] { completed += "killed "; }).Kill();
    Tweens::Scale(mortal, 2, 0.1f).OnComplete(node, [&] { completed += "orphan "; });
    Tweens::Rotate(node, 90, 0).OnComplete(node, [&] { completed += "instant"; });
    mortal->Destroy();
    // Even a tween of no duration does not call back inside the call that starts it; it completes
    // once time runs.
    EXPECT_EQ(completed, "");
    test::RunSeconds(1);
    EXPECT_EQ(completed, "instant");
    EXPECT_EQ(node->scale.x, 1);
    EXPECT_EQ(node->rotation, 90);
}

TEST(Tween, ASequenceStartsEachPartWhereTheLastEndedAndRepeatsItsCallbacks) {
    const auto node = Node::Create("node");
    int calls = 0;
    const Tween sequence = Tweens::NewSequence(node)
                               .Append(Tweens::LocalMoveX(node, 10, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(node, 3, 0.5f).SetLoops(2, LoopType::Yoyo))
                               .AppendInterval(1)
                               .Append(Tweens::LocalMoveX(node, 30, 1).SetEase(Ease::Linear))
                               .AppendCallback({node, [&] { ++calls; }})
                               .SetLoops(2);
    // The times are steps from one check to the next, so they fall at 0.5, 1.5, 2.5, 3.5 and 6.5
    // seconds. One pass lasts 3 seconds: move and scale together, a pause, then the second move.
    // At 2.5 that move is halfway from 10 to 30, so x is 20; at 3.5 the second pass is half a
    // second in.
    const struct {
        float after, x, scale;
        int calls;
    } moments[] = {{0.5f, 5, 3, 0}, {1, 10, 1, 0}, {1, 20, 1, 0}, {1, 5, 3, 1}, {3, 30, 1, 2}};
    for (const auto& moment : moments) {
        test::RunSeconds(moment.after);
        EXPECT_NEAR(node->LocalPosition().x, moment.x, 0.01f);
        EXPECT_NEAR(node->scale.x, moment.scale, 0.01f);
        EXPECT_EQ(calls, moment.calls);
    }
    EXPECT_FALSE(sequence.Active());
}

TEST(Tween, FreeingWhatACallbackHoldsMayStartOtherTweens) {
    constexpr int kEnoughToMoveTheList = 100;
    int completed = 0;
    const auto startMany = [&](void*) {
        for (int i = 0; i < kEnoughToMoveTheList; ++i) Tweens::After(0, {Owner::Forever(), [&] { ++completed; }});
    };
    // A shared_ptr runs its deleter even for a null pointer, so freeing this callback starts the
    // hundred tweens.
    Tweens::After(0, {Owner::Forever(), [held = std::shared_ptr<void>(nullptr, startMany)] {}});
    test::RunFrames(2);
    EXPECT_EQ(completed, kEnoughToMoveTheList);
}

TEST(Tween, ALoopPathPassesItsPointsAndComesHome) {
    const auto node = Node::Create("node");
    Tweens::LocalLoopPath(node, {{100, 0}, {100, 100}, {0, 100}}, 2).SetEase(Ease::Linear);
    test::RunSeconds(1);
    // The path is a square that begins and ends at the node's own position, so half the time leads
    // to the opposite corner.
    EXPECT_LT((node->LocalPosition() - Vec2{100, 100}).Length(), 1);
    test::RunSeconds(1.1f);
    EXPECT_EQ(node->LocalPosition(), Vec2{});
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndAwaitsOthers) {
    std::string log;
    const Routine routine = Nest(&log).Start(Owner::Forever());
    EXPECT_EQ(log, "a");
    // The one-second wait begins only after Count's two frames, so it is still running here and
    // over 0.1 seconds later.
    test::RunSeconds(1);
    EXPECT_EQ(log, "aa");
    test::RunSeconds(0.1f);
    EXPECT_EQ(log, "aaz");
    EXPECT_FALSE(routine.Running());
}

TEST(Routine, EndsWithItsOwnerItsOwnStopOrAnException) {
    test::ExpectError("from a routine");
    std::string orphan;
    std::string stopped;
    const auto owner = Node::Create("owner");
    Count(&orphan, 'o', 100).Start(owner);
    owner->Destroy();
    Routine self = StopItself(&self, &stopped).Start(Owner::Forever());
    Throw().Start(Owner::Forever());
    test::RunFrames(5);
    // One letter is written at the start and one more in the next frame, since the owner's
    // destruction waits for the end of that frame.
    EXPECT_EQ(orphan, "oo");
    EXPECT_EQ(stopped, "still here");
}
