/*
 * Adds to the game run what a journey needs: earlier lives in a child process, access to the saved
 * state, and screenshots.
 */
#include "tests/harness/Game.h"

#include <cstdlib>

#include "engine/data/Files.h"
#include "engine/graphics/Screenshot.h"

namespace test {

void Game::EarlierLife(const std::function<void()>& life) {
    // Quit runs inside the child, because the game to be closed was launched there and not in this
    // process.
    CrashedLife([&] {
        life();
        Quit();
    });
}

void Game::CrashedLife(const std::function<void()>& life) {
    InChildProcess(life);
}

DataManager& Game::Data() {
    return DataManager::Instance();
}

void Game::Shot(std::string_view name) {
    const char* folder = std::getenv("BRASKLET_SHOTS");
    if (!folder) {
        TakeScreenshot();
        return;
    }
    Files::CreateFolder(folder);
    SaveScreenshot(std::string(folder) + "/" + std::string(name) + ".png");
}

}  // namespace test
