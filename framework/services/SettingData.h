#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Numbers.h"
#include "framework/services/TextMap.h"

// The user's settings: texts by key, kept in SettingData.json and read at their first use. An empty key throws.
class SettingData : public TypedTexts<SettingData> {
public:
    static std::optional<std::string> Get(std::string_view key);
    // The typed reading, which the Get above would hide.
    using TypedTexts::Get;

    // Changes the value in memory only.
    template <class T>
    static void Set(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            SetText(key, value ? "True" : "False");
        } else if constexpr (std::is_floating_point_v<T>) {
            SetText(key, Numbers::ShortestText(value));
        } else if constexpr (std::is_integral_v<T>) {
            SetText(key, std::to_string(value));
        } else if constexpr (NamedEnum<T>) {
            SetText(key, EnumName(value));
        } else {
            SetText(key, std::string(value));
        }
    }
    template <class T>
    static void SetAndSave(std::string_view key, const T& value) {
        Set(key, value);
        Save();
    }

    static void Save();
    // A damaged file is logged and counts as empty.
    static void Load();
    // Forgets every setting, for a reader that finds the stored values damaged.
    static void Clear();

private:
    static void SetText(std::string_view key, std::string text);
};
