#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/data/equipment/EquipData.h"

class Button;
class Image;
class Label;

// A slot of the bag's gem tab. All that can be done with it is to select it for breaking down.
class BagGemItem : public Component {
public:
    void SetData(int slot, std::optional<GemData> gem);
    void ShowUI();
    void ClickBtn();
    // Also clears the selection.
    void SetDecompostion(bool on);
    bool CheckIsSelectDecompostion() const { return isSelect; }

    Ref<Button> clickBtn;
    Ref<Image> icon;
    Ref<Label> numText;
    // The empty box and its tick.
    Ref<Node> selectDecompostionImage;
    Ref<Node> affirmDecompostionImage;

    std::optional<GemData> curGem;
    bool isHad = false;
    int index = 0;
    bool isInDecompostion = false;
    bool isSelect = false;

protected:
    void OnCreate() override;
};
