/*
 * A new game time is applied here, and everything that depends on elapsed seconds or on a change
 * of date follows from it. SetCurTime compares the new time with lastTime before overwriting it,
 * and runs the daily reset last. The reset writes by index into lists of localData, so these must
 * be filled in first. The advert bonuses run on their own countdown, fed by GameTimeMove.
 */
#include <algorithm>
#include <limits>

#include "game/data/StaticData.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

namespace {

constexpr int kFirstMapThatCountsTime = 3;

// The time between a save and the server's clock can be anything.
int Saturated(std::int64_t seconds) {
    // Clamped before the cast: 3,000,000,000 seconds become 2,147,483,647 and do not wrap to a
    // negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int DataManager::SetCurTime(DateTime curTime) {
    // Only a later date counts, so a clock that goes back resets nothing.
    const bool isNewDay = curTime.Date() > lastTime.Date();
    int seconds = 0;
    if (lastTime != DateTime{} && playerData.curChallengeBigLevel >= kFirstMapThatCountsTime) {
        seconds = Saturated(curTime - lastTime);
        // Subtracts in 64 bits, as the difference may not fit an int. With 600 seconds left and
        // 900 gone, -300 is stored.
        localData.shopItemNextTime = Saturated(std::int64_t{localData.shopItemNextTime} - seconds);
    }
    if (playerData.firstTime.empty()) {
        playerData.firstTime = curTime.ToString();
        GameModel::Instance().FirstUploadData();
    }
    lastTime = curTime;
    playerData.curGameTime = curTime.ToString();
    // Comes after the shop countdown above, because the reset starts that countdown afresh.
    if (isNewDay) ResetDay(curTime);
    return seconds;
}

void DataManager::ResetDay(DateTime curTime) {
    localData.playerBossBoxIndex = 0;
    std::ranges::fill(localData.bigBossStatus, 0);
    std::ranges::fill(localData.hadBigBossBoxRewards, 0);
    localData.bigBossStatus.at(0) = 1;

    std::ranges::fill(localData.shopItemStatus, 0);
    localData.skillIsFree = 1;
    // Assigning an empty list marks it as given, so it does not count as missing.
    localData.shopEquipData = std::vector<EquipPtr>{};
    localData.shopFreeCardADCount = 0;
    localData.shopFreeRefreshADCount = 0;
    localData.shopItemNextTime = StaticData::shopItemNextTime;

    localData.freeADDiamond = 0;
    localData.freeADCoin = 0;
    // Maps count from 1 and the list from 0, so map 1 is entry 0.
    for (int map = 1; map <= StaticData::maxPassLevel; ++map)
        localData.levelFreeCount.at(map - 1) = GameModel::Instance().GetFreeLevelCount(map);
    localData.quickBattleCount = 0;
    localData.hadSignPanel = 0;
    CheckSignUpdate(curTime);
}

void DataManager::CheckSignUpdate(DateTime curTime) {
    if (std::ssize(playerData.signDates) < StaticData::signMaxCount) return;
    // The cycle was completed today, so it stays in place until the date changes.
    if (playerData.signDates.back() == curTime.Date().ToString()) return;
    playerData.signDates = std::vector<std::string>{};
    std::ranges::fill(playerData.hadSignReward2StatuList, 0);
}

void DataManager::GameTimeMove(int second) {
    for (int& left : localData.typeADBuffTimeList) left = std::max(0, left - second);
}
