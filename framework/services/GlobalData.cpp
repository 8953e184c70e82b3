#include "framework/services/GlobalData.h"

#include "framework/services/ConfigReader.h"
#include "framework/services/TextMap.h"

bool GlobalData::ContainsKey(std::string_view key) { return Get(key).has_value(); }

std::optional<std::string> GlobalData::Get(std::string_view key) {
    static const TextMap dic = TextMap::Load(
        [] { return ConfigReader::Instance().ReadByAssetBundles("config", "Assets/Config/GlobalData.json"); });
    return dic.Get(key);
}
