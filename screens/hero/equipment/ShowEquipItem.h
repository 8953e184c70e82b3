#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "game/data/equipment/EquipData.h"

class Button;
class Image;
class Label;
class ShowEquipBaseEffect;
class ShowEquipExtraEffect;
class ShowEquipGem;
class ShowEquipSuit;

// Where the shown equipment is. `beCompared` is in the bag, beside the worn one.
enum class ShowEquipStatu { equipped, beCompared, inBagShow, inLog, inArtifact };

// A card with everything about one equipment, and the button for what can be done with it where it is. It is as high as
// its contents. The template is Prefabs/Item/ShowEquipItem.
class ShowEquipItem : public Component {
public:
    // `compared` is read only for `beCompared`.
    void SetData(RoleType hero, int indexInBag, ShowEquipStatu statu, EquipPtr equip, const EquipPtr& compared);
    void ShowExtraEquipEffects(ShowEquipStatu statu, const EquipData& equip, const EquipPtr& compared);
    void ClickClickBtn();
    void SetCloseCallBack(Handler<> callBack) { closeCallBack = std::move(callBack); }
    void SetClickCallBack(Handler<> callBack) { clickCallBack = std::move(callBack); }

    Ref<Node> itemBg;
    Ref<Node> effectParent;
    Ref<Button> closeBtn;
    Ref<Label> nameText;
    Ref<Image> equipBg;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> equipPartText;
    Ref<Label> scoreText;
    // Child 0 is the mark for better and child 1 for worse.
    Ref<Node> scoreImages;
    Ref<Label> gemScoreText;
    Ref<Label> roleText;
    Ref<Label> useLevel;
    std::vector<Ref<ShowEquipBaseEffect>> showEquipEffects;
    std::vector<Ref<ShowEquipGem>> showEquipGems;
    Ref<Node> equipExtraEffectParent;
    std::vector<Ref<ShowEquipExtraEffect>> showEquipExtraEffects;
    std::vector<Ref<ShowEquipSuit>> equipSuits;
    Ref<Button> clickBtn;
    // In place of the button, when the hero in view cannot wear it.
    Ref<Label> refusalText;

    int bagIndex = -1;
    RoleType roleType{};
    ShowEquipStatu showEquipStatu{};
    EquipPtr equipData;
    int curEquipScore = 0;
    Handler<> closeCallBack;
    // The action for `inArtifact`.
    Handler<> clickCallBack;

protected:
    void OnCreate() override;

private:
    void ShowAction();
    void ShowHeading();
    void ShowScore(const EquipPtr& compared);
    void ShowBaseEffects();
    void ShowSockets();
    void ShowSuits();
    void FitHeight();
};
