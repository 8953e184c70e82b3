#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UIPanelComponent.h"

// A short message that closes by itself. Its parameter is the text.
class Alert : public UIPanelComponent {
public:
    Ref<Node> bg;
    Ref<Label> info;

    void Init(const std::any& param) override;

private:
    void OnStart() override;
    void OnClose() { Close(); }
};
