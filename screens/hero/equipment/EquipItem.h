#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/equipment/EquipData.h"

class Button;
class Image;
class Label;

// One of a hero's eight worn slots. A tap shows the equipment's details, or at the anvil chooses the part.
class EquipItem : public BaseComponent {
public:
    void SetData(RoleType hero, EquipPtr equip);
    void ShowAnvil(bool anvil, bool strengthening);
    void SetPartTypeCallBack(Handler<EquipPartType> callBack) { selectPartCallBack = std::move(callBack); }
    bool HadEquip() const { return equipData != nullptr; }

    void ShowUI();
    // Marks the slot if that is its part.
    void SelectPartType(EquipPartType part);
    void ClickBtn();

    EquipPartType partType{};
    Ref<Button> clickBtn;
    Ref<Image> equipBg;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> useLevelText;
    Ref<Label> partLevelText;
    Ref<Node> selectBg;

    RoleType roleType{};
    EquipPtr equipData;
    bool isAnvil = false;
    bool strengthen = true;
    Handler<EquipPartType> selectPartCallBack;

protected:
    void OnCreate() override;
};
