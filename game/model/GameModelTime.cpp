/*
 * Takes over the server's clock and decides from it whether the player may sign in today and which
 * reward is shown. Days are compared as text, so the entries of signDates must be written in the
 * form that GetDataTimeToDay returns.
 */
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

using namespace ModelAccess;

int GameModel::SetStartTime(DateTime serverTime) {
    // The clock is set before the event goes out, so that listeners already read the new time.
    const int offlineSeconds = DataManager::Instance().SetCurTime(serverTime);
    Post(GetGameTimeEvent(serverTime));
    return offlineSeconds;
}

std::string GameModel::GetDataTimeToDay() const {
    return DateTime::Parse(Player().curGameTime).value_or(DataManager::Instance().lastTime).Date().ToString();
}

bool GameModel::CheckCanSign() const {
    const auto& dates = Player().signDates;
    // Only the last entry is compared, so new dates must be added at the end.
    return dates.empty() || dates.back() != GetDataTimeToDay();
}

BagItemData GameModel::GetSignReward(int index) const {
    // The first week stays on show for the rest of the day on which it is completed.
    const int days = Player().allSignCount;
    const bool isFirst = days < StaticData::signMaxCount || (days == StaticData::signMaxCount && !CheckCanSign());
    return RoleConfigCtrl::Instance().GetSignReward(isFirst).at(index);
}
