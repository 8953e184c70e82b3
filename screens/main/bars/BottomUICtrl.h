#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"
#include "game/model/ScreenInterfaces.h"

class BtnItem;

// The bar at the bottom of the game screen, and the row of pages that slides under it. It also chooses the music,
// starts the guide steps that belong to a page, and asks before the player walks out of a boss fight.
class BottomUICtrl : public BaseComponent, public IBottomUICtrl {
public:
    void ClickPanel(int index, bool needTween);
    void SetBossTipCallback(Handler<> callback) override;
    // Takes a GameFailPanel's result.
    void FailGameHelp(int choice) override;
    void UpdateBgm();

    // Where the row of pages stands while it shows this one.
    float GetTargetX(int index) const;
    int GetShowIndex() const { return curShowIndex; }
    int CurShowIndex() const override { return curShowIndex; }
    int FightIndex() const override { return fightIndex; }
    int BossIndex() const override { return bossIndex; }

    Ref<Node> btnParent;
    Ref<Node> panelParent;
    Ref<Node> bagItemTargetImage;
    // A button and its page have the same index, but the strengthen button shows the hero page with the anvil open.
    int shopIndex = 3;
    int bossIndex = 4;
    int fightIndex = 2;
    int roleIndex = 1;
    int strengthenIndex = 0;
    // Never strengthenIndex.
    int curShowIndex = 2;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SwitchTo(int index, bool needTween);
    void RaiseButton(int index);
    void FinishSlide(int index);
    void OfferAnvilGuide() const;
    void HelpWithSkills();

    // A slide is running.
    bool isTween = false;
    std::vector<Tween> moveTweens;
    float screenWidth = 0;
    std::vector<Ref<BtnItem>> btnItems;
    // Set while a boss fight runs.
    Handler<> exitCallBack;
    bool curFightBgm = true;
};
