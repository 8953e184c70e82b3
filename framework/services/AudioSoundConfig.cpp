/*
 * Loads the sound table from the bundle "config" and keeps it twice: as a list in file order and
 * as a map for lookup by ID. Load() empties the map first, since ReadResult() replaces the list
 * but only adds to the map.
 */
#include "framework/services/AudioSoundConfig.h"

#include "engine/core/Console.h"
#include "framework/services/ConfigReader.h"

std::string AudioSoundConfig::content;
std::map<std::string, AudioSoundConfigItem, std::less<>> AudioSoundConfig::itemDic;
std::vector<AudioSoundConfigItem> AudioSoundConfig::itemList;

std::vector<CsvFieldAttribute<AudioSoundConfigItem>> AudioSoundConfigItem::CsvFields() {
    using Item = AudioSoundConfigItem;
    return {{"主键", &Item::ID}, {"路径", &Item::path}, {"音量", &Item::volume}, {"开始时间", &Item::startTime}};
}

void AudioSoundConfig::Load() {
    itemDic.clear();
    ReadResult(ConfigReader::Instance().ReadByAssetBundles("config", "Assets/Config/AudioSound.csv"));
}

void AudioSoundConfig::ReadResult(std::string text) {
    content = std::move(text);
    itemList = ConfigReader::Instance().ParseCsvContentByAttribute<AudioSoundConfigItem>(content);
    for (const AudioSoundConfigItem& item : itemList) {
        // emplace() leaves an existing ID untouched, so the first row with an ID is the one found.
        if (!itemDic.emplace(item.ID, item).second) {
            Console::Error("AudioSound表包含重复key:   " + item.ID);
            return;
        }
    }
}

const AudioSoundConfigItem* AudioSoundConfig::GetItemByKey(std::string_view key) {
    const auto found = itemDic.find(key);
    // The pointer leads into the map and is invalid once Load() clears it.
    return found == itemDic.end() ? nullptr : &found->second;
}
