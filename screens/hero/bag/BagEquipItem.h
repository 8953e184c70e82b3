#pragma once

#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"
#include "game/data/equipment/EquipData.h"

class BagItemScoreTween;
class Button;
class Image;
class Label;

// A slot of the bag's equipment tab: locked, empty or filled. What a tap does depends on the page's mode.
class BagEquipItem : public BaseComponent {
public:
    void SetData(int slot, EquipPtr equip, RoleType hero);
    void ShowUI();
    void ShowCurSelect(int highlighted);
    bool HadEquip() const { return equipData != nullptr; }
    void ClickClickBtn();
    // Follows the bag's capacity, and breaks the lock in sight when the slot was just bought.
    void UpdateUnlock();

    void CheckEquipScore();
    // He can wear it, and it scores more than what he wears there.
    bool CheckEquipBetter(RoleType hero) const;

    // Also clears the selection.
    void SetDecompostion(bool on);
    void SetSelectStatu(bool select);
    // Selects the slot exactly when the automatic rule would break its equipment down.
    void CheckNeedBreak();
    bool CheckIsSelectDecompostion() const { return isSelect; }

    void SetArtifact(bool on) { isArtifact = on; }
    void SetClick_EquipCallBack(Handler<int> callBack) { selectIndexCallBack = std::move(callBack); }
    void SetDecompostion_EquipCallBack(Handler<> callBack) { decompostionCallBack = std::move(callBack); }
    void SetAddArtifactCallBack(Handler<const EquipPtr&> callBack) { addArtifactCallBack = std::move(callBack); }

    Ref<Button> clickBtn;
    Ref<Image> equipBg;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> useLevelText;
    // The empty box and its tick.
    Ref<Node> selectDecompostionImage;
    Ref<Node> affirmDecompostionImage;
    Ref<Node> selectBgImage;
    // Kept for templates that dim a slot; no code shows it.
    Ref<Node> maskImage;
    // The lock, with a CanvasGroup.
    Ref<Node> unlockImage;
    Ref<BagItemScoreTween> scoreTween;
    // The level's colour when the hero can wear the equipment, and when he cannot.
    Color normalColor;
    Color levelEnoughColor;

    EquipPtr equipData;
    RoleType roleType{};
    bool canEquip = false;
    int index = 0;
    bool isInDecompostion = false;
    bool isSelect = false;
    bool isArtifact = false;
    // True until the slot knows its place, so that no lock is broken before then.
    bool isUnlock = true;
    Handler<int> selectIndexCallBack;
    Handler<> decompostionCallBack;
    Handler<const EquipPtr&> addArtifactCallBack;

protected:
    void OnCreate() override;

private:
    bool OutscoresWorn(RoleType hero) const;
    void ShowLock();
    void BreakLock();
    void OfferToArtifact();
    void OpenDetails() const;

    Sequence unlockSequence;
};
