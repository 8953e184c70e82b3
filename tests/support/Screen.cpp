/*
 * Lets a test use the screen as a player does: it finds nodes by path, reads their texts, and
 * taps, drags and types through Pointer and Keyboard. A path becomes a node, the node a point
 * where the pointer really hits it, and the point a press and a release. The input functions run
 * frames themselves, so a node found before one may be gone after it. The paths that
 * DescribeScreen prints can be given back to the finders.
 */
#include "tests/support/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/input/Keyboard.h"
#include "engine/scene/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Frames.h"

namespace test {
namespace {

constexpr float kWaitSeconds = 120;
constexpr int kFramesBetweenLooks = 3;
constexpr int kDragSteps = 12;

// The top of a node that a tap is aimed at may be covered, so points around the centre are tried too.
constexpr Vec2 kAimPoints[] = {{0.5f, 0.5f}, {0.2f, 0.5f},   {0.8f, 0.5f},  {0.5f, 0.8f},
                               {0.5f, 0.2f}, {0.03f, 0.02f}, {0.97f, 0.98f}};

// In view, or in a list that can be scrolled to it.
bool Seen(const PlacedNode& placed) {
    if (placed.alpha <= 0 || placed.toCanvas.Determinant() == 0 || placed.node->Doomed()) return false;
    const Rect shown = placed.toCanvas.Bounds(placed.localRect).Intersection(placed.clip);
    // An empty intersection has its min beyond its max. Equality passes, so a node without width
    // or height still counts.
    if (shown.min.x <= shown.max.x && shown.min.y <= shown.max.y) return true;
    return !placed.clip.Empty() && placed.node->FindInParents<ScrollView>();
}

std::vector<PlacedNode> Placed() {
    std::vector<PlacedNode> placed;
    WalkCanvases(placed);
    return placed;
}

bool IsNamesake(const std::unique_ptr<Node>& sibling, const Node& node) {
    return sibling->name == node.name && sibling->ActiveInTree() && !sibling->Doomed();
}

// Counts only the active namesakes in front. Of three children called "item" with the second
// inactive, the third has index 1.
int IndexAmongNamesakes(const Node& node) {
    int index = 0;
    if (!node.Parent()) return index;
    for (const auto& sibling : node.Parent()->OwnedChildren()) {
        if (sibling.get() == &node) break;
        if (IsNamesake(sibling, node)) ++index;
    }
    return index;
}

// The one that a bare name means: of namesakes, as of matches, the one drawn last.
bool IsLastOfNamesakes(const Node& node) {
    if (!node.Parent()) return true;
    const auto& siblings = node.Parent()->OwnedChildren();
    const auto own = std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get);
    // A node that is not among the children leaves an empty range, and the step past the end is
    // avoided.
    return std::none_of(own == siblings.end() ? own : std::next(own), siblings.end(),
                        [&](const auto& sibling) { return IsNamesake(sibling, node); });
}

// How a bare name is read: as the last of its namesakes, or as any of them.
enum class Bare { last, any };

// A step with an index has to fit exactly, whichever way bare names are read. The test of the
// beginning spares counting the siblings of nodes with other names.
bool Named(const Node& node, std::string_view step, Bare bare) {
    if (!step.ends_with(']')) return node.name == step && (bare == Bare::any || IsLastOfNamesakes(node));
    return step.starts_with(node.name) && step == fmt::format("{}[{}]", node.name, IndexAmongNamesakes(node));
}

// The last step must be the node itself; the others are looked for upwards, and nodes in between
// may be left out. "Page/okBtn" fits Canvas/Page/Row/okBtn: Row is passed over, Page uses up the
// last step, and Canvas is not looked at.
bool Matches(const Node& node, std::span<const std::string> steps, Bare bare) {
    if (steps.empty() || !Named(node, steps.back(), bare)) return false;
    std::size_t left = steps.size() - 1;
    for (Ref<Node> above = node.Parent(); above && left > 0; above = above->Parent()) {
        if (Named(*above, steps[left - 1], bare)) --left;
    }
    return left == 0;
}

std::vector<Ref<Node>> VisibleMatches(std::string_view path, Bare bare) {
    const std::vector<std::string> steps = SplitAt(path, '/');
    std::vector<Ref<Node>> found;
    for (const PlacedNode& placed : Placed()) {
        if (Matches(*placed.node, steps, bare) && Seen(placed)) found.emplace_back(placed.node);
    }
    return found;
}

// The share is taken in the node's own rectangle and then carried to the canvas, so it follows the
// node's scale and rotation.
Vec2 PointOf(const Node& node, Vec2 share) {
    const Rect rect = node.LocalRect();
    return node.ToCanvas()(rect.min + rect.Size() * share);
}

// A tap on a label or icon is a tap on the button around it, and one on a holder a tap on what it holds.
bool Reaches(const Ref<Node>& hit, const Ref<Node>& node) {
    // The target must exist before the two are compared, or any two nodes without one would count
    // as the same.
    return hit && (hit->IsWithin(node.Get()) ||
                   (Pointer::PressTarget(hit) && Pointer::PressTarget(hit) == Pointer::PressTarget(node)));
}

std::optional<Vec2> Aim(const Ref<Node>& node) {
    if (!node || !node->ActiveInTree()) return std::nullopt;
    for (const Vec2 share : kAimPoints) {
        const Vec2 point = PointOf(*node, share);
        if (kCanvasRect.Contains(point) && Reaches(Pointer::HitTest(point), node)) return point;
    }
    return std::nullopt;
}

// Goes from the inner list to the outer, so a node in nested lists is revealed in each. Parts of a
// list outside its content do not scroll with it and are left alone.
void ScrollTo(const Ref<Node>& node) {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        if (const auto list = above->Find<ScrollView>(); list && node->IsWithin(list->content.Get()))
            list->Reveal(*node);
    }
}

