/*
 * Size and centre come from the target's canvas bounds, so `target` must be set beforehand.
 */
#include "screens/hero/guide/GuideLight.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GuideLight, Component, target)

void GuideLight::OnFrame() {
    const Rect bounds = target->CanvasBounds();
    GetNode()->SetSize(bounds.Size());
    GetNode()->SetCanvasPosition(bounds.Center());
}
