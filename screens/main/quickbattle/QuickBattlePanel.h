#pragma once

#include "framework/ui/UIPanelComponent.h"

class Button;
class Label;

// Pays at once what half an hour on the last passed map would. The day's first quick battle is free, the others cost an
// advert, and their number grows with the maps passed.
class QuickBattlePanel : public UIPanelComponent {
public:
    static int DailyMaximum(int curMap);

    Ref<Label> countText;
    // Its children are its looks: free, for an advert, used up.
    Ref<Button> collectBtn;
    Ref<Button> closeBtn;

private:
    void OnCreate() override;
    void ShowLessCount();
    void ClickCollectBtn();
    void ClickCloseBtn() { Close(); }
    // The reward is paid also when the panel has gone.
    static void GetReward(const Ref<QuickBattlePanel>& panel);

    bool isFree = false;
};
