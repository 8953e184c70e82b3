#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/equipment/EquipData.h"

class Button;
class Image;
class Label;

// One of the places in which equipment waits to be smelted.
class ArtifactEquipItem : public Component {
public:
    // Null empties it.
    void SetData(EquipPtr equip);
    void SetCallBack(Handler<const EquipPtr&> callBack) { recyCallBack = std::move(callBack); }
    void ClickItem();

    Ref<Button> clickBtn;
    Ref<Image> itemBGImage;
    Ref<Image> lightImage;
    Ref<Image> iconImage;
    Ref<Label> valueText;

    EquipPtr equipData;
    Handler<const EquipPtr&> recyCallBack;

protected:
    void OnCreate() override;
};
