#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"

// A window onto a larger child, moved by drag, wheel and inertia and never past its edges. It clips, and takes hits
// over its whole rectangle. Content smaller than the window rests at the top left.
class ScrollView : public Clip, public DragHandler, public WheelHandler {
public:
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    // With the normalised position, when the content has really moved, by whatever means.
    Signal<Vec2> onValueChanged;

    // 0 0 shows the content's lower left corner and 1 1 its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float position);
    void SetHorizontalPosition(float position);
    // Scrolls as little as brings a descendant into view.
    void Reveal(const Node& descendant);
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnFrame() override;
    Rect ContentBounds() const;
    Vec2 Clamped(Vec2 shift) const;
    void Shift(Vec2 shift);

    Vec2 velocity;
    Vec2 draggedThisFrame;
    Vec2 notifiedAt;
    bool dragging = false;
};
