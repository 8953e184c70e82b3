#pragma once

#include <any>

#include "framework/core/BaseComponent.h"
#include "framework/ui/PanelFrame.h"

// A panel as its opener sees it.
class IUIPanelComponent : public PanelFrame {
public:
    virtual void Init(const std::any& param) = 0;
    // A panel closes once: later calls do nothing.
    virtual void Close() = 0;

protected:
    ~IUIPanelComponent() = default;
};

// The base of the component on a panel's root. A panel takes its parameter in Init, which comes after OnCreate and
// before OnStart; when the player is done it sets Result and calls Close. See PanelFrame for the mask and the result.
class UIPanelComponent : public BaseComponent, public IUIPanelComponent {
public:
    // Only a panel whose Init runs this one plays its close effects; the others close at once.
    void Init(const std::any& param) override;
    void Close() override;

private:
    Owner FrameOwner() const final { return this; }
    void OnClick_Mask() final;
    void DestaroyPanel();
};
