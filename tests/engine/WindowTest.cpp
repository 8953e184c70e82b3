/*
 * Runs the real window loop, first under a virtual display with xdotool as the player, then with
 * SDL's dummy drivers, and last with no display at all. RunWindow() holds the test until the
 * application quits, so everything to be observed happens in its callbacks and is checked
 * afterwards. The tests change environment variables of the whole process, and each sets what it
 * needs before opening the window.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// Notes pauses, resumes and the quit in the test's own list, which has to outlive the scene. The
// frame count taken at the pause shows how many frames ran until the resume.
class LifeRecorder : public Component {
public:
    explicit LifeRecorder(std::vector<std::string>& events) : events(events) {}

private:
    void OnAppPause(bool paused) override {
        if (paused) frameAtPause = Clock::FrameCount();
        events.push_back(paused ? "pause" : "resume after " + std::to_string(Clock::FrameCount() - frameAtPause));
    }
    void OnAppQuit() override { events.emplace_back("quit"); }

    std::vector<std::string>& events;
    std::int64_t frameAtPause = 0;
};

// Works the window from outside, while its frames go on.
void Xdotool(const std::string& commands) {
    // The ampersand leaves the tool running in the background. Waiting for it here would stop the
    // very frames that have to answer it, so the result checked is just that the shell could start
    // it.
    ASSERT_EQ(std::system(("xdotool search --name '^Test window$' " + commands + " &").c_str()), 0);
}

// In the window as the test resizes it: 800 x 780 shows the canvas at a third, with bars at the sides.
std::string MoveTo(std::string_view path) {
    const Vec2 at = test::Visible(path)->CanvasBounds().Center() / 3;
    // The middle of the window is (400, 390), and y is turned round because it goes down in a
    // window. A canvas point (300, -600) becomes 500 590.
    return " mousemove --window %1 " + std::to_string(400 + int(at.x)) + " " + std::to_string(390 - int(at.y));
}

}  // namespace

TEST(Window, ARealMouseAndKeyboardWorkTheGallery) {
    const test::VirtualDisplay display;
    std::vector<std::string> events;
    const auto record = [&events](const std::string& event) { events.push_back(event); };
    const auto start = [&] {
        test::LoadScene("Gallery");
        test::Visible("Gallery")->Attach(std::make_unique<LifeRecorder>(events));
        test::Visible("ok")->Get<Button>()->onClick.Add(Owner::Forever(), [=] {
            // The tool presses and releases at once, so both can arrive together. The release must
            // still wait for a later frame, or code that looks at the press would miss it.
            record(Pointer::PressedThisFrame() ? "click before a frame saw its press" : "click");
        });
        test::Visible("field")->Get<InputField>()->onEndEdit.Add(Owner::Forever(), record);
        Xdotool("windowmove 0 0 windowsize --sync 800 780 windowfocus --sync sleep 0.5" + MoveTo("ok") + " click 1" +
                MoveTo("field") + " click 1 key --window 0 a b x BackSpace Return" + MoveTo("list") +
                " click 5 sleep 0.2 windowunmap --sync %1 sleep 0.5 windowmap %1");
    };
    float scrolledTo = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Four events are the click, the text, the pause and the resume, and the signal then brings
    // the fifth, the quit. The deadline ends the loop if one of them fails to come.
    const auto quitWhenDone = [&] {
        scrolledTo = test::Visible("list")->Get<ScrollView>()->NormalizedPosition().y;
        if (events.size() >= 4 || std::chrono::steady_clock::now() > deadline) std::raise(SIGTERM);
    };
    RunWindow({.title = "Test window", .icon = "ui/icon/star", .start = start, .frameShown = quitWhenDone});

    // Hiding the window for half a second must stop the frames, hence a resume after 0 of them.
    EXPECT_THAT(events, testing::ElementsAre("click", "ab", "pause", "resume after 0", "quit"));
    EXPECT_LT(scrolledTo, 0.99f);
}

TEST(Window, FramesKeepToTheTargetRateAndAStallIsCutShort) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Application::SetTargetFrameRate(20);
    std::vector<float> lengths;
    const auto measure = [&] {
        lengths.push_back(Clock::RealDelta());
        // Stalls the sixth frame, so the seventh length is the one that would show the 500 ms.
        if (lengths.size() == 6) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (lengths.size() == 7) Application::Quit();
    };
    RunWindow({.width = 180, .frameShown = measure});

    ASSERT_EQ(lengths.size(), 7u);
    // The first length is left out, as no full frame comes before it. Five frames at 20 a second
    // should take 0.25 s, and the bound leaves some room for timing.
    EXPECT_GT(lengths[1] + lengths[2] + lengths[3] + lengths[4] + lengths[5], 0.2f);
    // Game time moves on by a third of a second at most, however long the stall.
    EXPECT_FLOAT_EQ(lengths[6], 1.0f / 3);
}

TEST(Window, WithoutADisplayTheErrorSaysSo) {
    // A dummy driver set earlier in the process would otherwise still open a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // Without WAYLAND_DISPLAY, a Wayland client looks for a default socket in this folder, so it
    // is pointed away from that of a real session.
    setenv("XDG_RUNTIME_DIR", test::TempFolder().c_str(), 1);
    EXPECT_THAT([] { RunWindow({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}
