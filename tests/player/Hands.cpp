/*
 * Carries out the player's taps with the patience and pace of a person. Public steps hand their
 * goal to Persist, which repeats a small step until it succeeds or the time limit is reached.
 * Between attempts Wait runs the game and lets the diary observe it. A press deals with a covering
 * pop-up first, then taps, and ends by following the guide if one has appeared.
 */
#include "tests/player/Hands.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/ui/ScrollView.h"
#include "tests/harness/Guide.h"
#include "tests/player/Diary.h"
#include "tests/player/PopUps.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace player {
namespace {

constexpr float kSecondsPerTap = 0.7f;
constexpr int kPatienceSeconds = 90;

}  // namespace

void Hands::Press(std::string_view path) {
    Persist(path, [&] {
        // The path is looked up again on each attempt, because the node may appear late or be
        // replaced.
        const Ref<Node> node = test::FindVisible(path);
        return !AnswerPopUp(node) && TryToTap(node);
    });
    FollowGuide();
}

void Hands::Press(const Ref<Node>& node) {
    Persist(node->Path(), [&] { return !AnswerPopUp(node) && TryToTap(node); });
    FollowGuide();
}

void Hands::Open(std::string_view page) {
    const std::string button = fmt::format("BottomBar/{}Btn", page);
    // The page's own button is skipped when its highlight shows that the page is already open.
    if (!test::FindVisible(button + "/onImage")) Press(button);
    ClearScreen();
    // The guide to the automatic breakdown leaves the bag waiting for a selection.
    if (const Ref<Node> cancel = test::FindVisible("decompostionFalseBtn")) Press(cancel);
}

void Hands::Choose(RoleType hero) {
    const std::string button = fmt::format("roleBtnParent/{}", EnumName(hero));
    if (!test::FindVisible(button + "/selectBg")) Press(button);
}

void Hands::WatchAdvert(std::string_view button) {
    Press(button);
    // Ends when the advert has gone or its done button has taken a tap; until then the button may
    // not be there to tap.
    Persist("the end of an advert",
            [this] { return !test::FindVisible("HouseAdvert") || TryToTap(test::FindVisible("HouseAdvert/doneBtn")); });
}

void Hands::ClearScreen() {
    Persist("a clear screen", [this] { return !AnswerPopUp(); });
}

void Hands::Idle(int seconds) {
    const int end = diary.Now() + seconds;
    IdleWhile([&] { return diary.Now() < end; });
}

void Hands::IdleWhile(const std::function<bool()>& condition) {
    for (ClearScreen(); condition(); ClearScreen()) Wait(1);
}

void Hands::FollowGuide() {
    Persist("the end of the guide", [this] {
        if (!test::GuideIsShown()) return true;
        // Where the guide's hand cannot be followed, a pop-up may be in the way, so that is
        // answered before the next attempt.
        if (!test::FollowGuideHand()) AnswerPopUp();
        return false;
    });
}

void Hands::Persist(std::string_view aim, const std::function<bool()>& step) {
    // The limit is in seconds of play. At 0.7 seconds a wait, quick steps get roughly 128 attempts
    // in 90 seconds.
    const int deadline = diary.Now() + kPatienceSeconds;
    while (!step()) {
        if (diary.Now() > deadline) throw std::runtime_error(fmt::format("stranded on the way to {}", aim));
        Wait(kSecondsPerTap);
    }
}

bool Hands::TryToTap(const Ref<Node>& node) {
    if (!node) return false;
    if (!test::CanTap(node)) {
        // A node scrolled out of view is brought into sight, then tested again, since something
        // else may still cover it.
        if (const auto list = node->FindInParents<ScrollView>()) list->Reveal(*node);
        if (!test::CanTap(node)) return false;
    }
    // A pop-up that comes up under the finger takes the tap, and he taps again once he has answered it.
    const bool landed = test::Tap(node);
    Wait(kSecondsPerTap);
    return landed;
}

bool Hands::AnswerPopUp(const Ref<Node>& wanted) {
    const Ref<Node> panel = PopUps::Top();
    // A wanted node inside the top panel is no obstacle: the panel stays open so that the node can
    // be tapped.
    if (!panel || (wanted && wanted->IsWithin(panel.Get()))) return false;
    TryToTap(PopUps::Answer(panel));
    // True even if the tap was lost, so that the caller looks at the screen again instead of going
    // on.
    return true;
}

// The class runs its waits through here, in pieces of at most a second, so that the diary misses
// little of a fight.
void Hands::Wait(float seconds) {
    test::RunSeconds(seconds);
    diary.Observe();
}

}  // namespace player