// Aims before it scrolls, so a list is not moved for a node already in reach. If the second try
// fails as well, the error names what lies over the centre.
Vec2 AimOrThrow(const Ref<Node>& node) {
    if (const auto point = Aim(node)) return *point;
    ScrollTo(node);
    if (const auto point = Aim(node)) return *point;
    const Ref<Node> cover = Pointer::HitTest(PointOf(*node, kAimPoints[0]));
    throw std::runtime_error(node->Path() + (cover ? " is covered by " + cover->Path() : " takes no taps"));
}

}  // namespace

std::vector<Ref<Node>> AllVisible(std::string_view path) {
    return VisibleMatches(path, Bare::any);
}

Ref<Node> FindVisible(std::string_view path) {
    const std::vector<Ref<Node>> found = VisibleMatches(path, Bare::last);
    // The last match is the one drawn on top.
    return found.empty() ? nullptr : found.back();
}

Ref<Node> Visible(std::string_view path) {
    Ref<Node> node = FindVisible(path);
    if (!node) throw std::runtime_error(fmt::format("{} is not visible", path));
    return node;
}

Ref<Node> WaitFor(std::string_view path) {
    // Looks every 3 frames, or 0.05 s, since each look walks all the canvases. That makes about
    // 2,400 looks before it gives up.
    for (float waited = 0; waited < kWaitSeconds; waited += kFramesBetweenLooks * kFrame) {
        if (Ref<Node> node = FindVisible(path)) return node;
        RunFrames(kFramesBetweenLooks);
    }
    throw std::runtime_error(fmt::format("{} did not appear within {} s", path, kWaitSeconds));
}

// A label speaks for its whole node, and its children are not read. Other nodes join the texts of
// their active children with spaces, leaving out the empty ones.
std::string TextOf(const Node& node) {
    if (const auto label = node.Find<Label>()) return label->PlainText();
    std::string joined;
    for (const auto& child : node.OwnedChildren()) {
        const std::string text = child->ActiveSelf() && !child->Doomed() ? TextOf(*child) : "";
        if (!text.empty()) joined += (joined.empty() ? "" : " ") + text;
    }
    return joined;
}

