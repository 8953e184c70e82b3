#include "engine/core/Console.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "game/net/EntireManager.h"

namespace {

// A device that is this many diamonds ahead of the server is not believed.
constexpr std::int64_t kSuspectDiamondLead = 500;

std::optional<PlayerData> ReadServerCopy(std::string_view content) {
    if (content.empty()) return std::nullopt;
    try {
        return SaveText::ReadPlayerData(content);
    } catch (const SaveText::Unreadable& error) {
        Console::Warning(std::string("The server's copy of the player cannot be read: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace

void DataManager::GetWebData(std::string_view content) {
    std::optional<PlayerData> server = ReadServerCopy(content);
    if (!server) return;
    // A player who has never started, on a device that the server knows better, stands in for a lost save.
    const bool saveWasLost = playerData.firstTime.empty() && !server->firstTime.empty();
    if (EntireManager::Instance().IsFirstLogin || saveWasLost) {
        Console::Info("第一次登录,覆盖数据");
        playerData = *std::move(server);
        localData = LocalData{};
        OninitClass();
        HelpIsOver();
    } else if (playerData.diamond >= server->diamond + kSuspectDiamondLead) {
        Console::Info("本地数据大于服务器500,覆盖数据");
        playerData = *std::move(server);
        OninitClass();
    }
}

void DataManager::HelpIsOver() {
    for (const auto step :
         {&LocalData::noviceGuide1, &LocalData::noviceGuide2_3, &LocalData::noviceGuide4, &LocalData::noviceGuide5,
          &LocalData::noviceGuide7, &LocalData::noviceGuide8, &LocalData::noviceGuide9_1, &LocalData::noviceGuide9_2,
          &LocalData::noviceGuide10, &LocalData::noviceGuide11}) {
        localData.*step = 1;
    }
}
