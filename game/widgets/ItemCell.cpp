/*
 * Fills a reward cell from a bag item by switching on its type, which decides the icon and the
 * text in the label. Icons come from sprites looked up by name or from fixed positions in
 * extraSprite. Equipment goes through ShowEquip, which also replaces the background and the light
 * with those of its rarity, while the stackable kinds end in ShowStack. A cell can be refilled, so
 * SetData puts the plain background sprite back before it draws.
 */
#include "game/widgets/ItemCell.h"

#include "engine/scene/Registration.h"
#include "framework/services/SpriteManager.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(ItemCell, Component, extraSprite, itemBGImage, lightImage, iconImage, valueText, normalIconSize)

namespace {

// Positions in extraSprite.
enum Extra { kCoin, kDiamond, kExp, kForgeStones, kTickets = 5, kShardBundle };

Sprite Named(std::string_view name) {
    return SpriteManager::Instance().GetSprite(name);
}

void ShowAtNativeSize(Image& image, Sprite sprite) {
    image.sprite = sprite;
    // Measures the sprite just assigned, so it has to follow the assignment.
    image.SetNativeSize();
    // Without a sprite an image would be a white rectangle.
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void ItemCell::SetData(const BagItemData& item) {
    bagItemData = item;
    // Taken before ShowEquip can put a rarity's sprite in its place; once a sprite is held, later
    // calls leave it alone.
    if (!plainFrame) plainFrame = itemBGImage->sprite;
    itemBGImage->sprite = plainFrame;
    lightImage->GetNode()->SetActive(item.itemType == ItemType::equip);

    switch (item.itemType) {
        case ItemType::equip: ShowEquip(*item.Equip()); break;
        case ItemType::gem: ShowStack(Named(item.Gem().spriteName), item.Gem().hadCount); break;
        case ItemType::coin: ShowStack(extraSprite.at(kCoin), item.Count()); break;
        case ItemType::diamond: ShowStack(extraSprite.at(kDiamond), item.Count()); break;
        case ItemType::exp:
            // A base of 500 with isDouble set reads x1000. The LL factor widens an int base before
            // the multiplication.
            ShowStack(extraSprite.at(kExp), item.Exp().baseExpValue * (item.Exp().isDouble ? 2LL : 1LL));
            break;
        case ItemType::skillDebris:
            // A skillIndex of 3 looks up the sprite "suipian3".
            ShowStack(Named("suipian" + std::to_string(item.Debris().skillIndex)), item.Debris().hadCount);
            break;
        case ItemType::intensify: ShowSmallStack(extraSprite.at(kForgeStones), item.Count()); break;
        case ItemType::tickets: ShowSmallStack(extraSprite.at(kTickets), item.Count()); break;
        case ItemType::skillDebrisNum: ShowSmallStack(extraSprite.at(kShardBundle), item.Count()); break;
        case ItemType::none: break;
    }
}

void ItemCell::ShowEquip(const EquipData& equip) {
    // The enumerator's name doubles as a sprite name, so renaming a rarity also changes which
    // sprites are looked up.
    const std::string rarity{EnumName(equip.equipRarity)};
    ShowAtNativeSize(*iconImage, Named(equip.spriteName));
    ShowAtNativeSize(*itemBGImage, Named(rarity));
    ShowAtNativeSize(*lightImage, Named(rarity + "Light"));
    valueText->text = GameModel::ShowEquipLevel(equip);
}

void ItemCell::ShowStack(Sprite icon, long long count) {
    ShowAtNativeSize(*iconImage, icon);
    valueText->text = "x" + std::to_string(count);
}

void ItemCell::ShowSmallStack(Sprite icon, int count) {
    ShowStack(icon, count);
    // ShowStack has just applied the native size, so the fixed size must come after it or be lost.
    iconImage->GetNode()->SetSize(normalIconSize);
    iconImage->keepAspect = true;
}
