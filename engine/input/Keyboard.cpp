/*
 * Remembers the names of the keys pressed since the last EndFrame and answers developer shortcuts
 * from them. While an input field has the focus, keys and text go there instead and nothing is
 * remembered; text typed without a focus is dropped.
 */
#include "engine/input/Keyboard.h"

#include <set>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"

namespace Keyboard {
namespace {

std::set<std::string, std::less<>> pressed;

}  // namespace

bool DeveloperKeyPressed(std::string_view key) {
    return Application::DeveloperMode() && pressed.contains(key) && !InputField::Focused();
}

// A field with the focus keeps the keys to itself.
void Press(std::string_view key) {
    if (const auto field = InputField::Focused()) {
        Console::Guarded([&] { field->HandleKey(key); });
    } else {
        pressed.emplace(key);
    }
}

void Type(std::string_view text) {
    if (const auto field = InputField::Focused()) Console::Guarded([&] { field->Insert(text); });
}

void EndFrame() {
    pressed.clear();
}

}  // namespace Keyboard
