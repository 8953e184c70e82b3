#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Numbers.h"

// Read-only global values from the configuration bundle, read at their first use. An empty key throws.
class GlobalData {
public:
    static bool ContainsKey(std::string_view key);
    static std::optional<std::string> Get(std::string_view key);
    // T's default for an absent key. Throws std::invalid_argument for a text that does not convert.
    template <class T>
    static T Get(std::string_view key) {
        const auto text = Get(key);
        return text ? Numbers::Parse<T>(*text) : T{};
    }

    // A damaged text is logged and counts as empty.
    static void Load();
};
