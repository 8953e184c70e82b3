#pragma once

#include <memory>

#include "game/net/INetController.h"

// Holds the game server's client for as long as the application runs.
class EntireManager {
public:
    static EntireManager& Instance();

    // Called by GameManager's creation.
    void Init();

    std::shared_ptr<INetController> NetCtrl;
    // This is the application's first start on the device.
    bool IsFirstLogin = false;

private:
    EntireManager();
    void OnInit();
};
