#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

// Turns keys into the texts and sprite names of the current language.
class ILanguageManager {
public:
    virtual ~ILanguageManager() = default;

    // Nothing for an unknown key or an entry without a type. An entry of the other type throws.
    virtual std::optional<std::string> GetText(std::string_view key) const = 0;
    virtual std::optional<std::string> GetSprite(std::string_view key) const = 0;
    virtual void SendChangedEvent(SystemLanguage language, bool isInit) = 0;
    // The device's language if it is supported, or else the first that is.
    virtual SystemLanguage CurLanguage() const = 0;
};

class LanguageManager final : public ILanguageManager {
public:
    static constexpr std::string_view mainKey = "Language";
    static ILanguageManager& Instance();

    std::optional<std::string> GetText(std::string_view key) const override;
    std::optional<std::string> GetSprite(std::string_view key) const override;
    void SendChangedEvent(SystemLanguage language, bool isInit) override;
    SystemLanguage CurLanguage() const override;
};
