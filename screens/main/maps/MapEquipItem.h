/*
 * Declares a drop icon that remembers its map and its equipment, and hands itself to a callback
 * when clicked.
 */
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class Button;
class Image;
class Label;
struct EquipConfig;

// The icon of one equipment that a map's bosses can drop.
class MapEquipItem : public Component {
public:
    using CallBack = Handler<const MapEquipItem&>;

    // May be called again on the same icon: it replaces the map, the equipment and the callback.
    void SetData(int mapIndex, const std::string& equipName, EquipRarity rarity, CallBack callBack);
    // Passing the icon lets one handler serve many icons and ask each for its map and equipment.
    void ClickShowBtn() { showEquipCallBack(*this); }

    int GetLevel() const { return levelIndex; }
    const EquipConfig* GetEquipConfig() const { return equipConfig; }

    Ref<Button> showBtn;
    Ref<Image> itemBGImage;
    Ref<Image> lightImage;
    Ref<Image> iconImage;
    Ref<Label> valueText;

private:
    void OnCreate() override;

    int levelIndex = 0;
    // Not owned. Null until SetData has run.
    const EquipConfig* equipConfig = nullptr;
    CallBack showEquipCallBack;
};
