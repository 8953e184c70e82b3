/*
 * Moves and scales a bar item's icon between a resting and a selected pose, and wires its button
 * to report the item's index. The icon has to be bound before Init with the index runs, because
 * that call records its rest position. Until then PlaySelectAnim returns early and Reset moves
 * nothing.
 */
#include "framework/ui/SelectionBarItem.h"

#include "engine/scene/Registration.h"
#include "framework/ui/UIWidgets.h"

REGISTER_COMPONENT(SelectionBarTemplateComponent, BaseComponent, iconRect, btn_change)

void TweenBatch::CleanTweens() {
    for (const Tween& tween : tweens) tween.Kill();
    tweens.clear();
}

void ISelectionBarTemplate::Init(int index, Vec2 selectOffPos, OnSelectEventHandle ev) {
    selectEvent.Clear();
    selectEvent.Add(std::move(ev));
    itemIndex = index;
    if (!iconRect) return;
    // Recorded once only. With rest (0, 0) and offset (0, 20), a repeated Init on a selected icon
    // would otherwise take (0, 20) as rest and select at (0, 40).
    if (!basePos) basePos = iconRect->LocalPosition();
    selectPos = *basePos + selectOffPos;
}

// Only animates: InSelect stays as it is, for the caller to set.
void ISelectionBarTemplate::PlaySelectAnim(bool selected, float selectScale, float time) {
    if (!iconRect || !basePos) return;
    twns.CleanTweens();
    const Vec2 position = selected ? selectPos : *basePos;
    if ((iconRect->LocalPosition() - position).Length() > minDiff) {
        twns.SetTween(Tweens::LocalMove(iconRect, position, time));
    }
    const Vec2 scale = Vec2{1, 1} * (selected ? selectScale : 1);
    if ((iconRect->scale - scale).Length() > minDiff) twns.SetTween(Tweens::Scale(iconRect, scale, time));
}

void ISelectionBarTemplate::Reset() {
    twns.CleanTweens();
    InSelect = false;
    if (!iconRect || !basePos) return;
    iconRect->SetLocalPosition(*basePos);
    iconRect->SetScale(1);
}

// The listener ends with this object, so a recycled node answers only to its new item.
void SelectionBarTemplate::Init(const std::any&) {
    if (const auto icon = Get<UIImage>("Icon")) iconRect = icon->rectTransform();
    btn_change = transform->Get<Button>();
    btn_change->onClick.Add(this, [this] { OnBtn(); });
}

void SelectionBarTemplateComponent::OnStart() {
    btn_change->onClick.Add(this, [this] { OnBtn(); });
}
