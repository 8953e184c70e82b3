#pragma once

#include "engine/core/DateTime.h"
#include "framework/core/SceneSingleton.h"

class UIPanelComponent;
struct AckWebTime;

// Follows the application's life: starts the clock at the server's time, works out the offline time, saves on pause and
// quit, and shows the no-network panel.
class BaseGameCtrl : public SceneSingleton<BaseGameCtrl> {
public:
    void OnAckGetWebTime(const AckWebTime& message);
    void StartGameTime(DateTime webTime);
    void SetWebPanelShow(bool show);

    float myTimeScale = 1;
    // The offline seconds found when the clock last started. The offline reward clears them once paid.
    int outLineTime = 0;
    // For developers: makes the fight try one skill.
    bool isTestSkill = false;
    int testSkillID = 0;
    bool isWebIp = false;

protected:
    void OnStart() override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

private:
    Ref<UIPanelComponent> noWebPanel;
};
