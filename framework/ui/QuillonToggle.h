#pragma once

#include <any>

#include "engine/ui/Toggle.h"
#include "framework/core/BaseComponent.h"

class QuillonToggle;
using OnToggleClickEventHandler = Signal<QuillonToggle&>;
using OnToggleClickWhileIsOnEventHandler = Signal<QuillonToggle&>;

// A toggle as its bar and its listeners see it.
class IQuillonToggle {
public:
    // Told of a tap that turns it on.
    OnToggleClickEventHandler OnClickEvent;
    // Told of a tap while it is on. With a listener here, it stays on.
    OnToggleClickWhileIsOnEventHandler OnClickWhileIsOnEvent;
    // The caller's own value.
    std::any Inf;
    bool CanSwitchOff = false;

    void Init(OnToggleClickEventHandler onClick, std::any inf, bool canSwitchOff);
    void Init(OnToggleClickEventHandler onClick, OnToggleClickWhileIsOnEventHandler onClickWhileOn, std::any inf,
              bool canSwitchOff);

    virtual void SetSelect(bool selected) = 0;
    virtual bool GetCurSelect() const = 0;

protected:
    ~IQuillonToggle() = default;
};

// A toggle with two looks that decides for itself what a tap does. The widget only holds the state: put it on a node
// that takes no taps, or switch it off.
class QuillonToggle : public BaseComponent, public IQuillonToggle, public PressHandler {
public:
    Ref<Toggle> toggle;
    Ref<Node> normalRoot;
    Ref<Node> selectRoot;

    void SetSelect(bool selected) final { toggle->SetOn(selected); }
    bool GetCurSelect() const final { return toggle->isOn; }

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
    virtual void OnValueChange(bool on);
};
