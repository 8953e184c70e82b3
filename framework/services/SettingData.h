#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Numbers.h"

// The user's settings: texts by key, kept in SettingData.json and read at their first use. An empty key throws.
class SettingData {
public:
    static bool ContainsKey(std::string_view key);
    static std::optional<std::string> Get(std::string_view key);
    // T's default for an absent key. Throws std::invalid_argument for a text that does not convert.
    template <class T>
    static T Get(std::string_view key) {
        const auto text = Get(key);
        return text ? Numbers::Parse<T>(*text) : T{};
    }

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
