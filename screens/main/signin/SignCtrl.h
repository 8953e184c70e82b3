#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/ui/UIPanelComponent.h"

class Button;
class SignItem1;
class SignItem2;
struct EquipConfig;

// The sign-in panel: one reward a day over a week of seven sign-ins, and a chest with mythic equipment at the third,
// the fifth and the seventh. The days need not follow each other.
class SignCtrl : public UIPanelComponent {
public:
    // What a chest may hold for a player on that map.
    static std::vector<const EquipConfig*> GetReward2EquipConfigs(int level);

    // The days, and the chests.
    void UpdateItem1();
    void UpdateItem2();
    // `onComplete` runs only after an animation.
    void ShowReward2ImageValue(bool needTween, Handler<> onComplete = nullptr);
    // Signs today. The day counts, and is paid, when the player collects its pop-up.
    void ClickSignBtn1();
    // Opens a chest, which pays at once.
    void ClickSignBtn2(int chestIndex);
    void ClickCloseBtn() { Close(); }

    std::vector<Ref<SignItem1>> itemList;
    std::vector<Ref<SignItem2>> signItem2s;
    Ref<Button> closeBtn;
    // The week's progress bar.
    Ref<Image> signValue2Image;
    float moveTime = 0.5f;

private:
    void OnCreate() override;
    void ShowSigned();

    Tween moveTween;
};
