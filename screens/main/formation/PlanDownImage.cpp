/*
 * Tests a point against the node's bounds, both in canvas coordinates.
 */
#include "screens/main/formation/PlanDownImage.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(PlanDownImage, Component)

bool PlanDownImage::CheckNearImage(Vec2 point) const {
    return GetNode()->CanvasBounds().Contains(point);
}
