#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class UIPanelComponent;

// Pops its dialog in: it grows with a slight overshoot while it fades in, and a blocker swallows all input meanwhile.
// It must not share a panel with a scale or fade effect.
class MaskCtrl : public Component {
public:
    void InitCompoent();
    // Plays the pop-out, then runs the action.
    void WillClose(Handler<> action);
    // Whether the blocker, if there is one, stops the pointer.
    void SetRaycastTarget(bool blocks);

    float startTime = 0.3f;
    float overTime = 0.2f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { CloseBlocker(); }
    void CloseBlocker();

    Ref<UIPanelComponent> maskPanel;
    Vec2 startScale;
    Ref<CanvasGroup> group;
};
