#pragma once

#include "engine/scene/Component.h"

// Keeps its node over another one. It is the light of a step that shows a whole area, whatever its hand points at.
class GuideLight : public Component {
public:
    Ref<Node> target;

private:
    void OnShow() override { OnFrame(); }
    void OnFrame() override;
};
