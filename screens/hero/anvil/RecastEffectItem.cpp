/*
 * Shows one row of extra-effect data and passes clicks on it to its owner. The row never selects
 * itself: ClickBtn only tells the owner, which answers through SetSelect.
 */
#include "screens/hero/anvil/RecastEffectItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(RecastEffectItem, Component, selectDi, selectBg, selectImage, effectTypeText, effectValueText,
                   noneEffectText, scoreText, closedImage)

void RecastEffectItem::OnCreate() {
    GetNode()->Get<Button>()->onClick.Add(this, &RecastEffectItem::ClickBtn);
}

void RecastEffectItem::SetData(int row, bool hadEffect, bool allowed, const EquipEffect& effect) {
    index = row;
    // Without an effect, a row shows either the note that there is room or the cover, depending on
    // `allowed`; with one it shows neither, whatever `allowed` says.
    noneEffectText->GetNode()->SetActive(allowed && !hadEffect);
    closedImage->SetActive(!allowed && !hadEffect);
    if (!hadEffect) {
        for (const auto& label : {effectTypeText, effectValueText, scoreText}) label->text.clear();
        return;
    }
    effectTypeText->text = GameModel::GetEquipEffectTypeStr(effect.equipEffectType);
    effectValueText->text = EquipDisplay::ExtraEffectValue(effect);
    EquipDisplay::ShowGrade(effect, *scoreText);
    EquipDisplay::SetInk(*scoreText, scoreText->color);
}

void RecastEffectItem::SetCanClick(bool clickable) {
    canSelect = clickable;
    selectBg->SetActive(clickable);
    SetSelect(false);
}

void RecastEffectItem::SetSelect(bool selected) {
    isSelect = selected;
    selectImage->SetActive(selected);
    selectDi->SetActive(selected);
}

// The button itself is not disabled for a row that is not offered, so such clicks are dropped
// here.
void RecastEffectItem::ClickBtn() {
    if (canSelect) clickCallBack(isSelect ? kNoRow : index);
}
