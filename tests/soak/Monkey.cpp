/*
 * Plays the game at random through pointer, pauses, focus and network. Act draws a habit by
 * weight, carries it out and then checks for logged errors, negative balances and a guide that
 * cannot be followed. Errors reach the monkey through a console sink that it holds from
 * construction to destruction; the sink only notes the first one, and Check throws it later.
 * Controls are found by walking the canvases and asking the pointer's hit test, so a covered
 * control is not chosen. FindTheWayBack uses the same parts with a goal: it taps its way to two
 * given pages.
 */
#include "tests/soak/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Screenshot.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasWalk.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "game/model/GameModel.h"
#include "screens/main/bars/BottomUICtrl.h"
#include "tests/harness/Guide.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace soak {
namespace {

constexpr int kActionsBetweenSaveChecks = 50;
constexpr int kActionsBetweenPictures = 200;
constexpr int kPictureWidth = 108;
constexpr int kStepsToReachAPage = 200;
constexpr const char* kWaysOut[] = {"exitBtn", "doneBtn", "closeBtn"};
// A step points a frame after it is shown, or once the pop-up that it opened is laid out.
constexpr float kSecondsForAStepToPoint = 1;

// The depth is the place in the canvas walk; a node with a higher depth counts as lying above one
// with a lower depth.
struct Spot {
    Node* node;
    Vec2 centre;
    std::size_t depth;
};

Vec2 CentreOf(const Node& node) {
    return node.ToCanvas()(node.LocalRect().Center());
}

// The nodes that hear presses and have their centre in view, covered or not.
std::vector<Spot> ControlsInView(const std::vector<PlacedNode>& placed) {
    std::vector<Spot> spots;
    for (std::size_t depth = 0; depth < placed.size(); ++depth) {
        const PlacedNode& at = placed[depth];
        if (!at.node->FindRaw<PressHandler>()) continue;
        const Vec2 centre = at.toCanvas(at.localRect.Center());
        if (at.clip.Contains(centre) && kCanvasRect.Contains(centre)) spots.push_back({at.node, centre, depth});
    }
    return spots;
}

// Once a hit test has met a cover, the other controls beneath it need no test of their own. A spot
// stays if the cover lies inside its node, since a press on a child may still belong to the
// parent. With a null cover, or one that was not placed, nothing is dropped.
void DropCovered(std::vector<Spot>& spots, const std::vector<PlacedNode>& placed, const Node* cover) {
    const auto found = std::ranges::find(placed, cover, &PlacedNode::node);
    if (found == placed.end()) return;
    // Only the part that the clip leaves visible can cover something.
    const Rect covered = found->toCanvas.Bounds(found->localRect).Intersection(found->clip);
    const std::size_t depth = found - placed.begin();
    std::erase_if(spots, [&](const Spot& spot) {
        return spot.depth < depth && covered.Contains(spot.centre) && !cover->IsWithin(spot.node);
    });
}

// The names are tried in their order, and the first button that can be tapped wins; null means
// that there is none.
Ref<Node> WayOut() {
    for (const char* name : kWaysOut) {
        if (const Ref<Node> button = test::FindVisible(name); test::CanTap(button)) return button;
    }
    return nullptr;
}

// Zero is a valid balance; only an amount below it is an error, and the message names the field
// and the amount.
void CheckBalances() {
    const DataManager& data = DataManager::Instance();
    const PlayerData& player = data.playerData;
    const auto check = [](const char* name, int amount) {
        if (amount < 0) throw std::runtime_error(fmt::format("{} is {}", name, amount));
    };
    check("coin", player.coin);
    check("diamond", player.diamond);
    check("intensify", player.intensify);
    check("tickets", player.tickets);
    check("curADCount", player.curADCount);
    for (const auto& [skill, shards] : player.skillDebris) check("skillDebris", shards);
    for (const GemData& gem : player.gemDatas) check("hadCount", gem.hadCount);
    for (const auto& [type, hero] : data.curRoleDataDic) check("curExp", hero->curExp);
    for (const int entries : data.localData.levelFreeCount) check("levelFreeCount", entries);
}

// The results are dropped, so the running game keeps its state. A text that cannot be read back
// makes the reader throw.
void CheckSaveLoads() {
    DataManager& data = DataManager::Instance();
    SaveText::ReadPlayerData(data.GetPlayerJson());
    SaveText::ReadLocalData(SaveText::Write(data.localData));
}

}  // namespace

// The sink holds a pointer to this monkey, so it must not outlive it. Errors are stored instead of
// thrown here, because the sink is called from inside the game's own code. Only the first is kept,
// as later ones may be its consequences.
Monkey::Monkey(test::GameRun& game, std::uint64_t seed) : game(game), random(seed) {
    earlierSink = Console::SetSink([this](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Error && firstError.empty()) firstError = text;
        earlierSink(severity, text);
    });
}

Monkey::~Monkey() {
    Console::SetSink(earlierSink);
}

