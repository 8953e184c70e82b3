/*
 * Turns the presses, moves and releases of one pointer into events for the handlers of nodes.
 * Press hit-tests the canvases and remembers in `state` which node hears the press and which one
 * may be dragged; Move and Release then deliver to those nodes. Once a press becomes a drag, its
 * press handler gets OnPointerUp early and no click follows.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace Pointer {
namespace {

constexpr float kDragThreshold = 24;

struct State {
    PointerEvent event;
    bool down = false;
    bool pressedThisFrame = false;
    bool dragging = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    Ref<Node> selected;
} state;

bool TakesHits(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        if (!component->Enabled()) return false;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->takesHits;
        return dynamic_cast<const Control*>(component.get()) || dynamic_cast<const ScrollView*>(component.get());
    });
}

template <class Interface>
Ref<Node> NearestWith(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->Running() && dynamic_cast<Interface*>(component.get())) return node;
        }
    }
    return nullptr;
}

// By index, since a handler may add components to its node.
template <class Interface, class Argument, class Given>
void Deliver(Ref<Node> node, void (Interface::*step)(Argument), Given argument) {
    // The count is taken once, so a component that a handler appends does not hear the event
    // during which it was added.
    for (std::size_t i = 0, count = node ? node->Components().size() : 0; i < count; ++i) {
        Component& component = *node->Components()[i];
        auto* handler = dynamic_cast<Interface*>(&component);
        if (handler && component.Enabled()) Console::Guarded([&] { (handler->*step)(argument); });
    }
}

}  // namespace

Ref<Node> HitTest(Vec2 position) {
    static std::vector<PlacedNode> placed;
    WalkCanvases(placed);
    for (auto at = placed.rbegin(); at != placed.rend(); ++at) {
        if (!at->blocksHits || at->node->Doomed() || !at->clip.Contains(position)) continue;
        // A node that is scaled to almost nothing has no usable inverse. A uniform scale of
        // 0.00001, for example, has a determinant of 1e-10 and is skipped.
        if (at->localRect.Empty() || std::abs(at->toCanvas.Determinant()) < 1e-9f) continue;
        if (at->localRect.Contains(at->toCanvas.Inverse()(position)) && TakesHits(*at->node)) return at->node;
    }
    return nullptr;
}

Ref<Node> PressTarget(const Ref<Node>& hit) {
    return NearestWith<PressHandler>(hit);
}

// Climbs to the root, so an inner group cannot lift the ban of an outer one. A group that is
// disabled is passed over.
bool GroupsAllow(const Node& node) {
    const auto* group = node.FindRaw<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
    return !node.Parent() || GroupsAllow(*node.Parent());
}

void Press(Vec2 position) {
    // A second press without a release first ends the earlier one where the pointer last was, so
    // its handlers get their closing event.
    if (state.down) Release(state.event.position);
    const Ref<Node> hit = HitTest(position);
    state = {.event = {position, position, {}}, .down = true, .pressedThisFrame = true, .pressed = PressTarget(hit)};
    state.selected = state.pressed;
    if (hit && GroupsAllow(*hit)) state.dragged = NearestWith<DragHandler>(hit);

    // The old field ends its edit before the new press is delivered, unless the press is on that
    // field's own node.
    if (const auto field = InputField::Focused(); field && state.pressed != field->GetNode()) {
        Console::Guarded([&] { field->EndEdit(); });
    }
    Deliver(state.pressed, &PressHandler::OnPointerDown, state.event);
}

void Move(Vec2 position) {
    state.event.delta = position - state.event.position;
    state.event.position = position;
    if (!state.down || !state.dragged || !state.dragged->ActiveInTree()) return;
    if (!state.dragging) {
        if ((position - state.event.pressPosition).Length() < kDragThreshold) return;
        state.dragging = true;
        // The first delta covers the whole way from the press, so no movement is lost to the
        // threshold: pressed at x 100 and moved to 110 and then 130, the drag begins with a delta
        // of 30, not 20.
        state.event.delta = position - state.event.pressPosition;
        Deliver(std::exchange(state.pressed, nullptr), &PressHandler::OnPointerUp, state.event);
        Deliver(state.dragged, &DragHandler::OnBeginDrag, state.event);
    }
    Deliver(state.dragged, &DragHandler::OnDrag, state.event);
}

void Release(Vec2 position) {
    if (!state.down) return;
    // The drag handler sees the final position before the drag ends, and this last move may itself
    // start the drag.
    if (position != state.event.position) Move(position);
    state.down = false;
    state.event.delta = {};
    if (std::exchange(state.dragging, false)) return Deliver(state.dragged, &DragHandler::OnEndDrag, state.event);

    const Ref<Node> pressed = std::exchange(state.pressed, nullptr);
    Deliver(pressed, &PressHandler::OnPointerUp, state.event);
    // Tested again after OnPointerUp, which may have changed the scene. Releasing over another
    // child of the same handler's node still counts as a click.
    if (pressed && pressed == PressTarget(HitTest(position)))
        Deliver(pressed, &PressHandler::OnPointerClick, state.event);
}

void Wheel(Vec2 position, float notches) {
    const Ref<Node> hit = HitTest(position);
    if (hit && GroupsAllow(*hit)) Deliver(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, notches);
}

Vec2 Position() {
    return state.event.position;
}

bool IsDown() {
    return state.down;
}

bool PressedThisFrame() {
    return state.pressedThisFrame;
}

Ref<Node> Selected() {
    return state.selected && state.selected->ActiveInTree() ? state.selected : nullptr;
}

void EndFrame() {
    state.pressedThisFrame = false;
}

}  // namespace Pointer
