/*
 * Checks the life of framework objects in a running scene: when they are stepped, what happens
 * when they are destroyed, and which activities end with them. Small steppers add a letter to a
 * shared string, so the text of one frame shows who ran and in what order. The objects live in
 * numbered slots that are reused, which is why many tests destroy and create objects before they
 * look at the next frame.
 */
#include "framework/core/BaseObject.h"

#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"
#include "framework/core/GI.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/SceneController.h"
#include "tests/framework/StageTest.h"

namespace {

struct Ping : BaseEvent {};

struct Stepper : SceneObject, IUpdate {
    explicit Stepper(Action step) : step(std::move(step)) {}
    void Update() override { step(); }
    // Calls Destroy() again from within the destruction, which must neither recurse nor count
    // twice.
    void OnDestroy() override {
        ++destructions;
        Destroy();
    }

    Action step;
    int destructions = 0;
};

struct Inert : SceneObject {
    explicit Inert(std::string chain = {}) : SceneObject(std::move(chain)) {}
};

// Counts after each wait, so starting it adds nothing and every frame it lives through adds one.
// The counter must outlive the routine.
Routine CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame{};
}

class BaseObjectTest : public StageTest {
protected:
    // The result may be dropped: the framework keeps the object and steps it until it is
    // destroyed.
    ObjectPtr<Stepper> Letter(char letter) {
        return BaseObject::Make<Stepper>([this, letter] { steps += letter; });
    }
    std::string StepsOfOneFrame() {
        steps.clear();
        test::RunFrames();
        return steps;
    }

    std::string steps;
};

TEST_F(BaseObjectTest, StepsInSlotOrderAndReusesTheSlotFreedLast) {
    const auto a = Letter('a');
    const auto b = Letter('b');
    Letter('c');
    EXPECT_EQ(StepsOfOneFrame(), "abc");
    a->Destroy();
    b->Destroy();
    // The slot of b was freed last and goes to d, the one of a goes to e, and x takes and leaves a
    // new one after c. By slot the order is e, d, c.
    Letter('d');
    Letter('e');
    Letter('x')->Destroy();
    EXPECT_EQ(StepsOfOneFrame(), "edc");
}

TEST_F(BaseObjectTest, AStepMayMakeAndDestroyObjects) {
    ObjectPtr<Stepper> next;
    ObjectPtr<Stepper> first = BaseObject::Make<Stepper>([&] {
        Letter('n');
        next->Destroy();
        // The object gives up its last handle and destroys itself while its step runs. It must
        // stay alive until the step returns, as the next line still uses what the step has
        // captured.
        std::exchange(first, nullptr)->Destroy();
        steps += 'f';
    });
    next = Letter('x');
    // An object made during a frame waits for the next one, and one destroyed before its turn is
    // skipped.
    EXPECT_EQ(StepsOfOneFrame(), "f");
    EXPECT_EQ(StepsOfOneFrame(), "n");
}

TEST_F(BaseObjectTest, IsSteppedOnceHoweverOftenItIsRegistered) {
    const auto a = Letter('a');
    a->SetUpdate();
    a->ReleaseUpdate();
    a->SetUpdate();
    EXPECT_EQ(StepsOfOneFrame(), "a");
    a->SetUpdate();
    EXPECT_EQ(StepsOfOneFrame(), "a");
    // Registrations are not counted: one release undoes however many calls came before it.
    a->ReleaseUpdate();
    EXPECT_EQ(StepsOfOneFrame(), "");

    EXPECT_THROW(BaseObject::Make<Inert>()->SetUpdate(), QuillonFrameworkException);
    EXPECT_THROW(BaseObject::Make<Inert>()->SetNotify(), QuillonFrameworkException);
    EXPECT_THROW(BaseObject::Make<Inert>("chain"), QuillonFrameworkException);
}

