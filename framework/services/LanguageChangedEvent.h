/*
 * Event data that LanguageManager::SendChangedEvent fills from its two arguments.
 */
#pragma once

#include "engine/platform/Device.h"
#include "framework/core/BaseEvent.h"

struct LanguageChangedEvent : BaseEvent {
    bool isInit = false;
    SystemLanguage eLanguage = SystemLanguage::English;
};
