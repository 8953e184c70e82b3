#pragma once

#include <string>

#include "app/Options.h"

// The one place where the layers are put together, for the game and for the tests that play it. Whatever keeps the game
// from starting throws std::runtime_error with one clear line.
namespace Wiring {

// Any free port that only this machine can reach.
inline const ServerAddress kFreeLoopbackPort{"127.0.0.1", 0};

// The local server's part of a data folder.
std::string ServerFolder(const std::string& dataFolder);

// Builds every scene and template once, off stage: a mistake is told now, not when the player opens that panel.
void CheckContent();

// Connects the rooms and the stand-ins. The content must have been located and the data folder opened.
void Assemble(const Options& options);
// The game's next connection goes there.
void UseServer(const ServerAddress& address);

}  // namespace Wiring
