#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/rewards/PanelArguments.h"

class RewardScrollView;

// What the four reward pop-ups share: they show the items, wait for the player to collect, tell their opener, and close
// when everything has landed. They grant nothing themselves.
class RewardPopUp : public UIPanelComponent {
public:
    // Does nothing during the show, or for a second time.
    void ClickCollectBtn();

    Ref<Button> closeBtn;
    Ref<RewardScrollView> rewardScrollView;
    // Everything but the items.
    Ref<Node> bg;

protected:
    void OnCreate() override;
    void Show(std::vector<BagItemData> items, RewardCallBack onCollect);
    virtual void OnShowOver() = 0;

    bool isShowOver = false;

private:
    // Collecting has begun.
    bool isTween = false;
    RewardCallBack callBack;
};
