/*
 * Keeps pairs of strings in one JSON file and no copy in memory: each call reads the file again,
 * and a change rewrites the whole of it.
 */
#include "engine/platform/StoredSettings.h"

#include <map>

#include "engine/core/Console.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/platform/Application.h"

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::string FilePath() {
    return Application::DeviceFolder() + "/StoredSettings.json";
}

Values Load() {
    try {
        // A text that yields no value gives an empty map, whereas one that cannot be read throws
        // and is set aside below.
        return Json::FromText<Values>(Files::Read(FilePath()).value_or("")).value_or(Values{});
    } catch (const Json::Error& error) {
        Console::Error("the stored settings are damaged (" + std::string(error.what()) + "), kept as " +
                       Files::SetAside(FilePath()));
        return {};
    }
}

void Save(const Values& values) {
    Files::CreateFolder(Application::DeviceFolder());
    Files::Write(FilePath(), Json::ToText(values), Files::Access::OwnerOnly);
}

}  // namespace

bool StoredSettings::Has(std::string_view key) {
    return Load().contains(key);
}

std::optional<std::string> StoredSettings::Get(std::string_view key) {
    const Values values = Load();
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void StoredSettings::Set(const std::string& key, std::string value) {
    // Starting from the stored values keeps the other keys. After a damaged file the map is empty,
    // so the new file holds just this key.
    Values values = Load();
    values[key] = std::move(value);
    Save(values);
}
