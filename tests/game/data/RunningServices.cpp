/*
 * Starts the game's services on a recording net client, passing through LoadScene into GameScene.
 * The two scene files are written before anything loads them, and the client is in place before
 * the first scene runs. Login and loading flags are then set by hand, so no server answer is
 * needed.
 */
#include "tests/game/data/RunningServices.h"

#include "framework/core/GI.h"
#include "framework/core/SceneController.h"
#include "game/data/InstallGameHooks.h"
#include "game/model/GameModel.h"
#include "game/net/EntireManager.h"

namespace test {

void RecordingNet::Send(const Message& message) {
    // A message that is neither of these two types leaves no trace here.
    if (const auto* record = message.As<ReqUpload>()) records.push_back(record->contentType);
    if (const auto* upload = message.As<ReqSavePlayerData>()) players.push_back(upload->playerData);
}

RunningServices::RunningServices() {
    for (const std::string scene : {"LoadScene", "GameScene"}) {
        WriteContent("Resources/Scenes/" + scene + ".xml", R"(<Scene>
            <GameLoader name="GameLoader"/>
            <Canvas name="Canvas"/>
            <Include name="GameServices" template="Prefabs/GameServices"/>
        </Scene>)");
    }
    InstallGameHooks();
    EntireManager::Instance().NetCtrl = net;
    LoadScene("LoadScene");
    EntireManager::Instance().IsFirstLogin = false;
    GameModel::Instance().isLoadingOver = true;
    GameModel::Instance().Oninit();
    EnterScene("GameScene");
}

void RunningServices::EnterScene(std::string_view name) {
    GI::SceneCtrl().LoadScene(name);
    RunFrames(2);
}

}  // namespace test
