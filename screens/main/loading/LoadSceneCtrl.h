#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BaseComponent.h"

struct AckLogin;

// Runs the loading screen: prepares sprites and tables, logs in, starts the publisher SDK, and hands over to the game
// scene once the bar has run and the server's time has arrived. Without a server it waits for ever.
class LoadSceneCtrl : public BaseComponent {
public:
    Ref<Image> loadImage;
    Ref<Label> loadText;
    Ref<Label> tipText;
    std::string tip1 = "Loading the game...";
    std::string tip2 = "Checking game resources...";
    std::string tip3 = "Loading complete, entering the game...";

private:
    void OnStart() override;
    void OnFrame() override;
    Routine WaitConnerOver();
    // It outlives the screen: the client logs in again when the server has forgotten the device.
    static void OnAckGetPlayerData(const AckLogin& login);
    void OnAckGetWebTime();
    void LoadSuccess();
    void WillToLoadScene();

    bool isTweenOver = false;
    bool webIsOver = false;
};
