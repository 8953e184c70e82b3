/*
 * Checks the event loop's delivery rules: which handlers hear an event, what happens when handlers
 * change the list or throw, and how posted events are drained. SendEvent delivers during the call,
 * while PostEvent queues until a scene frame or Run takes the event out. Some tests use a loop of
 * their own; the draining test uses the running scene's loop through GI::EventCtrl().
 */
#include "framework/core/EventLoop.h"

#include <thread>

#include "framework/core/GI.h"
#include "framework/core/QuillonFrameworkException.h"
#include "tests/framework/StageTest.h"

namespace {

using Corvane::EventLoop;
using testing::ElementsAre;

struct Note : BaseEvent {
    std::string text;
};
// Adds nothing to Note but a type of its own, which is enough for handlers of Note not to hear it.
struct LoudNote : Note {};

struct Listener : Tracked {
    void First(const Note& note) { heard += "1" + note.text; }
    void Second() { heard += "2"; }

    std::string heard;
};

using EventLoopTest = StageTest;

TEST_F(EventLoopTest, HandlersHearTheirExactClassInOrderAndLoseTheirLastOccurrence) {
    EventLoop loop;
    Listener listener;
    Listener other;
    loop.AddEvent<Note>(&listener, &Listener::First);
    loop.AddEvent<Note>(&listener, &Listener::Second);
    loop.AddEvent<Note>(&listener, &Listener::First);
    loop.SendEvent(LoudNote{});
    loop.SendEvent(Note{.text = "a"});
    EXPECT_EQ(std::exchange(listener.heard, ""), "1a21a");

    // Neither of these two calls matches a registration, as one names another owner and the other
    // another event class. The third removes the later First, which leaves First, Second and so
    // "1b2"; taking out the earlier one would give "21b".
    loop.RemoveEvent<Note>(&other, &Listener::Second);
    loop.RemoveEvent<LoudNote>(&listener, &Listener::Second);
    loop.RemoveEvent<Note>(&listener, &Listener::First);
    loop.SendEvent(Note{.text = "b"});
    EXPECT_EQ(std::exchange(listener.heard, ""), "1b2");

    loop.RemoveAllEvent(typeid(Note));
    loop.SendEvent(Note{});
    EXPECT_EQ(listener.heard, "");
}

TEST_F(EventLoopTest, ADeliveryKeepsItsHandlersButSkipsOwnersThatHaveGone) {
    EventLoop loop;
    auto doomed = std::make_unique<Listener>();
    EventHandler removed;
    // During the first send this handler destroys the owner of the second, unregisters the third
    // and adds a fourth. The second is skipped, the third still runs, and the fourth is heard from
    // the next send on. The second send adds one more handler, which is too late to be heard here.
    loop.AddEvent<Note>(Owner::Forever(), [&] {
        doomed.reset();
        loop.RemoveEvent(removed);
        loop.AddEvent<Note>(Owner::Forever(), [&] { trace.emplace_back("added"); });
    });
    loop.AddEvent<Note>(doomed.get(), [&] { trace.emplace_back("doomed"); });
    removed = loop.AddEvent<Note>(Owner::Forever(), [&] { trace.emplace_back("removed"); });
    loop.SendEvent(Note{});
    loop.SendEvent(Note{});
    EXPECT_THAT(trace, ElementsAre("removed", "added"));
}

TEST_F(EventLoopTest, TheSceneDrainsWhatHandlersPostAndResumesAfterAFailure) {
    IEventOperation& events = GI::EventCtrl();
    events.AddEvent<Note>(Owner::Forever(), [&](const Note& note) {
        trace.push_back(note.text);
        // The first frame takes first and second, then goes on to bad, which was posted while
        // draining. Its exception is logged and ends that frame's drain, so last stays queued for
        // the next frame.
        if (note.text == "first") events.PostEvent(Note{.text = "bad"});
        if (note.text == "second") events.PostEvent(Note{.text = "last"});
        if (note.text == "bad") throw std::runtime_error("broken");
    });
    events.PostEvent(Note{.text = "first"});
    events.PostEvent(Note{.text = "second"});
    test::ExpectError("SendEvent Exception: broken");
    test::RunFrames();
    EXPECT_THAT(trace, ElementsAre("first", "second", "bad"));
    test::RunFrames();
    EXPECT_EQ(trace.back(), "last");
}

TEST_F(EventLoopTest, TheFrameworksOwnExceptionPassesUnwrapped) {
    EventLoop loop;
    loop.AddEvent<Note>(Owner::Forever(), [] { throw QuillonFrameworkException("mine"); });
    EXPECT_THAT([&] { loop.SendEvent(Note{}); }, testing::ThrowsMessage<QuillonFrameworkException>("mine"));
}

TEST_F(EventLoopTest, RunDeliversAFullQueueOnAThreadUntilItIsToldToQuit) {
    EventLoop loop;
    int delivered = 0;
    loop.AddEvent<Note>(Owner::Forever(), [&] { ++delivered; });
    for (int i = 0; i < 101; ++i) loop.PostEvent(Note{});
    // Two of the 101 posts report a full queue, yet delivered reaches 101 below: the report does
    // not drop the event.
    EXPECT_EQ(test::Logged("EventQue is Full"), 2);

    std::thread worker([&] { loop.Run(); });
    // Queued behind the notes, so Run delivers those before it returns. The plain int is read
    // after join, which makes the worker's writes visible here.
    loop.PostEvent(Corvane::EventLoopQuitEvent{});
    worker.join();
    EXPECT_EQ(delivered, 101);
}

}  // namespace
