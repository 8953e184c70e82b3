/*
 * Draws one drop icon from an equipment's name and rarity, and reports clicks on it. SetData
 * stores what a click needs, so it has to come before the first click.
 */
#include "screens/main/maps/MapEquipItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(MapEquipItem, Component, showBtn, itemBGImage, lightImage, iconImage, valueText)

void MapEquipItem::OnCreate() {
    showBtn->onClick.Add(this, &MapEquipItem::ClickShowBtn);
}

void MapEquipItem::SetData(int mapIndex, const std::string& equipName, EquipRarity rarity, CallBack callBack) {
    showEquipCallBack = std::move(callBack);
    levelIndex = mapIndex;
    // It is dereferenced below, so the name must be one that EquipCtrl knows.
    equipConfig = EquipCtrl::Instance().GetTargetEquipConfig(equipName);

    // It looks like a piece of that kind whose effects are not yet rolled.
    EquipData sample;
    // Copies just the EquipKind part. The other fields of the sample keep their defaults, except
    // the rarity set next.
    static_cast<EquipKind&>(sample) = *equipConfig;
    sample.equipRarity = rarity;
    EquipDisplay::ShowPictures(sample, *itemBGImage, *lightImage, *iconImage);
    valueText->text = GameModel::ShowEquipLevel(sample);
}
