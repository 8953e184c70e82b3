#pragma once

#include "screens/hero/guide/GuideStep.h"

class ShopPanel;

// Introduces the shop. It buys nothing, so its button only dismisses it.
class NoviceGuide5 : public GuideStep {
public:
    void ClickGuideBtn() override;

    Ref<ShopPanel> shopPanel;
};
