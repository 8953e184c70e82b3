#pragma once

#include <functional>

class DataManager;

// Where the framework calls up into the game. Set them before the first scene loads; an empty one is skipped.
struct GameHooks {
    static GameHooks& Instance();

    // Prepares the server client. It is the last step of GameManager's creation.
    std::function<void()> initNetwork;
    // Gives the save manager, making it on the first call.
    std::function<DataManager&()> data;
    // Plays the sound of a tap on a panel's mask, given by its file name.
    std::function<void(const char* sound)> playMaskSound;
};
