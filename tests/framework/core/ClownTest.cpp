/*
 * Checks how timed actions, and sequences built from them, run, finish and get killed. Test
 * actions and callbacks write a word into the trace and the clock's time into times, so a test
 * lets simulated time pass and then compares order and start times. The controller behind
 * GI::ClownCtrl() has to be empty again once the actions have ended or been killed.
 */
#include "engine/core/Clock.h"
#include "framework/core/ClownController.h"
#include "framework/core/ClownSequence.h"
#include "framework/core/GI.h"
#include "tests/framework/StageTest.h"

namespace {

using namespace Corvane;
using testing::ElementsAre;

struct Act : Clown {
    Act(float seconds, Handler<> act, Handler<> killed)
        : Clown(seconds), act(std::move(act)), killed(std::move(killed)) {}
    void Excute() override { act(); }
    void OnKill() override { killed(); }

    Handler<> act;
    Handler<> killed;
};

class ClownTest : public StageTest {
protected:
    // Pushes to both vectors in one call, so times[i] is the moment at which trace[i] was noted.
    Handler<> Noting(const std::string& word) {
        return {Owner::Forever(), [this, word] {
                    trace.push_back(word);
                    times.push_back(Clock::Time());
                }};
    }
    ObjectPtr<Act> MakeAct(const std::string& word, float seconds) {
        return BaseObject::Make<Act>(seconds, Noting(word), Noting(word + " killed"));
    }

    std::vector<double> times;
};

TEST_F(ClownTest, ASequenceStartsEachActionAtItsTimeAndIsThenDestroyed) {
    const auto inner = ClownSequenceBuilder().Append(MakeAct("long", 2)).OnComplete(Noting("inner done")).Build();
    // Append places an action at the current end: first covers 0 to 1, inner 1 to 3, and the
    // interval ends at 3.5, where callback and done follow. Insert takes an absolute time, so
    // inserted starts at 0.5 while first still runs; the callback at 9 lies past the end and is
    // dropped.
    const auto sequence = ClownSequenceBuilder()
                              .Append(MakeAct("first", 1))
                              .Append(inner)
                              .Insert(0.5f, MakeAct("inserted", 0))
                              .AppendInterval(0.5f)
                              .AppendCallback(Noting("callback"))
                              .InsertCallback(9, Noting("beyond the end"))
                              .OnComplete(Noting("done"))
                              .Build();
    sequence->Run();
    test::RunSeconds(10);

    ASSERT_THAT(trace, ElementsAre("first", "inserted", "long", "inner done", "callback", "done"));
    const double expected[] = {0, 0.5, 1, 3, 3.5, 3.5};
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 3 * test::kFrame);
    EXPECT_FALSE(sequence);
    EXPECT_FALSE(inner);
    EXPECT_TRUE(GI::ClownCtrl()->IsEmpty());
}

TEST_F(ClownTest, AnInstantActionIsOverInOneFrame) {
    const auto act = MakeAct("act", 0);
    act->OnComplete(Noting("done"));
    act->Run();
    test::RunFrames();
    EXPECT_THAT(trace, ElementsAre("act", "done"));
    EXPECT_FALSE(act);
}

TEST_F(ClownTest, KillingStopsWhatRunsAndWhatHasNotStarted) {
    const auto sequence =
        ClownSequenceBuilder().Append(MakeAct("a", 1)).Append(MakeAct("b", 1)).OnComplete(Noting("done")).Build();
    sequence->Run();
    // Half a second in, a is running and b still waits, so the kill notes "a killed" but nothing
    // for b, and done stays out too.
    test::RunSeconds(0.5f);
    sequence->Kill();
    const auto unstarted = MakeAct("c", 1);
    unstarted->Run();
    unstarted->Kill();
    test::RunSeconds(3);
    EXPECT_THAT(trace, ElementsAre("a", "a killed", "c killed"));
    EXPECT_TRUE(GI::ClownCtrl()->IsEmpty());
}

}  // namespace
