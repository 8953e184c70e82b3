/*
 * Lets a tap, the current state and the listeners decide whether a toggle changes. OnPointerClick
 * writes the state through SetSelect, and the looks follow from the widget's onValueChanged signal
 * rather than from the tap itself.
 */
#include "framework/ui/QuillonToggle.h"

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "framework/core/TextFormat.h"

REGISTER_COMPONENT(QuillonToggle, BaseComponent, toggle, normalRoot, selectRoot)

void QuillonToggle::OnCreate() {
    toggle->onValueChanged.Add(this, &QuillonToggle::OnValueChange);
}

void IQuillonToggle::Init(OnToggleClickEventHandler onClick, std::any inf, bool canSwitchOff) {
    OnClickEvent = std::move(onClick);
    Inf = std::move(inf);
    CanSwitchOff = canSwitchOff;
}

void IQuillonToggle::Init(OnToggleClickEventHandler onClick, OnToggleClickWhileIsOnEventHandler onClickWhileOn,
                          std::any inf, bool canSwitchOff) {
    Init(std::move(onClick), std::move(inf), canSwitchOff);
    OnClickWhileIsOnEvent = std::move(onClickWhileOn);
}

void QuillonToggle::OnPointerClick(const PointerEvent&) {
    if (!Pointer::GroupsAllow(*GetNode())) return;
    if (!GetCurSelect()) {
        // The listeners run before the state changes, so the toggle still reads as off when they
        // are called. It is turned on afterwards, whatever they did.
        OnClickEvent(*this);
        SetSelect(true);
    } else if (!OnClickWhileIsOnEvent.Empty()) {
        OnClickWhileIsOnEvent(*this);
    } else if (CanSwitchOff) {
        SetSelect(false);
    }
}

void QuillonToggle::OnValueChange(bool on) {
    selectRoot->SetActive(on);
    normalRoot->SetActive(!on);
    Console::Info(Format("onvaluechange:{0}", on));
}
