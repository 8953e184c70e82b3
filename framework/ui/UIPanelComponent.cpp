/*
 * Closes component panels, by code or by a tap on the mask, and destroys the node once BeginClose
 * calls back.
 */
#include "framework/ui/UIPanelComponent.h"

#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/core/GameHooks.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UIPanelComponent, BaseComponent)

void UIPanelComponent::Init(const std::any&) {
    CollectEffects(*GetNode());
}

void UIPanelComponent::Close() {
    BeginClose(*GetNode(), {this, &UIPanelComponent::DestaroyPanel});
}

void UIPanelComponent::OnClick_Mask() {
    // The sound hook is optional; without one the panel just closes silently.
    if (const auto& play = GameHooks::Instance().playMaskSound) play("qtguangbi.mp3");
    Close();
}

void UIPanelComponent::DestaroyPanel() {
    GetNode()->Destroy();
    // Lowered before FinishClose, so whatever that runs sees the count without this panel.
    GI::UIMgr().AddPanelCount(-1);
    FinishClose();
}
