/*
 * At creation, passes the bar's click signals and switch-off rule to its toggles, numbered from 0.
 */
#include "framework/ui/QuillonSelectBar.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(QuillonSelectBar, BaseComponent, toggles, canSwitchOff)

void QuillonSelectBar::OnCreate() {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->Init(OnClickEvent, OnClickWhileIsOnEvent, i, canSwitchOff);
    }
}
