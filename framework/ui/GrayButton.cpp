#include "framework/ui/GrayButton.h"

#include "engine/core/Console.h"
#include "engine/data/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registration.h"
#include "framework/services/utility/UiLayout.h"

BOOST_DESCRIBE_STRUCT(ImageMaterial, (), (greyscale))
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
    if (const auto target = GetNode()->Find<Image>())
        target->color = Corvane::Utility::UiLayout::NewColor(255, 255, 255, 255);
    if (value) {
        SetNorSprite();
    } else {
        SetDisSprite();
    }
}

void GrayButton::SetDisSprite() {
    if (!garyMaterial) return Console::Warning("garyMaterial is null");
    Apply(*garyMaterial);
}

void GrayButton::Apply(ImageMaterial material) {
    const auto apply = [material](const Ref<Node>& node) {
        if (const auto image = node->Find<Image>()) image->greyscale = material.greyscale;
    };
    apply(GetNode());
    for (const Ref<Node>& child : GetNode()->Children()) apply(child);
}

Button& GrayButton::GetBtn() {
    if (!btn) {
        btn = GetNode()->Get<Button>();
        garyMaterial = Json::FromText<ImageMaterial>(Resources::LoadText("GrayTexture").value_or(""));
        SetInteractable(btn->interactable);
    }
    return *btn;
}
