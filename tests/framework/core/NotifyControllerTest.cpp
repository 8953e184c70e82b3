/*
 * Checks who hears a command and in what order: listeners on the named chain points, then plain
 * observers, then the command's own action, then commands waiting in the queue. Listeners and
 * commands carry actions that write words into the trace, and Send returns and empties that trace.
 * Chain points belong to the current scene and are set up once per scene, before listeners join
 * them.
 */
#include "framework/core/BaseComponent.h"
#include "framework/core/BaseScene.h"
#include "framework/core/GI.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/SceneController.h"
#include "tests/framework/StageTest.h"

namespace {

using namespace Corvane;
using testing::ElementsAre;

struct Command : ICommand {
    explicit Command(Action action) : action(std::move(action)) {}
    void Excute() override { action(); }

    Action action;
};

// The chain name goes to SceneObject and picks the place: an empty one makes a plain observer,
// another joins the chain point of that name.
struct Listener : SceneObject, INotify {
    Listener(std::string chain, Action action) : SceneObject(std::move(chain)), action(std::move(action)) {}
    void OnNotify(ICommand&) override { action(); }

    Action action;
};

struct ListeningComponent : BaseComponent {
    void OnNotify(ICommand&) override { ++heard; }

    // Static, so the count can still be read after the component is gone. It is not reset between
    // tests, and the one test that uses it counts from 0.
    static inline int heard = 0;
};

class NotifyControllerTest : public StageTest {
protected:
    Action Noting(const std::string& word) {
        return [this, word] { trace.push_back(word); };
    }
    ObjectPtr<Listener> Listen(const std::string& chain, const std::string& word) {
        return BaseObject::Make<Listener>(chain, Noting(word));
    }
    std::vector<std::string> Send() {
        Command command(Noting("run"));
        GI::CmdCtrl().SendCmd(command);
        // Not reached when SendCmd throws, so the words noted up to then stay in the trace for the
        // caller to inspect.
        return std::exchange(trace, {});
    }
};

TEST_F(NotifyControllerTest, ChainsComeFirstThenObserversThenTheCommand) {
    // The order given here decides who hears first: b joins before a, yet a is heard first.
    SceneController::Scene().InitChainPoints({"A", "B"});
    const auto observer = Listen("", "observer");
    const auto b = Listen("B", "b");
    Listen("A", "a");
    EXPECT_THAT(Send(), ElementsAre("a", "b", "observer", "run"));

    // Moving to A puts the observer behind the listener already there and ahead of B.
    observer->ChangeChainPoint("A");
    EXPECT_THAT(Send(), ElementsAre("a", "observer", "b", "run"));
    b->ReleaseNotify();
    // A second release has no effect and raises no error.
    b->ReleaseNotify();
    EXPECT_THAT(Send(), ElementsAre("a", "observer", "run"));

    EXPECT_THROW(SceneController::Scene().InitChainPoints({"A"}), QuillonFrameworkException);
    test::ExpectError("添加节点错误");
    test::ExpectError("删除节点错误");
    // C is not a chain point. Joining it logs the first error and leaving it the second, and
    // neither call throws.
    Listen("C", "c")->Destroy();
}

TEST_F(NotifyControllerTest, AListenerMayDestroyItselfAndTheNext) {
    SceneController::Scene().InitChainPoints({"A"});
    ObjectPtr<Listener> second;
    // The action captures both pointers by reference, since second is assigned later and first is
    // still being initialised. It runs when Send is called, after both are set.
    const ObjectPtr<Listener> first = BaseObject::Make<Listener>("A", [&] {
        first->Destroy();
        second->Destroy();
    });
    second = Listen("A", "second");
    Listen("A", "third");
    EXPECT_THAT(Send(), ElementsAre("third", "run"));
}

TEST_F(NotifyControllerTest, QueuedCommandsFollowTheSentOneAndSurviveAFailure) {
    ICommandOperation& commands = GI::CmdCtrl();
    // Send runs its own command, then the queue. The queued command posts two more and sends
    // inner, which runs at once but does not drain the queue; otherwise the throwing command would
    // run before "queued" is noted. The throw then leaves Send, and the last command waits for
    // DispatchCmd.
    commands.PostCmd(std::make_shared<Command>([&] {
        commands.PostCmd(std::make_shared<Command>([] { throw std::runtime_error("broken"); }));
        commands.PostCmd(std::make_shared<Command>(Noting("left over")));
        Command inner(Noting("inner"));
        commands.SendCmd(inner);
        trace.emplace_back("queued");
    }));
    test::RunFrames();
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("run", "inner", "queued"));
    commands.DispatchCmd();
    EXPECT_EQ(trace.back(), "left over");
}

TEST_F(NotifyControllerTest, AListenerOfTheLastSceneLeavesTheNewChainAlone) {
    SceneController::Scene().InitChainPoints({"A"});
    const auto old = Listen("A", "old");
    const auto oldScene = GI::SceneCtrl().CurScene();
    GI::SceneCtrl().LoadScene("Stage");
    test::RunFrames();
    SceneController::Scene().InitChainPoints({"A"});
    Listen("A", "new");
    // Both scenes have a point called A. The old listener has to leave its own scene's chain and
    // not touch the one of the same name here.
    old->Destroy();
    EXPECT_THAT(Send(), ElementsAre("new", "run"));
}

TEST_F(NotifyControllerTest, AComponentListensUntilItIsDestroyed) {
    const auto component = Node::Create("listener")->Add<ListeningComponent>();
    component->SetNotify();
    EXPECT_THROW(component->SetNotify(), QuillonFrameworkException);
    Send();
    component->GetNode()->Destroy();
    test::RunFrames();
    Send();
    EXPECT_EQ(ListeningComponent::heard, 1);
}

}  // namespace
