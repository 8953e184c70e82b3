#pragma once

#include "engine/scene/Component.h"

// Every scene holds one, on a node of its own. It is created before the scene's other components and brings up the
// scene object that they rely on.
class GameLoader : public Component {
    bool CreatedFirst() const override { return true; }
    void OnCreate() override;
};
