/*
 * Serves global values from one map shared by the process, which the first Get() loads and a later
 * Load() replaces as a whole.
 */
#include "framework/services/GlobalData.h"

#include "framework/services/ConfigReader.h"
#include "framework/services/TextMap.h"

namespace {

std::optional<TextMap> dic;

}  // namespace

std::optional<std::string> GlobalData::Get(std::string_view key) {
    if (!dic) Load();
    return dic.value().Get(key);
}

void GlobalData::Load() {
    dic = TextMap::Load(
        [] { return ConfigReader::Instance().ReadByAssetBundles("config", "Assets/Config/GlobalData.json"); });
}