void Monkey::Act() {
    struct Habit {
        int Habits::*weight;
        const char* name;
        void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {&Habits::tapsAControl, "taps a control", &Monkey::TapControl},
        {&Habits::tapsInABurst, "taps in a burst", &Monkey::TapInABurst},
        {&Habits::tapsAnywhere, "taps anywhere", &Monkey::TapAnywhere},
        {&Habits::drags, "drags", &Monkey::Drag},
        {&Habits::holds, "holds", &Monkey::Hold},
        {&Habits::rollsTheWheel, "rolls the wheel", &Monkey::RollWheel},
        {&Habits::waits, "waits", &Monkey::Wait},
        {&Habits::waitsLong, "waits long", &Monkey::WaitLong},
        {&Habits::pauses, "pauses", &Monkey::Pause},
        {&Habits::crossesMidnight, "crosses midnight", &Monkey::CrossMidnight},
        {&Habits::leavesTheWindow, "leaves the window and returns", &Monkey::Refocus},
        {&Habits::cutsOrMendsTheConnection, "cuts or mends the connection", &Monkey::CutOrMendConnection}};
    int total = 0;
    for (const Habit& habit : kHabits) total += habits.*habit.weight;
    const Habit* habit = kHabits;
    // The lot walks along the weights until it falls inside one. The defaults add up to 1000: a
    // lot of 705 passes 640 and 60, leaving 5, which is below 110, so the monkey taps anywhere. A
    // weight of 0 is skipped, but at least one must be above 0, or the walk would run off the
    // table.
    for (int lot = random.Range(0, total); lot >= habits.*habit->weight; ++habit) lot -= habits.*habit->weight;

    // Logged before the action, so that the log names the action even if it does not return.
    Console::Info(fmt::format("monkey: action {} {}", ++actions, habit->name));
    (this->*habit->act)();
    Check();
    WatchTheGuide();
    if (actions % kActionsBetweenSaveChecks == 0) CheckSaveLoads();
    if (actions % kActionsBetweenPictures == 0) TakeScreenshot(kPictureWidth);
}

void Monkey::FindTheWayBack() {
    Console::Info("monkey: looks for the way back");
    const Ref<BottomUICtrl> bar = GameModel::Instance().bottomUICtrl.As<BottomUICtrl>();
    Reach("BottomBar/heroBtn", bar->roleIndex);
    Reach("BottomBar/fightBtn", bar->fightIndex);
}

// Each step tries the goal first, then a way out, then a random control. Every other step without
// goal or way out taps a random point instead, for screens that no control leaves. The page is
// compared before the tap, so a successful tap is noticed one step later. With 0.3 s a step, 200
// steps give up after about 60 s of play.
void Monkey::Reach(const char* button, int page) {
    for (int step = 0; step < kStepsToReachAPage; ++step) {
        Check();
        if (const Ref<Node> goal = test::FindVisible(button); test::CanTap(goal)) {
            if (GameModel::Instance().bottomUICtrl->CurShowIndex() == page) return;
            test::Tap(goal);
        } else if (const Ref<Node> wayOut = WayOut()) {
            test::Tap(wayOut);
        } else if (const Ref<Node> control = PickControl(); control && step % 2 == 0) {
            Click(control);
        } else {
            test::TapAt(AnyPoint());
        }
        test::RunSeconds(0.3f);
    }
    throw std::runtime_error(fmt::format("{} cannot be reached from\n{}", button, test::DescribeScreen()));
}

void Monkey::TapControl() {
    Click(PickControl());
    test::RunFrames(random.Range(1, 14));
}

// Faster than the screen can answer.
void Monkey::TapInABurst() {
    const Ref<Node> control = PickControl();
    for (int left = random.Range(2, 7); left > 0; --left) {
        Click(random.Range(0, 4) == 0 ? PickControl() : control);
        test::RunFrames(random.Range(0, 3));
    }
}

void Monkey::TapAnywhere() {
    test::TapAt(AnyPoint());
}

void Monkey::Drag() {
    const Ref<Node> from = PickControl();
    const Ref<Node> to = PickControl();
    // Two drags in three start on a control and every second one ends on one, if there is any; the
    // others use random points.
    const Vec2 start = from && random.Range(0, 3) > 0 ? CentreOf(*from) : AnyPoint();
    const Vec2 end = to && random.Range(0, 2) > 0 ? CentreOf(*to) : AnyPoint();
    Pointer::Press(start);
    const int steps = random.Range(1, 10);
    for (int step = 1; step <= steps; ++step) {
        // The steps divide the way evenly, and the last one lands on the end: with 4 steps the
        // pointer stands at a quarter, half, three quarters and the whole.
        Pointer::Move(start + (end - start) * (static_cast<float>(step) / static_cast<float>(steps)));
        test::RunFrames();
    }
    Pointer::Release(end);
    test::RunFrames();
}

void Monkey::Hold() {
    const Ref<Node> control = PickControl();
    // The point is fixed before the press, so the release comes at the same place even if the
    // control has moved meanwhile.
    const Vec2 point = control ? CentreOf(*control) : AnyPoint();
    Pointer::Press(point);
    Wait();
    Pointer::Release(point);
    test::RunFrames();
}

