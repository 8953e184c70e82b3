/*
 * Moves the content node inside its parent's rectangle, which serves as the window. Wheel, drag,
 * inertia and the position setters work out a wanted shift and hand it to Shift, which clamps it,
 * applies it and tells listeners. Drags also feed a velocity, which OnFrame turns into a fading
 * glide once the drag ends.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScrollView, Clip, content, horizontal, vertical)

namespace {

constexpr float kUnitsPerNotch = 140;
// The share of its speed that a flung list keeps after a second.
constexpr float kInertia = 0.06f;
constexpr float kRestingSpeed = 10;
constexpr float kNoticeableMove = 0.01f;

}  // namespace

void ScrollView::OnShow() {
    notifiedAt = content->anchoredPosition;
}

void ScrollView::OnHide() {
    dragging = false;
    StopMovement();
}

Rect ScrollView::ContentBounds() const {
    return content->ToParent().Bounds(content->LocalRect());
}

// With content from 0 to 60 in a window from 0 to 100, least is 40 and most is 0. For y the outer
// max lets least win, so the content moves up by 40 to the top; for x most wins and it stays at
// the left.
Vec2 ScrollView::Clamped(Vec2 shift) const {
    const Rect window = content->Parent()->LocalRect();
    const Rect bounds = ContentBounds();
    const Vec2 least = window.max - bounds.max;
    const Vec2 most = window.min - bounds.min;
    return {horizontal ? std::min(std::max(shift.x, least.x), most.x) : 0,
            vertical ? std::max(std::min(shift.y, most.y), least.y) : 0};
}

void ScrollView::Shift(Vec2 shift) {
    content->anchoredPosition += Clamped(shift);
    // Measured from the last notified place, so slow steps add up until they are told.
    if ((content->anchoredPosition - notifiedAt).Length() < kNoticeableMove) return;
    notifiedAt = content->anchoredPosition;
    onValueChanged(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect window = content->Parent()->LocalRect();
    const Rect bounds = ContentBounds();
    const Vec2 travel = bounds.Size() - window.Size();
    const Vec2 hidden = window.min - bounds.min;
    return {travel.x > 0 ? hidden.x / travel.x : 0, travel.y > 0 ? hidden.y / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect window = content->Parent()->LocalRect();
    const Rect bounds = ContentBounds();
    StopMovement();
    Shift(window.min - (bounds.Size() - window.Size()) * position - bounds.min);
}

void ScrollView::SetVerticalPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

// Clamps a shift of zero between the two that align the edges. A descendant at 120 to 150 in a
// window of 0 to 100 gives -120 and -50, so x moves by -50. One larger than the window shows its
// left and top edges.
void ScrollView::Reveal(const Node& descendant) {
    const Rect window = content->Parent()->LocalRect();
    const Rect wanted = content->Parent()->ToCanvas().Inverse().Bounds(descendant.CanvasBounds());
    const Vec2 least = window.min - wanted.min;
    const Vec2 most = window.max - wanted.max;
    StopMovement();
    Shift({std::max(least.x, std::min(0.0f, most.x)), std::min(most.y, std::max(0.0f, least.y))});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 shift =
        GetNode()->CanvasToLocal(event.position) - GetNode()->CanvasToLocal(event.position - event.delta);
    draggedThisFrame += shift;
    Shift(shift);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    Shift(vertical ? Vec2{0, -notches * kUnitsPerNotch} : Vec2{notches * kUnitsPerNotch, 0});
}

// The shift also brings content that was resized or moved from outside back within its edges.
void ScrollView::OnFrame() {
    const float seconds = Clock::RealDelta();
    if (dragging) {
        // The average halves the speed in a frame without movement, so a pointer held still before
        // its release flings little. A frame of zero length leaves the dragged distance for the
        // next.
        if (seconds > 0) velocity = (velocity + std::exchange(draggedThisFrame, {}) / seconds) / 2;
        return Shift({});
    }
    draggedThisFrame = {};
    // A press that is not yet a drag also stops a gliding list.
    if (Pointer::IsDown() || velocity.Length() < kRestingSpeed) {
        StopMovement();
    } else {
        velocity = velocity * std::pow(kInertia, seconds);
    }
    Shift(velocity * seconds);
}
