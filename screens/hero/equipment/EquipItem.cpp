/*
 * Draws one worn slot of a hero and routes its taps. SetData and ShowAnvil store their arguments
 * and then redraw the whole slot through ShowUI, so they may come in either order. What a tap does
 * is decided at the moment of the tap, from isAnvil and equipData.
 */
#include "screens/hero/equipment/EquipItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/data/saves/RoleUseData.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(EquipItem, BaseComponent, partType, clickBtn, equipBg, lightImage, equipIcon, useLevelText,
                   partLevelText, selectBg)

void EquipItem::OnCreate() {
    clickBtn->onClick.Add(this, &EquipItem::ClickBtn);
    selectBg->SetActive(false);
}

void EquipItem::SetData(RoleType hero, EquipPtr equip) {
    roleType = hero;
    equipData = std::move(equip);
    ShowUI();
}

void EquipItem::ShowAnvil(bool anvil, bool strengthening) {
    isAnvil = anvil;
    strengthen = strengthening;
    ShowUI();
}

void EquipItem::ShowUI() {
    useLevelText->GetNode()->SetActive(HadEquip());
    if (equipData) {
        EquipDisplay::ShowPictures(*equipData, *equipBg, *lightImage, *equipIcon);
        useLevelText->text = GameModel::ShowEquipLevel(*equipData);
    } else {
        // An empty slot shows the frame of its part, looked up by the part's index.
        EquipDisplay::ShowEmpty(GameModel::equipPareBaseSpriteNames.at(ToIndex(partType)), *equipBg, *lightImage,
                                *equipIcon);
    }
    const RoleUseData& hero = *GameModel::Instance().roleSaveDataDic().at(roleType);
    // This level is saved with the hero's part and not with the equipment, so it is shown for an
    // empty slot too.
    partLevelText->text = Format("+{0}", hero.curRoleEquips_StrengthenLevel.at(partType));
}

void EquipItem::SelectPartType(EquipPartType part) {
    selectBg->SetActive(part == partType);
}

void EquipItem::ClickBtn() {
    // At the anvil an empty slot can be chosen as well. Elsewhere a tap on an empty slot does
    // nothing.
    if (isAnvil) {
        selectPartCallBack(partType);
    } else if (equipData) {
        EquipDisplay::OpenDetails({.roleType = roleType, .isEuqip = true, .equipPartType = partType});
    }
}
