#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Numbers.h"
#include "engine/data/OrderedMap.h"

// Texts by key, in insertion order: what SettingData and GlobalData hold. An empty key throws.
class TextMap {
public:
    // From the JSON text that `read` gives. When reading or parsing fails, that is logged and the map is empty.
    static TextMap Load(const std::function<std::string()>& read);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string text);
    std::string ToTypedJson() const;

private:
    OrderedMap<std::string, std::string> entries;
};

// The typed reading of a store of texts by key with class-level members, such as SettingData and GlobalData.
template <class Store>
class TypedTexts {
public:
    static bool ContainsKey(std::string_view key) { return Store::Get(key).has_value(); }
    // T's default for an absent key. Throws std::invalid_argument for a text that does not convert.
    template <class T>
    static T Get(std::string_view key) {
        const std::optional<std::string> text = Store::Get(key);
        return text ? Numbers::Parse<T>(*text) : T{};
    }
};
