#include "screens/main/loading/LoadSceneCtrl.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/motion/Tween.h"
#include "engine/platform/AppSettings.h"
#include "engine/scene/Registration.h"
#include "framework/core/SceneController.h"
#include "framework/core/TextFormat.h"
#include "framework/services/SpriteManager.h"
#include "game/data/SceneNames.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/net/EntireManager.h"
#include "sdk/TavikMain.h"

REGISTER_COMPONENT(LoadSceneCtrl, BaseComponent, loadImage, loadText, tipText, tip1, tip2, tip3)

namespace {

// The bar runs this far by itself, and there waits for the server.
constexpr float kWaitingProgress = 0.9f;
constexpr float kRunSeconds = 2;
constexpr float kFinishSeconds = 0.2f;

INetController& Net() {
    return *EntireManager::Instance().NetCtrl;
}

void StartSdk() {
    TavikMain::instance->Init(TavikSDKConfig::parse(AppSettings::Current().sdkConfigText, /*usingServer=*/true,
                                                    BannerPosition::BottomCenter, /*debug=*/false),
                              [](const std::string&) { Console::Info("finish init"); });
}

}  // namespace

void LoadSceneCtrl::OnStart() {
    loadImage->fillAmount = 0;
    Tweens::FillAmount(loadImage, kWaitingProgress, kRunSeconds)
        .SetEase(Ease::InOutQuart)
        .OnComplete(this, &LoadSceneCtrl::LoadSuccess);

    for (const char* atlas : {"Atlas/EquipAtlas", "Atlas/CommonAtlas", "Atlas/SkillAtlas"}) {
        SpriteManager::Instance().LoadAtlas(atlas);
    }
    EquipCtrl::Instance().Oninit();
    MyAudioCtrl::Instance()->PlayBgm("bgmshop.mp3");

    Net().AddMessageListener<AckLogin>(Owner::Forever(), &LoadSceneCtrl::OnAckGetPlayerData);
    Net().AddMessageListener<AckWebTime>(this, &LoadSceneCtrl::OnAckGetWebTime);
    tipText->text = tip1;
    StartRoutine(WaitConnerOver());
    StartSdk();
}

void LoadSceneCtrl::OnFrame() {
    loadText->text = FormatArg(loadImage->fillAmount).ToString("P1");
}

Routine LoadSceneCtrl::WaitConnerOver() {
    while (!Net().IsConnect()) co_await NextFrame{};
    tipText->text = tip2;
    Net().WebConnect();
    Net().TouristLogin();
}

void LoadSceneCtrl::OnAckGetPlayerData(const AckLogin& login) {
    GameModel& model = GameModel::Instance();
    // Only the run's first answer is merged: a later one would replace the records under live heroes.
    const bool firstAnswer = !std::exchange(model.isLoadingOver, true);
    if (login.connet.empty()) {
        if (EntireManager::Instance().IsFirstLogin) model.SendPlayerData();
    } else if (firstAnswer) {
        DataManager::Instance().GetWebData(login.connet);
        // The server learns at once what the last run kept only on the device, or the next start could find the device
        // too far ahead to be believed, and go back further than a heartbeat.
        model.SendPlayerData();
    }
    Net().SendReqGetWebTime();
}

void LoadSceneCtrl::OnAckGetWebTime() {
    Net().RemoveMessageListener<AckWebTime>(this, &LoadSceneCtrl::OnAckGetWebTime);
    webIsOver = true;
    WillToLoadScene();
}

void LoadSceneCtrl::LoadSuccess() {
    isTweenOver = true;
    WillToLoadScene();
}

void LoadSceneCtrl::WillToLoadScene() {
    if (!isTweenOver || !webIsOver) return;
    GameModel::Instance().Oninit();
    GameModel::Instance().Upload_loadingend();
    tipText->text = tip3;
    Tweens::FillAmount(loadImage, 1, kFinishSeconds).SetEase(Ease::Linear).OnComplete(this, [] {
        SceneController::Instance().LoadScene(SceneNames::kGameScene);
    });
}
