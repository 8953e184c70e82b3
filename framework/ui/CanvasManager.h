#pragma once

#include "engine/scene/Component.h"

// Makes its node a canvas that outlives scene changes. Every canvas covers the one screen of kCanvasSize and takes
// pointer input, so there is neither a camera nor a scaler to set up.
class CanvasManager : public Component {
    void OnCreate() override;
};
