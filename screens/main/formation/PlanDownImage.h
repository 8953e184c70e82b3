#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

// The zone in which a dropped token goes to the reserve.
class PlanDownImage : public Component {
public:
    // Whether this point of the canvas lies on it, edges included.
    bool CheckNearImage(Vec2 point) const;
};
