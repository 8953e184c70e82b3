/*
 * Dresses a card with the pictures, level and rarity trail of a piece of equipment, then raises it
 * by speed times elapsed time with each Move. SetData has to come first, as it sets the flight and
 * the handler that Move uses.
 */
#include "screens/main/shop/CardTweenItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/GameModel.h"
#include "screens/hero/equipment/EquipDisplay.h"

REGISTER_COMPONENT(CardTweenItem, Component, equipBG, lightImage, equipIcon, levelText, tuoWei)

void CardTweenItem::SetData(const BagItemData& card, Flight newFlight, Handler<> onTop) {
    flight = newFlight;
    recycle = std::move(onTop);
    GetNode()->SetLocalPosition(flight.curPos);

    const EquipData& equip = *card.Equip();
    EquipDisplay::ShowPictures(equip, *equipBG, *lightImage, *equipIcon);
    levelText->text = GameModel::ShowEquipLevel(equip);
    for (int i = 0; i < tuoWei->ChildCount(); ++i) {
        // The trails must stand in the numeric order of EquipRarity, as the position is compared
        // with it.
        tuoWei->Child(i)->SetActive(static_cast<EquipRarity>(i) == equip.equipRarity);
    }
}

void CardTweenItem::Move(float seconds) {
    flight.curPos.y += flight.speed * seconds;
    GetNode()->SetLocalPosition(flight.curPos);
    // The handler is taken out before it runs, so a callback that calls SetData again can install
    // a new one without losing it.
    if (flight.curPos.y >= flight.maxHeight) std::exchange(recycle, nullptr)();
}
