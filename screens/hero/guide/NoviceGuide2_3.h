#pragma once

#include "screens/hero/guide/GuideStep.h"

class ShowEquipItem;

// The first step: the Soldier puts on the first two pieces in the bag, and the fight begins.
class NoviceGuide2_3 : public GuideStep {
public:
    void ClickGuideBtn() override;
    // Takes off all that he wears, so that a step which was broken off begins as it did the first time.
    void Oninit();
    void ToNextGuide();

    // The presses so far.
    int guideIndex = 0;
    Ref<Node> bagItem0;
    // The step's own card, with a CanvasGroup.
    Ref<ShowEquipItem> showEquipItem;
    Ref<Node> fightBtn;

private:
    void OnStart() override;

    void SetTarget(const Ref<Node>& target) { PointAt(target, target); }
    // False when the bag is empty.
    bool FillCard();
    void ShowCard();
    void WearFirstPiece();
    void SetCardShown(bool shown);
    void StartFighting();
};
