#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Corvane {
class UpdateController;
}

// The component that lives as long as the application. It steps the global objects, every timer among them, and lends
// its frame and focus steps to services that are not components.
class GameManager : public Component {
public:
    GameManager();
    ~GameManager() override;

    // Null before the first scene's loader has run, and after the application's end.
    static const Ref<GameManager>& Instance();
    Corvane::UpdateController& UpdateCtrl() { return *updateCtrl; }

    // Told every frame, after the timers.
    Signal<> OnUpdate;
    Signal<bool> ApplicationFocusDo;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAppFocus(bool focused) override { ApplicationFocusDo(focused); }

    std::unique_ptr<Corvane::UpdateController> updateCtrl;
};
