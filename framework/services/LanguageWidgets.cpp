/*
 * Puts table entries on image and label components and keeps them current. OnCreate fills the
 * widget once and then subscribes, so each LanguageChangedEvent runs the subclass's Refresh again.
 * Refresh looks its target component up each time and changes nothing when the component or the
 * entry is missing.
 */
#include "framework/services/LanguageWidgets.h"

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/services/LanguageChangedEvent.h"
#include "framework/services/LanguageManager.h"
#include "framework/services/SpriteManager.h"

REGISTER_COMPONENT(LanguageWidget, BaseComponent, key)
REGISTER_COMPONENT(Language_Image, LanguageWidget, isSetNativeSize)
REGISTER_COMPONENT(Language_StyledText, LanguageWidget)
REGISTER_COMPONENT(Language_PlainText, LanguageWidget)

void LanguageWidget::OnCreate() {
    if (key.empty()) return;
    Refresh();
    AddEvent<LanguageChangedEvent>([this] { Refresh(); });
}

void Language_Image::Refresh() {
    const Ref<Image> img = GetNode()->Find<Image>();
    if (!img) return;
    const std::string name = GI::Language().GetSprite(key).value_or("");
    // An absent entry and an empty cell both end here, and the image keeps its earlier sprite.
    if (name.empty()) return;
    img->sprite = GI::SpriteMgr().GetSprite(name);
    if (isSetNativeSize) img->SetNativeSize();
}

void LanguageText::Refresh() {
    const Ref<Label> label = GetNode()->Find<Label>();
    if (!label) return;
    // Unlike an empty sprite name, an empty text is applied and clears the label.
    if (const auto text = GI::Language().GetText(key)) {
        label->text = *text;
    } else {
        Console::Warning("not found Language key:" + key);
    }
}