TEST_F(BaseObjectTest, TheSlotsDoubleWhenTheyRunOut) {
    // With the runner's slot these make 65, one more than the 64 there are, so the container grows
    // once, to 128.
    for (int i = 0; i < 64; ++i) Letter('a');  // the scene's runner holds one slot already
    EXPECT_EQ(StepsOfOneFrame().size(), 64u);
    EXPECT_EQ(test::Logged("UpdateContainer Expand, Now Capacity : 128"), 1);
}

TEST_F(BaseObjectTest, IsDestroyedOnceAndThenEqualsNull) {
    const auto a = Letter('a');
    const auto b = Letter('b');
    EXPECT_FALSE(a == b);
    a->Destroy();
    a->Destroy();
    EXPECT_EQ(a->destructions, 1);
    EXPECT_TRUE(a == nullptr);
    // A destroyed object equals null, but not a live one. Two destroyed objects equal each other,
    // as both count as null.
    EXPECT_FALSE(a == b);
    b->Destroy();
    EXPECT_TRUE(a == b);
}

TEST_F(BaseObjectTest, OneKeptPastItsSceneDoesNotDisturbTheNext) {
    const auto old = Letter('o');
    test::RunFrames();
    GI::SceneCtrl().LoadScene("Stage");
    test::RunFrames();
    Letter('n');
    EXPECT_EQ(StepsOfOneFrame(), "n");
    // Its slot belonged to the former scene, and the same number may now be in use by the new
    // object, which must go on being stepped.
    old->Destroy();
    EXPECT_EQ(StepsOfOneFrame(), "n");
}

TEST_F(BaseObjectTest, ObjectsAndComponentsTakeTheirActivitiesWithThem) {
    const auto object = BaseObject::Make<Inert>();
    const auto component = Node::Create("owner")->Add<BaseComponent>();
    int calls = 0;
    for (Corvane::ActivityOwner* owner : std::vector<Corvane::ActivityOwner*>{object.Get(), component.Get()}) {
        owner->AddEvent<Ping>([&] { ++calls; });
        // With an interval of 0 the timer fires once a frame, like the other three activities, so
        // each owner adds four calls.
        owner->StartTimer([&] { ++calls; }, 0);
        owner->StartRoutine(CountFrames(&calls));
        // The tween itself is owned forever, so it stops just because the activity owner takes it
        // along.
        owner->SetTweenAutoDestory(Tweens::Progress(Owner::Forever(), 10, [&](float) { ++calls; }));
    }
    const auto callsOfOneFrame = [&] {
        calls = 0;
        GI::EventCtrl().PostEvent(Ping{});
        test::RunFrames();
        return calls;
    };

    // Switching the node off does not pause the component's activities, so both owners still
    // count.
    component->GetNode()->SetActive(false);
    EXPECT_EQ(callsOfOneFrame(), 8);
    object->Destroy();
    EXPECT_EQ(callsOfOneFrame(), 4);
    component->GetNode()->Destroy();
    test::RunFrames();
    EXPECT_EQ(callsOfOneFrame(), 0);
}

TEST_F(BaseObjectTest, StopAllRoutinesStopsThoseOfTheWholeScene) {
    int frames = 0;
    const Routine other = BaseObject::Make<Inert>()->StartRoutine(CountFrames(&frames));
    EXPECT_TRUE(other.Running());
    // Called on one component, this also ends the routine that an unrelated object has started.
    Node::Create("owner")->Add<BaseComponent>()->StopAllRoutines();
    EXPECT_FALSE(other.Running());
}

TEST_F(BaseObjectTest, ALongLivedOwnerLetsGoOfFinishedTimers) {
    const auto owner = Node::Create("owner")->Add<BaseComponent>();
    const auto token = std::make_shared<int>();
    for (int i = 0; i < 50; ++i) {
        owner->StartOnceTimer([] {}, 0, token);
        test::RunFrames();
    }
    // One use is the test's own, and at most the latest timer may hold another. Were finished
    // timers kept, there would be 51.
    EXPECT_LE(token.use_count(), 2);
}

}  // namespace
