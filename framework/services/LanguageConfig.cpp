/*
 * Loads the language CSV into a static map that holds one language at a time. Each row is cut down
 * to the column of the language that is current during parsing, so another language shows up only
 * after a new Load. GetItem hands out pointers into the map, which the next Load invalidates.
 */
#include "framework/services/LanguageConfig.h"

#include "engine/core/Console.h"
#include "framework/services/ConfigReader.h"
#include "framework/services/LanguageManager.h"

std::map<std::string, LanguageConfigItem, std::less<>> LanguageConfig::lanDic;

LanguageConfigItem LanguageParser::Parse(const ICsvLineContext& line) const {
    LanguageConfigItem item{line.Get("key"), line.Get("type"),
                            line.Get(EnumName(LanguageManager::Instance().CurLanguage()))};
    // An empty cell is only warned about; the item is still stored, with empty content.
    if (item.content.empty()) Console::Warning("not found cur lanage config");
    return item;
}

void LanguageConfig::Load() {
    lanDic.clear();
    BuildDictionary(ConfigReader::Instance().ReadByAssetBundles("config", "Assets/Config/Language.csv"));
}

void LanguageConfig::BuildDictionary(std::string_view text) {
    for (const LanguageConfigItem& item : ConfigReader::Instance().ParseCsvContent(text, LanguageParser())) {
        if (!lanDic.emplace(item.key, item).second) {
            Console::Error("language表包含重复key:   " + item.key);
            return;
        }
    }
}

const LanguageConfigItem* LanguageConfig::GetItem(std::string_view key) {
    const auto found = lanDic.find(key);
    return found == lanDic.end() ? nullptr : &found->second;
}
