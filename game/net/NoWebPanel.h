#pragma once

#include "framework/ui/UIPanelComponent.h"

class Label;

// Shown while the connection is lost. Its parameter is a bool: true outside the loading scene, where there is progress
// to reassure the player about.
class NoWebPanel : public UIPanelComponent {
public:
    void Init(const std::any& param) override;

    // The plate that holds the rest; its foot stays put when it shrinks.
    Ref<Node> body;
    Ref<Label> saveText;
    Ref<Label> webText;

private:
    bool isNotLoadScene = false;
};
