/*
 * Checks the order in which components are created, shown, started, run, hidden and destroyed, how
 * scenes replace each other, and how a Signal calls its handlers. Probes built from XML append
 * each step to one shared list, which the life cycle tests compare with the expected order after
 * running frames. Most changes take effect only while frames run, so where a check stands relative
 * to RunFrames is part of what it tests.
 */
#include <gmock/gmock.h>

#include "engine/core/Signal.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> steps;

// Empties the list as it returns it, so the next check sees only the steps noted since.
std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

}  // namespace

// Notes each of its steps, and can misbehave in one of them.
class StepProbe : public Component {
public:
    bool first = false;
    std::string destroyIn;
    std::string throwIn;

private:
    // The step is noted before the probe misbehaves, so a step that destroys its node or throws
    // still appears in the list.
    void Note(const std::string& step) {
        steps.push_back(GetNode()->name + ' ' + step);
        if (step == destroyIn) GetNode()->Destroy();
        if (step == throwIn) throw std::runtime_error("thrown in " + step);
    }
    // Lets the loader go ahead of the others although it stands last in its scene.
    bool CreatedFirst() const override { return first; }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(StepProbe, Component, first, destroyIn, throwIn)

TEST(LifeCycle, ASceneCreatesItsLoaderFirstThenChildrenBeforeParentsThenStarts) {
    test::WriteContent("Resources/Scenes/Steps.xml", R"(<Scene>
        <StepProbe name="parent"><StepProbe name="child"/><StepProbe name="asleep" active="false"/></StepProbe>
        <StepProbe name="loader" first="true"/></Scene>)");
    Scenes::Loaded().Add(Owner::Forever(), [](const std::string& name) { steps.push_back(name + " loaded"); });

    // Loading is only requested here; the list stays empty until a frame runs.
    Scenes::Load("Steps");
    EXPECT_THAT(steps, IsEmpty());
    test::RunFrames();
    // The inactive probe gets no step at all, and the scene reports itself loaded after the last
    // show but before the first start.
    EXPECT_THAT(TakeSteps(), ElementsAre("loader create", "loader show", "child create", "child show", "parent create",
                                         "parent show", "Steps loaded", "loader start", "child start", "parent start"));
}

TEST(LifeCycle, HidingAnAncestorHidesOnceAndStopsTheFrames) {
    const auto root = test::Build(R"(<Node name="root"><Node name="middle"><StepProbe name="a"/></Node></Node>)");
    test::RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a show", "a start", "a frame"));

    // Only the first call changes whether the probe is visible. Switching off the middle node
    // under a hidden root adds no second hide, and switching the root back on shows nothing while
    // the middle is still off.
    root->SetActive(false);
    root->Child(0)->SetActive(false);
    test::RunFrames();
    root->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a hide"));

    root->Child(0)->SetActive(true);
    test::RunFrames();
    // Create and start do not come again when a node is shown a second time.
    EXPECT_THAT(TakeSteps(), ElementsAre("a show", "a frame"));
}

TEST(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndSparesWhatWasMovedOut) {
    const auto root = test::Build(R"(<Node name="root"><StepProbe name="a"/><Node name="saved"/></Node>)");
    const auto probe = root->Child(0)->Get<StepProbe>();
    const auto saved = root->Child(1);
    test::RunFrames();
    TakeSteps();

    // Destroying twice must still give one hide and one destroy. The node only goes during the
    // next frame, which leaves time to move a child out and keeps the probe's reference valid
    // until then.
    root->Destroy();
    root->Destroy();
    saved->SetParent(root->Parent());
    EXPECT_TRUE(probe);
    test::RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a hide", "a destroy"));
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW(probe->Enabled(), std::logic_error);
    EXPECT_TRUE(saved && !saved->Doomed());
}

TEST(LifeCycle, ANodeDestroyedInItsOwnCreationGetsNoFurtherStep) {
    const auto node = test::Build(R"(<StepProbe name="a" destroyIn="create"/>)");
    test::RunFrames(2);
    // Neither show, start nor destroy follows, even over two frames.
    EXPECT_THAT(steps, ElementsAre("a create"));
    EXPECT_FALSE(node);
}

TEST(LifeCycle, AnExceptionInOneStepIsLoggedAndTheOthersGoOn) {
    test::ExpectError("thrown in frame");
    test::Build(R"(<Node name="root"><StepProbe name="a" throwIn="frame"/><StepProbe name="b"/></Node>)");
    test::RunFrames();
    // The probe b comes after a, so its frame step is last only if the exception in a did not end
    // the round.
    EXPECT_EQ(steps.back(), "b frame");
}

TEST(Scenes, AChangeSparesKeptNodesAndWaitsWhileItIsHeldBack) {
    test::WriteContent("Resources/Scenes/One.xml", R"(<Scene><Node name="gone"/><Node name="kept"/></Scene>)");
    test::WriteContent("Resources/Scenes/Two.xml", R"(<Scene><Node name="new"/></Scene>)");
    test::LoadScene("One");
    Scenes::FindActive("kept")->KeepAcrossScenes();
    EXPECT_THROW(Scenes::Load("Nowhere"), ContentError);

    const auto load = Scenes::LoadInBackground("Two");
    load->allowActivation = false;
    test::RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "One");
    // While activation is held back, progress stops at 0.9 and the old scene stays the active one.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);

    load->allowActivation = true;
    test::RunFrames();
    EXPECT_TRUE(load->done && Scenes::FindActive("new") && !Scenes::FindActive("gone"));

    Scenes::Unload("Two");
    test::RunFrames();
    EXPECT_TRUE(Scenes::FindActive("kept") && !Scenes::FindActive("new"));
}

// Equal handlers are kept as duplicates, and Remove takes out only the last match: A B A A becomes
// A B A. The first call runs these, then the lambda that frees passing and clears the signal. The
// '!' handler is skipped because its owner is gone, but the final B still runs from the snapshot,
// giving "abab". The second call finds no handlers and adds nothing.
TEST(Signal, HandlersHaveIdentityAndAreCalledFromASnapshotWhileTheirOwnersLive) {
    struct Listener : Tracked {
        std::string heard;
        void A() { heard += 'a'; }
        void B(int) { heard += 'b'; }
    } listener;
    auto passing = std::make_unique<Listener>();

    Signal<int> signal;
    signal.Add(&listener, &Listener::A);
    signal.Add(&listener, &Listener::B);
    signal.Add(&listener, &Listener::A);
    signal.Add(&listener, &Listener::A);
    signal.Remove(&listener, &Listener::A);
    signal.Add(&listener, [&](int) {
        passing.reset();
        signal.Clear();
    });
    signal.Add(passing.get(), [&](int) { listener.heard += '!'; });
    signal.Add(&listener, &Listener::B);

    signal(0);
    signal(0);
    EXPECT_EQ(listener.heard, "abab");
}
