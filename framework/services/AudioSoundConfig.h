#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/CsvParser.h"

// One row of the sound table.
struct AudioSoundConfigItem {
    std::string ID;
    // Below the music folder.
    std::string path;
    float volume = 0;
    float startTime = 0;

    static std::vector<CsvFieldAttribute<AudioSoundConfigItem>> CsvFields();
};

// The sound table.
class AudioSoundConfig {
public:
    static void Load();
    // Rows from the first repeated ID on are listed, but cannot be looked up.
    static void ReadResult(std::string text);
    // Null for an unknown ID.
    static const AudioSoundConfigItem* GetItemByKey(std::string_view key);
    static std::vector<AudioSoundConfigItem> GetList() { return itemList; }

private:
    static std::string content;
    static std::map<std::string, AudioSoundConfigItem, std::less<>> itemDic;
    static std::vector<AudioSoundConfigItem> itemList;
};
