#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/rewards/BagItemData.h"

class Button;
class Image;
class Label;

// A slot of the timed shop. It shows its item and price, and sells it once.
class ShopItem : public Component {
public:
    void SetData(const BagItemData& item, int price, int slot);

    Sprite skillSprite;
    Sprite ticketsSprite;
    Sprite intensifySprite;
    Ref<Image> titleBg;
    Ref<Label> titleText;
    Ref<Image> equipBg;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> useLevelText;
    Ref<Label> costText;
    Ref<Image> costTypeImage;
    Ref<Button> buyBtn;
    // The mark of a slot that is sold out.
    Ref<Image> overImage;
    Vec2 normalIconSize{100, 100};

private:
    void OnCreate() override;
    void ShowEquip(const EquipData& equip);
    void ShowGoods(Sprite icon, std::string name);
    void FitTitleBg();
    void ShowPrice();
    void ShowSoldState();
    bool Sold() const;
    void ClickBuyBtn();
    void UploadPurchase() const;

    BagItemData bagItemData;
    int costValue = 0;
    int itemIndex = 0;
    std::string itemName;
};
