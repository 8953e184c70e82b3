#pragma once

#include <string_view>

// Keys go by name: "A" to "Z", "0" to "9", "F1", "Space", "Return", "Escape", "Backspace", "Left", "Left Alt", ...
namespace Keyboard {

// True during the frame that follows the press, in developer mode and while no input field has the focus.
bool DeveloperKeyPressed(std::string_view key);

// Fed by the window and the test driver.
void Press(std::string_view key);
void Type(std::string_view text);

// Called by the frame loop.
void EndFrame();

}  // namespace Keyboard