void Monkey::RollWheel() {
    Pointer::Wheel(AnyPoint(), random.Range(-10.0f, 5.0f));
    test::RunFrames();
}

void Monkey::Wait() {
    test::RunSeconds(random.Range(0.2f, 1.0f));
}

// Long enough for an advert to end, and for a fight to end under an open panel.
void Monkey::WaitLong() {
    test::RunSeconds(random.Range(3.0f, 15.0f));
}

void Monkey::Pause() {
    constexpr int kLongest[] = {5, 600, 36'000, 400'000};
    // The longest time is drawn first and the pause within it second, so that pauses of seconds
    // come up as well as those of days; 400,000 s are more than four days.
    game.Pause(random.Range(0, kLongest[random.Range(0, std::ssize(kLongest))]));
}

// It comes back just before midnight, so that the day changes under its next actions.
void Monkey::CrossMidnight() {
    const DateTime midnight = game.Now().Date().AddSeconds(DateTime::kSecondsPerDay);
    // At 23:00:00 midnight is 3600 s away, and a draw of 4 gives a pause of 3596 s, back at
    // 23:59:56. When midnight is nearer than the draw, the pause is 0 instead of negative.
    game.Pause(std::max<std::int64_t>(0, midnight - game.Now() - random.Range(0, 6)));
}

void Monkey::Refocus() {
    Application::SetFocused(false);
    test::RunFrames();
    Application::SetFocused(true);
}

// It mends more readily than it cuts, since the game learns the time only while it is connected.
void Monkey::CutOrMendConnection() {
    // A cut connection is always mended. One that stands is cut in one case of three, and not at
    // all while cutsConnection is false.
    connected = !connected || !cutsConnection || random.Range(0, 3) > 0;
    connected ? game.StartServer() : game.StopServer();
    test::RunFrames();
}

Ref<Node> Monkey::PickControl() {
    // Favourites get half of the picks. If none of them can be reached, the pick goes on among all
    // controls.
    if (!favourites.empty() && random.Range(0, 2) == 0) {
        std::vector<Ref<Node>> reachable;
        for (const std::string& name : favourites) {
            if (const Ref<Node> control = test::FindVisible(name); test::CanTap(control)) reachable.push_back(control);
        }
        if (!reachable.empty()) return reachable.at(random.Range(0, std::ssize(reachable)));
    }
    std::vector<PlacedNode> placed;
    WalkCanvases(placed);
    std::vector<Spot> spots = ControlsInView(placed);
    const auto anySpot = [&] { return spots.begin() + random.Range(0, std::ssize(spots)); };
    const auto timesTapped = [&](const Spot& spot) {
        const auto found = taps.find(spot.node->Path());
        return found == taps.end() ? 0 : found->second;
    };
    // Each round either returns or removes at least the spot it tried, so the loop ends.
    while (!spots.empty()) {
        auto spot = anySpot();
        // Of two random spots the one with fewer taps wins. Rare controls are thus preferred,
        // while often used ones still get their turn.
        if (const auto other = anySpot(); timesTapped(*other) < timesTapped(*spot)) spot = other;
        const Ref<Node> hit = Pointer::HitTest(spot->centre);
        // The hit may be a child of the control, such as its label, so the node that would take
        // the press is compared, not the hit itself.
        if (hit && Pointer::PressTarget(hit).Get() == spot->node) return spot->node;
        spots.erase(spot);
        DropCovered(spots, placed, hit.Get());
    }
    return nullptr;
}

void Monkey::Click(const Ref<Node>& control) {
    if (!control) return;
    // Path and point are taken before the press, since the frame that follows may move or remove
    // the control. Press and release lie one frame apart at the same point.
    const std::string path = control->Path();
    Console::Info("monkey: at " + path);
    ++taps[path];
    const Vec2 point = CentreOf(*control);
    Pointer::Press(point);
    test::RunFrames();
    Pointer::Release(point);
}

Vec2 Monkey::AnyPoint() {
    return {random.Range(kCanvasRect.min.x, kCanvasRect.max.x), random.Range(kCanvasRect.min.y, kCanvasRect.max.y)};
}

// A logged error is reported before the balances, as it may explain why one of them is wrong.
void Monkey::Check() const {
    if (!firstError.empty()) throw std::runtime_error("an error was logged: " + firstError);
    CheckBalances();
}

void Monkey::WatchTheGuide() {
    std::string strands = test::HowTheGuideStrands();
    if (strands.empty()) return;
    // Each try renews the reason, so the message below tells what still stood in the way at the
    // end of the wait, not at its beginning.
    const auto followable = [&] { return (strands = test::HowTheGuideStrands()).empty(); };
    if (test::RunUntil(followable, kSecondsForAStepToPoint)) return;
    throw std::runtime_error(fmt::format("the guide strands the player: {}, on\n{}", strands, test::DescribeScreen()));
}

}  // namespace soak
