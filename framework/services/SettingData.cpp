/*
 * Keeps the settings in one lazily filled map and writes them to a JSON file on request.
 * Settings() loads the file at the first access, so the accessors need no earlier Load. Calling
 * Load again drops changes that were not saved.
 */
#include "framework/services/SettingData.h"

#include "framework/services/TextMap.h"
#include "framework/services/utility/File.h"

using namespace Corvane::Utility;

namespace {

constexpr const char* kFileName = "SettingData.json";

std::optional<TextMap> dic;

TextMap& Settings() {
    if (!dic) SettingData::Load();
    return dic.value();
}

}  // namespace

std::optional<std::string> SettingData::Get(std::string_view key) {
    return Settings().Get(key);
}

void SettingData::SetText(std::string_view key, std::string text) {
    Settings().Set(key, std::move(text));
}

void SettingData::Save() {
    File::WriteFileAllTextToRootDict(kFileName, Settings().ToTypedJson());
}

void SettingData::Load() {
    dic = TextMap::Load([] { return File::ReadFileAllTextFromRootDict(kFileName); });
}

// Leaves an empty map rather than no map, so the next access does not read the file again.
void SettingData::Clear() {
    dic.emplace();
}
