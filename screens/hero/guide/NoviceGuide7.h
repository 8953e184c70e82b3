#pragma once

#include "screens/hero/guide/GuideStep.h"

class RecastItem;
class RoleAnvilItem;
class StrengthenItem;

// The anvil: one attempt at strengthening the Soldier's weapon, then a free recast, of which one effect is kept.
class NoviceGuide7 : public GuideStep {
public:
    void ClickGuideBtn() override;
    void ToNextGuide();

    Ref<StrengthenItem> strengthenItem;
    Ref<RecastItem> recastItem;
    Ref<RoleAnvilItem> roleAnvilItem;
    // What the next press does.
    int guideIndex = 0;

private:
    void OnShow() override;

    // The light stays on the whole anvil.
    void SetTarget(const Ref<Node>& target) { PointAt(target); }
    void Roll();
    void ChooseNewEffect();
    void PointAtKeep();
    void Finish();
};