std::string TextOf(std::string_view path) {
    return TextOf(*Visible(path));
}

bool CanTap(const Ref<Node>& node) {
    return Aim(node).has_value();
}

bool Tap(std::string_view path) {
    return Tap(Visible(path));
}

bool Tap(const Ref<Node>& node) {
    return TapAt(AimOrThrow(node));
}

// As with the window, a frame passes between the press and the release.
bool TapAt(Vec2 position) {
    const Ref<Node> pressed = Pointer::PressTarget(Pointer::HitTest(position));
    Pointer::Press(position);
    RunFrames();
    // Asked before the release, which may itself change the screen. It is false when something
    // slid over the point, or the target moved away, during the frame between.
    const bool landed = Pointer::PressTarget(Pointer::HitTest(position)) == pressed;
    Pointer::Release(position);
    RunFrames(2);
    return landed;
}

void Drag(std::string_view from, std::string_view to) {
    // Aiming may scroll a list, so the end point is taken only afterwards. The end is simply the
    // centre of its node, covered or not.
    const Vec2 start = AimOrThrow(Visible(from));
    DragBetween(start, PointOf(*Visible(to), kAimPoints[0]));
}

// It starts with a short pull, as a hand does, and rests before letting go, so that nothing is flung.
void DragBetween(Vec2 from, Vec2 to) {
    constexpr float kFirstPull = 25;
    Pointer::Press(from);
    RunFrames();
    Pointer::Move(from + (to - from).Normalized() * kFirstPull);
    for (int step = 1; step <= kDragSteps; ++step) {
        RunFrames();
        // Each step is measured from the start, not from the last position. A pull of 600 goes to
        // 25 first, then to 50, 100 and so on up to 600.
        Pointer::Move(from + (to - from) * (static_cast<float>(step) / kDragSteps));
    }
    RunFrames(kDragSteps);
    Pointer::Release(to);
    RunFrames(2);
}

void PressKey(std::string_view key) {
    Keyboard::Press(key);
    RunFrames(2);
}

void TypeText(std::string_view text) {
    for (const char letter : text) {
        // The key goes by its capital and the text by the letter as given: "a" presses "A" and
        // types "a". The cast to unsigned is needed because toupper is undefined for negative
        // values.
        const std::string key(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
        Keyboard::Press(key);
        Keyboard::Type({&letter, 1});
        RunFrames();
    }
}

std::string DescribeScreen() {
    std::string lines;
    for (const PlacedNode& placed : Placed()) {
        if (!Seen(placed)) continue;
        const Rect bounds = placed.toCanvas.Bounds(placed.localRect);
        lines += fmt::format("{} at {:.0f} {:.0f} size {:.0f} {:.0f}", PathOf(*placed.node), bounds.Center().x,
                             bounds.Center().y, bounds.Size().x, bounds.Size().y);
        if (const auto label = placed.node->Find<Label>()) lines += " \"" + label->PlainText() + '"';
        // CanTap does not scroll, so a button further down a list is listed without a mark.
        if (placed.node->FindRaw<PressHandler>() && CanTap(placed.node)) {
            const auto control = placed.node->Find<Control>();
            // A node that takes presses without being a Control has nothing to disable it and
            // counts as ready.
            lines += !control || control->Usable() ? " tap" : " disabled";
        }
        lines += '\n';
    }
    return lines;
}

// Adds an index only where the bare name would mean another node. Two active children called
// "item" become "item[0]" and "item", which is how FindVisible reads them.
std::string PathOf(const Node& node) {
    const std::string own =
        IsLastOfNamesakes(node) ? node.name : fmt::format("{}[{}]", node.name, IndexAmongNamesakes(node));
    return node.Parent() ? PathOf(*node.Parent()) + '/' + own : own;
}

}  // namespace test
