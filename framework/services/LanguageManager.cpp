/*
 * Answers lookups by key from the LanguageConfig table and decides which language is current. Both
 * lookups share ContentOf, which tells an absent entry from one of the wrong type. CurLanguage is
 * worked out afresh on each call, and the table parser uses it to pick its column.
 * SendChangedEvent only announces a language; it neither stores it nor reloads the table.
 */
#include "framework/services/LanguageManager.h"

#include <algorithm>

#include "framework/core/GI.h"
#include "framework/services/Language.h"
#include "framework/services/LanguageChangedEvent.h"
#include "framework/services/LanguageConfig.h"

namespace {

std::optional<std::string> ContentOf(std::string_view key, std::string_view type, const char* otherTypeMessage) {
    const LanguageConfigItem* item = LanguageConfig::GetItem(key);
    if (!item || item->type.empty()) return std::nullopt;
    if (item->type != type) throw std::runtime_error(otherTypeMessage);
    return item->content;
}

}  // namespace

ILanguageManager& LanguageManager::Instance() {
    static LanguageManager instance;
    return instance;
}

std::optional<std::string> LanguageManager::GetText(std::string_view key) const {
    return ContentOf(key, "Text", "非Text类型");
}

std::optional<std::string> LanguageManager::GetSprite(std::string_view key) const {
    return ContentOf(key, "Sprite", "非Sprite类型");
}

void LanguageManager::SendChangedEvent(SystemLanguage language, bool isInit) {
    GI::EventCtrl().SendEvent(LanguageChangedEvent{.isInit = isInit, .eLanguage = language});
}

SystemLanguage LanguageManager::CurLanguage() const {
    const auto& supported = Language::Instance().GetLanguageConfig();
    // Calling front() on an empty list is undefined, so this case has to be settled first.
    if (supported.empty()) return SystemLanguage::English;
    const auto device = std::ranges::find(supported, Device::Language());
    return device != supported.end() ? *device : supported.front();
}
