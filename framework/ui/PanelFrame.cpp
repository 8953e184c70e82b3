/*
 * Runs a panel's mask and its closing. BeginClose sets the closing flag, which ends the WaitClose
 * routines and makes the mask ignore taps, then leaves `destroy` to the longest close effect or
 * calls it directly. FinishClose removes the mask before it hands Result to the callbacks, so
 * Result must be set by then.
 */
#include "framework/ui/PanelFrame.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "framework/core/GI.h"
#include "framework/ui/UIMask.h"
#include "framework/ui/UIShowHideEffects.h"

void PanelFrame::InitMask(const Ref<Node>& maskObject, bool clickDisappear) {
    mask = maskObject;
    if (!clickDisappear) return;
    mask->Add<ClickTrigger>()->onClick.Add(FrameOwner(), [this](const PointerEvent&) {
        if (!closing) OnClick_Mask();
    });
}

void PanelFrame::SetMaskColor(Color color) {
    mask->Get<Image>()->color = color;
}

void PanelFrame::FadeInMask(float seconds) {
    if (mask) mask->Get<UIMask>()->FadeIn(seconds);
}

Routine PanelFrame::WaitClose() {
    return GI::RoutineMgr().StartRoutine(UntilClosing().OwnedBy(FrameOwner()));
}

Routine PanelFrame::UntilClosing() {
    while (!closing) co_await NextFrame{};
}

void PanelFrame::CollectEffects(const Node& root) {
    showHideEffects = root.FindAll<UIShowHideBaseEffect>();
}

void PanelFrame::BeginClose(Node& root, const Handler<>& destroy) {
    if (std::exchange(closing, true)) return;
    root.GetOrAdd<CanvasGroup>()->interactable = false;
    if (!CheckShowHideEffect(destroy)) destroy();
}

bool PanelFrame::CheckShowHideEffect(const Handler<>& destroy) {
    // For an empty list this is the end iterator, which the loop below then never dereferences. Of
    // equal durations the first wins: with 0.2, 0.5 and 0.5 the second effect gets `destroy` and
    // the others get null.
    const auto longest =
        std::ranges::max_element(showHideEffects, {}, [](const auto& effect) { return effect->durationOut; });
    for (const auto& effect : showHideEffects) effect->CloseWithEffect(effect == *longest ? destroy : nullptr);
    return !showHideEffects.empty();
}

void PanelFrame::DestroyMask() const {
    if (mask) mask->Destroy();
}

void PanelFrame::FinishClose() {
    DestroyMask();
    m_closedCallback(Result);
}
