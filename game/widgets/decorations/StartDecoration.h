#pragma once

#include "engine/scene/Component.h"

// Lets a template start the decorations on its node that do not start by themselves, with the values it gave them.
class StartDecoration : public Component {
    void OnShow() override;
    void OnStart() override;
};
