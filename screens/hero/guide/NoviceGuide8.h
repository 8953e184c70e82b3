#pragma once

#include "screens/hero/guide/GuideStep.h"

class BossFightPanel;

// Has the player challenge the first boss of the ladder.
class NoviceGuide8 : public GuideStep {
public:
    void ClickGuideBtn() override;

    Ref<BossFightPanel> bossFightPanel;

private:
    void OnShow() override;

    void SetTarget(const Ref<Node>& target) { PointAt(target, target); }
    void PointAtFirstBoss();
};
