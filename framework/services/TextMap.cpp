/*
 * Implements a map of texts that is read from and written to JSON. Load takes its source as a
 * callback, so that errors in reading fall under the same guard as errors in parsing. An unknown
 * key is an ordinary empty answer, while an empty key is an error.
 */
#include "framework/services/TextMap.h"

#include "engine/core/Console.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/utility/Serialization.h"

using namespace Corvane::Utility::Serialization;

TextMap TextMap::Load(const std::function<std::string()>& read) {
    TextMap map;
    Console::Guarded([&] {
        // The entries are assigned only after a complete parse, so a failure cannot leave a
        // half-filled map.
        if (auto parsed = Deserialize_Json<decltype(entries)>(read())) map.entries = std::move(*parsed);
    });
    return map;
}

std::optional<std::string> TextMap::Get(std::string_view key) const {
    if (key.empty()) throw QuillonFrameworkException();
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    return found->second;
}

void TextMap::Set(std::string_view key, std::string text) {
    if (key.empty()) throw QuillonFrameworkException();
    entries[std::string(key)] = std::move(text);
}

std::string TextMap::ToTypedJson() const {
    return Serialize_Json(entries);
}
