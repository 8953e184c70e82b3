/*
 * Registers Canvas, CanvasGroup and Clip, and stretches a canvas without a parent node when it is
 * created.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Canvas, Component, sortingOrder, overrideSorting)
REGISTER_COMPONENT(CanvasGroup, Component, alpha, interactable, blocksHits)
REGISTER_COMPONENT(Clip, Component)

void Canvas::OnCreate() {
    if (!GetNode()->Parent()) GetNode()->FillParent();
}
