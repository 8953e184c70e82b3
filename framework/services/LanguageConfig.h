#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/services/CsvParser.h"

struct LanguageConfigItem {
    std::string key;
    // "Text", "Sprite", or empty for an entry that yields nothing.
    std::string type;
    // The cell of the current language.
    std::string content;
};

class LanguageParser final : public ICsvParser<LanguageConfigItem> {
public:
    LanguageConfigItem Parse(const ICsvLineContext& line) const override;
};

// The language table.
class LanguageConfig {
public:
    static void Load();
    // Stops at the first key that is already present.
    static void BuildDictionary(std::string_view text);
    // Null for an unknown key.
    static const LanguageConfigItem* GetItem(std::string_view key);

private:
    static std::map<std::string, LanguageConfigItem, std::less<>> lanDic;
};
