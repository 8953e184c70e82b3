#pragma once

#include <array>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/model/ScreenInterfaces.h"

class BtnItem;
class Button;
class UIPanelComponent;
class NoviceGuide10;
class NoviceGuide12;
class NoviceGuide2_3;
class NoviceGuide4;
class NoviceGuide5;
class NoviceGuide7;
class NoviceGuide8;
class NoviceGuide9_2;

// Leads a new player through the game, one feature at a time. From the saved guide flags and the map that he has
// reached it works out which steps are due, which red dots lead him to them and which of the bottom bar's buttons are
// open. It shows a step when the step's screen asks for it.
//
// A step blocks the whole screen, so it may never be left where its button cannot take a tap, whatever happens around
// it: a pop-up that takes the player to another page, a slide, a burst of taps, another step. One step is shown at a
// time, the one asked for last, and a step whose button is out of view or not first under the finger gives way after a
// few frames, closing the panel that it opened. It stays pending, and its screen shows it again, from its first press;
// the first step comes back only with the next start, so nothing should ever make it give way. Only a pop-up that has
// come over the guide may cover the button, as the player deals with that first.
class NoviceGuideCtrl : public BaseComponent, public INoviceGuideCtrl {
public:
    // Null in a scene without the guide.
    static Ref<NoviceGuideCtrl> Find();

    void ShowGuide4();
    void ShowGuide5();
    void ShowGuide7();
    void ShowGuide8();
    void ShowGuide9_2();
    void ShowGuide10(Handler<const std::any&> closed) override;
    void ShowGuide12();

    // The hints that have a red dot but no step.
    void ShowFirstEquipGuide() override;
    void CheckSecondBoss() override;
    void UpdateSelectRed(RoleType roleType, bool isRed);
    void CheckFreeTick();

    void CheckEquipRed();
    void CheckShopRed();
    void CheckAnvilRed();
    void CheckBossRed();
    void CheckMapRed();
    void CheckFightRed();

    // The steps: first equipment, skills, shop, anvil, bosses, breaking down by hand, maps, automatic breakdown.
    Ref<NoviceGuide2_3> noviceGuide2_3;
    Ref<NoviceGuide4> noviceGuide4;
    Ref<NoviceGuide5> noviceGuide5;
    Ref<NoviceGuide7> noviceGuide7;
    Ref<NoviceGuide8> noviceGuide8;
    Ref<NoviceGuide9_2> noviceGuide9_2;
    Ref<NoviceGuide10> noviceGuide10;
    Ref<NoviceGuide12> noviceGuide12;

    Ref<BtnItem> shopBtn;
    Ref<BtnItem> anvilBtn;
    Ref<BtnItem> bossBtn;

    Ref<Node> roleBtnRedImage;
    Ref<Node> shopBtnRedImage;
    Ref<Node> anvilBtnRedImage;
    Ref<Node> bossBtnRedImage;
    Ref<Node> mapRedImage;
    Ref<Node> fightRedImage;

    // The step of that number is due. 11 is the first new equipment, and 13 the door to the second group of bosses.
    bool isNeedGuide4 = false;
    bool isNeedGuide5 = false;
    bool isNeedGuide7 = false;
    bool isNeedGuide8 = false;
    bool isNeedGuide10 = false;
    bool isNeedGuide11 = false;
    bool isNeedGuide12 = false;
    bool isNeedGuide13 = false;
    // The Priest, the Archer, the Mage and the Assassin can be unlocked.
    bool noviceGuide6_2 = false;
    bool noviceGuide6_3 = false;
    bool noviceGuide6_4 = false;
    bool noviceGuide6_5 = false;
    // A passed map still has a free entry.
    bool isFreeMap = false;
    // The red dots of the hero buttons, by RoleType.
    std::vector<bool> selectRoleReds;

private:
    struct StepParts {
        Ref<Node> step;
        Ref<Button> button;
        // The one that the step has opened, if any.
        Ref<UIPanelComponent> panel;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Oninit();

    // All eight, shown or not.
    std::array<StepParts, 8> Steps() const;
    // Any other step gives way first, so that the new one lies over its own page.
    void Show(const Component& step);
    // Hides the step, as pending, and closes the panel that it opened.
    void GiveWay(const StepParts& parts);

    void PassGuide();
    void CheckNeedRoleGuide();
    void CheckAutoDecompostion();
    void CheckFreeTickEvent() { CheckFreeTick(); }

    void SkillGuideOver();
    void ShopGuideOver();
    void AnvilGuideOver();
    void BossGuideOver();
    void MapGuideOver();
    void AutoDecompostionOver();

    // Of the step shown, in a row.
    int framesWithoutTap = 0;
};
