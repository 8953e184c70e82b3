/*
 * Animates a dialog open and shut, with a separately created mask panel that blocks input
 * meanwhile. OnStart shrinks the node and grows it back to its designed scale; WillClose shrinks
 * it again and then runs the caller's action. The mask stops taking hits once the opening is over,
 * takes them again when closing starts, and is closed before the action runs.
 */
#include "game/widgets/MaskCtrl.h"

#include "engine/core/Console.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(MaskCtrl, Component, startTime, overTime)

namespace {

constexpr float kShrunkScale = 0.3f;

}  // namespace

void MaskCtrl::OnCreate() {
    // Read before OnStart shrinks the node, since both animations are measured from it: a designed
    // scale of 1 opens from 0.3.
    startScale = GetNode()->scale;
    InitCompoent();
}

void MaskCtrl::InitCompoent() {
    group = GetNode()->GetOrAdd<CanvasGroup>();
}

void MaskCtrl::OnStart() {
    maskPanel = GI::UIMgr().Create("Prefabs/Panel/maskPanel");
    GetNode()->scale = startScale * kShrunkScale;
    group->alpha = 0;
    if (const auto panel = GetNode()->Find<UIPanelComponent>()) {
        panel->FadeInMask(startTime);
    } else {
        Console::Warning("MaskCtrl found no panel component on " + GetNode()->Path());
    }
    Tweens::FadeGroup(group, 1, startTime).SetEase(Ease::Linear);
    Tweens::Scale(GetNode(), startScale, startTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        SetRaycastTarget(false);
    });
}

void MaskCtrl::WillClose(Handler<> action) {
    Tweens::FadeGroup(group, 0, overTime).SetEase(Ease::Linear);
    SetRaycastTarget(true);
    Tweens::Scale(GetNode(), startScale * kShrunkScale, overTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, action = std::move(action)] {
            CloseBlocker();
            action();
        });
}

void MaskCtrl::SetRaycastTarget(bool blocks) {
    if (maskPanel) maskPanel->GetNode()->Get<Image>()->takesHits = blocks;
}

// Also called from OnDestroy, so a dialog destroyed without its closing animation still takes its
// blocker away.
void MaskCtrl::CloseBlocker() {
    if (maskPanel) maskPanel->Close();
}
