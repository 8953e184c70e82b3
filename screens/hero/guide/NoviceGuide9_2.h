#pragma once

#include "engine/scene/Component.h"

class Button;

// Explains breaking down by hand. It points at no control: its button only dismisses it.
class NoviceGuide9_2 : public Component {
public:
    void ClickGuideBtn();

    Ref<Button> guideBtn;

private:
    void OnCreate() override;
};
