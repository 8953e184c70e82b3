#pragma once

// Gives the framework what it needs of the game (see GameHooks). Call it before the first scene loads.
void InstallGameHooks();
