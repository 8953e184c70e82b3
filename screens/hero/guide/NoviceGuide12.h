#pragma once

#include "screens/hero/guide/GuideStep.h"

class RoleBag;

// Shows a player whose bag is full the automatic breakdown.
class NoviceGuide12 : public GuideStep {
public:
    void ClickGuideBtn() override;

    Ref<RoleBag> bag;

private:
    void OnShow() override;
};
