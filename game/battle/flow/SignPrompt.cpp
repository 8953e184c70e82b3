/*
 * Decides whether the sign-in panel should open unasked, and marks the opening in the shared
 * localData, so that a later call finds the flag set and returns.
 */
#include "game/battle/flow/SignPrompt.h"

#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

bool SignPrompt::FirstSignIsDue() {
    return DataManager::Instance().playerData.allSignCount == 0 && GameModel::Instance().CheckCanSign();
}

void SignPrompt::OpenOnceADay() {
    LocalData& local = DataManager::Instance().localData;
    if (local.hadSignPanel != 0) return;
    local.hadSignPanel = 1;
    GI::UIMgr().Create("Prefabs/Panel/SignPanel", {}, PanelMaskMode::ClickDisappear);
}
