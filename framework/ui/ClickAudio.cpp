#include "framework/ui/ClickAudio.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ClickAudio, Component, type)

void ClickAudio::OnCreate() {
    if (const auto btn = GetNode()->Find<Button>()) btn->onClick.Add(this, &ClickAudio::OnClick);
}
