#include "framework/ui/GrayButton.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GrayButton, Component)

void GrayButton::AddClickListener(Handler<> handler) {
    GetBtn().onClick.Add(std::move(handler));
}

bool GrayButton::interactable() {
    GetBtn();
    return curInteractable;
}

void GrayButton::SetInteractable(bool value) {
    GetBtn().SetInteractable(value);
    curInteractable = value;
    if (const auto target = GetNode()->Find<Image>()) {
        target->color = Color{};
        target->greyscale = !value;
    }
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (const auto image = child->Find<Image>()) image->greyscale = !value;
    }
}

Button& GrayButton::GetBtn() {
    if (!btn) {
        btn = GetNode()->Get<Button>();
        SetInteractable(btn->interactable);
    }
    return *btn;
}
