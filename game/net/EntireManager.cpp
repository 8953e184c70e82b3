/*
 * Creates the one NetController on first use and starts it, after noting whether the application
 * has run on this device before.
 */
#include "game/net/EntireManager.h"

#include "engine/platform/StoredSettings.h"
#include "game/net/NetController.h"

namespace {

constexpr const char* kFirstLoginSetting = "FirstLogin";

}  // namespace

EntireManager& EntireManager::Instance() {
    static EntireManager instance;
    return instance;
}

EntireManager::EntireManager() : NetCtrl(std::make_shared<NetController>()) {}

void EntireManager::Init() {
    // Read before the setting is written, or no start would count as the first.
    IsFirstLogin = !StoredSettings::Has(kFirstLoginSetting);
    if (IsFirstLogin) StoredSettings::Set(kFirstLoginSetting, "0");
    OnInit();
}

void EntireManager::OnInit() {
    NetCtrl->Init();
}
