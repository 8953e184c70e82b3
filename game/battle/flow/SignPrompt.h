#pragma once

// The sign-in panel, when it opens by itself.
namespace SignPrompt {

// The player has never signed in, and can today.
bool FirstSignIsDue();
// Does nothing if it has opened by itself today.
void OpenOnceADay();

}  // namespace SignPrompt
