/*
 * Shows one kind of gem with its count and, in breakdown mode, lets a tap toggle its tick. No
 * callback is sent: the choice stays in isSelect until CheckIsSelectDecompostion is asked.
 */
#include "screens/hero/bag/BagGemItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(BagGemItem, Component, clickBtn, icon, numText, selectDecompostionImage, affirmDecompostionImage)

void BagGemItem::OnCreate() {
    clickBtn->onClick.Add(this, &BagGemItem::ClickBtn);
}

// Leaves isSelect and the tick as they are; SetDecompostion is what clears them.
void BagGemItem::SetData(int slot, std::optional<GemData> gem) {
    index = slot;
    curGem = std::move(gem);
    isHad = curGem.has_value();
    ShowUI();
}

void BagGemItem::ShowUI() {
    icon->GetNode()->SetActive(isHad);
    numText->GetNode()->SetActive(isHad);
    selectDecompostionImage->SetActive(isHad && isInDecompostion);
    // The old text and sprite may stay in an emptied slot, since both nodes were hidden above.
    if (!curGem) return;
    numText->text = Format("x{0}", curGem->hadCount);
    EquipDisplay::SetSprite(*icon, curGem->spriteName);
}

void BagGemItem::ClickBtn() {
    if (!isHad || !isInDecompostion) return;
    isSelect = !isSelect;
    affirmDecompostionImage->SetActive(isSelect);
}

void BagGemItem::SetDecompostion(bool on) {
    isInDecompostion = on;
    isSelect = false;
    selectDecompostionImage->SetActive(on && isHad);
    affirmDecompostionImage->SetActive(false);
}
