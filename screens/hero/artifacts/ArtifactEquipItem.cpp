/*
 * Fills one smelting place with a piece of equipment or with the empty look, and hands a tapped
 * piece to the handler its owner set.
 */
#include "screens/hero/artifacts/ArtifactEquipItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(ArtifactEquipItem, Component, clickBtn, itemBGImage, lightImage, iconImage, valueText)

void ArtifactEquipItem::OnCreate() {
    clickBtn->onClick.Add(this, &ArtifactEquipItem::ClickItem);
}

void ArtifactEquipItem::SetData(EquipPtr equip) {
    equipData = std::move(equip);
    if (equipData) {
        EquipDisplay::ShowPictures(*equipData, *itemBGImage, *lightImage, *iconImage);
        valueText->text = GameModel::ShowEquipLevel(*equipData);
    } else {
        EquipDisplay::ShowEmpty("none", *itemBGImage, *lightImage, *iconImage);
        // ShowEmpty is not given the label, so the last piece's level would stay without this.
        valueText->text.clear();
    }
}

void ArtifactEquipItem::ClickItem() {
    // Taps on an empty place stop here, so the handler never receives null.
    if (equipData) recyCallBack(equipData);
}
