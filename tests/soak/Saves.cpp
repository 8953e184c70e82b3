/*
 * Builds the saves that the soak tests start from, and checks the data folder afterwards. A
 * preparer first lets a harness player fill the data and then overwrites single fields, so its own
 * lines must come last. Saves hands out the fixed table of them.
 */
#include "tests/soak/Saves.h"

#include <filesystem>
#include <limits>

#include "engine/platform/Application.h"
#include "game/data/StaticData.h"
#include "game/data/saves/DataManager.h"

namespace soak {
namespace {

// Has let the fights run and followed no red dot, so that every guide but the first is due at once.
void UnguidedPlayer(DataManager& data, DateTime now) {
    test::EarlyPlayer(data, now);
    data.playerData.curChallengeBigLevel = 7;
    data.playerData.coin = 50'000;
    data.playerData.diamond = 1'000;
    data.curRoleDataDic.at(RoleType::Soldier)->level = 20;
}

void RichPlayer(DataManager& data, DateTime now) {
    test::LatePlayer(data, now);
    PlayerData& player = data.playerData;
    player.curChallengeBigLevel = StaticData::maxPassLevel;
    player.curChallengeSmallLevel = StaticData::oneLevelMaxMonsters;
    // One more still fits into an int, and a second would overflow it.
    player.coin = player.diamond = player.intensify = player.tickets = std::numeric_limits<int>::max() - 1;
    for (auto& [type, hero] : data.curRoleDataDic) {
        // One below the bound, which leaves a single step to go.
        for (auto& [part, level] : hero->curRoleEquips_StrengthenLevel) level = StaticData::equipMaxStrengthenLevel - 1;
        for (auto& [skill, level] : hero->curSkillDic) level = StaticData::skill_3 - 1;
    }
}

constexpr Save kSaves[] = {{"New", test::NewPlayer},   {"Early", test::EarlyPlayer}, {"Mid", test::MidPlayer},
                           {"Late", test::LatePlayer}, {"Unguided", UnguidedPlayer}, {"Rich", RichPlayer}};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Save> Saves() {
    return kSaves;
}

void GuidedLoser(DataManager& data, DateTime now) {
    UnguidedPlayer(data, now);
    data.localData.noviceGuide7 = 1;
    // Undoes the level 20 just set, while the map stays at 7: a beginner's hero against later
    // fights.
    data.curRoleDataDic.at(RoleType::Soldier)->level = 1;
}

void CheckNothingDamaged() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Application::DataFolder())) {
        // Only the last suffix counts, so "accounts.db.damaged" is found too.
        if (file.path().extension() == ".damaged") throw std::runtime_error("found " + file.path().string());
    }
}

}  // namespace soak
