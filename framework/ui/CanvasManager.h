#pragma once

#include "engine/scene/Component.h"

// Makes its node a canvas that outlives scene changes.
class CanvasManager : public Component {
    void OnCreate() override;
};
