#pragma once

#include <vector>

#include "engine/platform/Device.h"

// The languages that the language table has a column for.
class Language {
public:
    static Language& Instance();
    std::vector<SystemLanguage>& GetLanguageConfig() { return languages; }

private:
    std::vector<SystemLanguage> languages{SystemLanguage::English};
};
