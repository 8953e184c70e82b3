#pragma once

#include "engine/scene/Node.h"

// Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the previous event.
    Vec2 delta;
};

// A component that also derives from this hears presses on its node, or on a descendant with no such component.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when the press turns into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on the same node, without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// The same for drags. A drag stays with its handler wherever the node is moved.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Positive notches roll away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

// The one pointer. The window and the test driver feed it; events are delivered at once.
namespace Pointer {

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Wheel(Vec2 position, float notches);

Vec2 Position();
bool IsDown();
// True during the frame that follows a press.
bool PressedThisFrame();
// The node that heard the last press; null when none did, or when it is hidden by now.
Ref<Node> Selected();

// The topmost node with a graphic that takes hits at that point; null when there is none.
Ref<Node> HitTest(Vec2 position);
// The node whose PressHandlers would hear a press on `hit`; null when there is none.
Ref<Node> PressTarget(const Ref<Node>& hit);
// False below a CanvasGroup that is not interactable.
bool GroupsAllow(const Node& node);

// Called by the frame loop.
void EndFrame();

}  // namespace Pointer
