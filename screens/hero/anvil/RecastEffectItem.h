#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Label;
struct EquipEffect;

// A row of the recasting tab: one extra effect, or room for one. Its node carries the button.
class RecastEffectItem : public Component {
public:
    static constexpr int kNoRow = -1;

    // `effect` is read only with `hadEffect`. `allowed` says whether the equipment's rarity has this row.
    void SetData(int row, bool hadEffect, bool allowed, const EquipEffect& effect);
    // Also takes the marks of a selection away.
    void SetCanClick(bool clickable);
    void SetSelect(bool selected);
    bool GetCanCanClick() const { return canSelect; }
    // It hears the row's index, or kNoRow when the row was selected already.
    void SetCallBack(Handler<int> callBack) { clickCallBack = std::move(callBack); }
    void ClickBtn();

    // The ground of a selected row, the empty box of a clickable one, and the tick in that box.
    Ref<Node> selectDi;
    Ref<Node> selectBg;
    Ref<Node> selectImage;
    Ref<Label> effectTypeText;
    Ref<Label> effectValueText;
    Ref<Label> noneEffectText;
    Ref<Label> scoreText;
    // Covers a row that the rarity does not have.
    Ref<Node> closedImage;

    Handler<int> clickCallBack;
    bool canSelect = false;
    bool isSelect = false;
    int index = 0;

protected:
    void OnCreate() override;
};
