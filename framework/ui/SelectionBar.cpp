/*
 * Keeps one button of a bar selected and animates the items to match. Both kinds of bar gather
 * their items in Init and pass them through InitParts to Adopt, which gives each item a callback
 * to SetSelect. SetSelect marks the item, lets UpdataUI start the animations from curSelect, and
 * tells the listeners last. Items made by EnsureSize are arranged only at the next SetSelect.
 */
#include "framework/ui/SelectionBar.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIWidgets.h"

REGISTER_COMPONENT(SelectionBarComponent, BaseComponent, UseContainer, selectScale, selectOffpos, expandDir, changeTime,
                   needCursor, spacing, baseSize)

ISelectionBarTemplate* ISelectionBar::Item::operator->() const {
    // `item` is a plain pointer and can't tell that its object is gone; `life` refers to the same
    // object and can.
    if (!life) ThrowDeadRef(__PRETTY_FUNCTION__);
    return item;
}

void ISelectionBar::InitParts(const Node& bar, const std::vector<Item>& items) {
    const Vec2 size = bar.FindChild("Btns")->Size();
    basePos = {-size.x / 2, size.y / 2};
    cursorTran = bar.FindChild("Cursor");
    SetNeedCursor(needCursor);
    Adopt(items);
}

void ISelectionBar::SetNeedCursor(bool value) {
    needCursor = value;
    if (cursorTran) cursorTran->SetActive(value);
}

void ISelectionBar::EnsureSize(int count) {
    // Must precede Adopt, which replaces allBtns and with it the bar's hold on the old items.
    for (const Item& item : allBtns) item->Reset();
    Adopt(MakeItems(count));
}

void ISelectionBar::Adopt(const std::vector<Item>& items) {
    const Vec2 offset{expandDir == EExpandDir::Vertical ? selectOffpos : 0,
                      expandDir == EExpandDir::Horizontal ? selectOffpos : 0};
    allBtns = items;
    for (int i = 0; i < std::ssize(allBtns); ++i) {
        allBtns[i]->Init(i, offset, {BarOwner(), [this](int index) { SetSelect(index); }});
    }
}

void ISelectionBar::SetSelect(int index) {
    const Item& chosen = allBtns.at(index);
    for (const Item& item : allBtns) item->InSelect = &item == &chosen;
    curSelect = index;
    UpdataUI();
    selectEvent(index);
}

void ISelectionBar::UpdataUI() {
    queTweens.CleanTweens();
    for (int i = 0; i < std::ssize(allBtns); ++i) {
        allBtns[i]->PlaySelectAnim(i == curSelect, selectScale, changeTime);
        // In a horizontal bar these are the values the item will end up with, so the cursor heads
        // for the final place rather than for one in mid-tween.
        const auto [position, size] = Arrange(i);
        if (i != curSelect || !needCursor || !cursorTran) continue;
        queTweens.SetTween(Tweens::SizeDelta(cursorTran, size, changeTime));
        queTweens.SetTween(Tweens::LocalMove(cursorTran, position, changeTime));
    }
}

std::pair<Vec2, Vec2> ISelectionBar::Arrange(int index) {
    const Ref<Node> node = allBtns[index]->ItemNode();
    Vec2 position = node->LocalPosition();
    Vec2 size = node->sizeDelta;
    if (expandDir != EExpandDir::Horizontal) return {position, size};

    const float width = baseSize.x;
    size.x = index == curSelect ? width * selectScale : width;
    // Items after the selected one move over by its extra width. With width 100, spacing 10, scale
    // 1.2, basePos.x -200 and item 1 selected, items 0 to 2 get x values of -150, -30 and 90,
    // which keeps the gaps between them at 10.
    const float widening = index > curSelect ? width * (selectScale - 1) : 0;
    position.x = basePos.x + (width + spacing) * static_cast<float>(index) + (size.x / 2 + widening);
    if (std::abs(node->LocalPosition().x - position.x) > ISelectionBarTemplate::minDiff) {
        queTweens.SetTween(Tweens::LocalMove(node, position, changeTime));
    }
    if (std::abs(node->sizeDelta.x - size.x) > ISelectionBarTemplate::minDiff) {
        queTweens.SetTween(Tweens::SizeDelta(node, size, changeTime));
    }
    return {position, size};
}

void SelectionBar::Init(const std::any&) {
    std::vector<Item> items;
    tranContainer = transform->FindChild("Btns");
    const int count = tranContainer->ChildCount();
    // One child or none calls for a container. If there is no such container, the loop runs and
    // takes a single child as an ordinary item.
    if (count <= 1) btnContainer = Get<UIContainer>("Btns");
    for (int i = 0; !btnContainer && i < count; ++i) {
        const std::string path = "Btns/Template" + (i == 0 ? "" : Format(" ({0})", i));
        const auto item = Get<SelectionBarTemplate>(path);
        if (!item) throw QuillonFrameworkException(transform->Path() + " has no item " + path);
        items.emplace_back(item);
    }
    Get<TranUINode>("Cursor");
    InitParts(*transform, items);
}

void SelectionBarComponent::Init() {
    const Ref<Node> btns = GetNode()->FindChild("Btns");
    std::vector<Item> items;
    if (UseContainer) {
        btnContainer = btns->Find<UIContainerComponent>();
        if (btnContainer) btnContainer->Init();
    } else {
        for (const auto& item : btns->FindAllInChildren<SelectionBarTemplateComponent>()) {
            // Inactive items are left out and so take up no index.
            if (item->GetNode()->ActiveSelf()) items.emplace_back(item);
        }
    }
    InitParts(*GetNode(), items);
}
