#include "engine/input/Keyboard.h"

#include <set>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"

namespace Keyboard {
namespace {

std::set<std::string, std::less<>> pressed;
std::set<std::string, std::less<>> held;

}  // namespace

bool Pressed(std::string_view key) {
    return pressed.contains(key);
}

bool DeveloperKeyPressed(std::string_view key) {
    return Application::DeveloperMode() && Pressed(key) && !InputField::Focused();
}

bool Held(std::string_view key) {
    return held.contains(key);
}

// A field with the focus keeps the keys to itself.
void Press(std::string_view key) {
    if (const auto field = InputField::Focused()) {
        Console::Guarded([&] { field->HandleKey(key); });
    } else if (held.emplace(key).second) {
        pressed.emplace(key);
    }
}

void Release(std::string_view key) {
    held.erase(std::string(key));
}

void Type(std::string_view text) {
    if (const auto field = InputField::Focused()) Console::Guarded([&] { field->Insert(text); });
}

void EndFrame() {
    pressed.clear();
}

}  // namespace Keyboard
