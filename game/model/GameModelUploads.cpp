/*
 * Sends the player's save and short progress reports to the server. The helpers write figures of
 * the current player as "key_value|" pairs; since each pair carries its own closing bar, they can
 * be joined in any order. The upload methods choose the pairs and a content type, and all go
 * through UploadData, which adds the user id. SendPlayerData stands apart and sends the whole save
 * as JSON.
 */
#include "framework/core/TextFormat.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/net/EntireManager.h"

using namespace ModelAccess;

namespace {

// The network controller must exist before anything is sent, as the pointer is followed at once.
INetController& Net() {
    return *EntireManager::Instance().NetCtrl;
}

std::string LevelPair() {
    // Big level 3 and small level 12 give "curLevel_3-12|".
    return Format("curLevel_{0}-{1}|", Player().curChallengeBigLevel, Player().curChallengeSmallLevel);
}

std::string ScorePair(const GameModel& model) {
    return Format("maxScore_{0}|", model.GetAllRole());
}

std::string StonesPair() {
    return Format("intensify_{0}|", Player().intensify);
}

std::string TicketsPair() {
    return Format("tickets_{0}|", Player().tickets);
}

std::string MoneyPairs() {
    return Format("coin_{0}|", Player().coin) + Format("diamond_{0}|", Player().diamond);
}

std::string ProgressPairs(const GameModel& model) {
    return Format("maxLevel_{0}|", model.GetMaxRoleLevel()) + ScorePair(model) + LevelPair() + StonesPair() +
           TicketsPair() + MoneyPairs();
}

std::string DaysPlayedPair() {
    const DateTime now = DataManager::Instance().lastTime;
    // A first time that does not parse counts as now, which reports zero days.
    const DateTime first = DateTime::Parse(Player().firstTime).value_or(now);
    return Format("allTime_{0}|", (now - first) / DateTime::kSecondsPerDay);
}

}  // namespace

void GameModel::SendPlayerData() const {
    // Before loading is over the call does nothing, so a save that is still being loaded is not
    // sent.
    if (isLoadingOver) Net().Send(ReqSavePlayerData{.playerData = DataManager::Instance().GetPlayerJson()});
}

void GameModel::UploadData(std::string contentType, std::string content) const {
    Net().Send(ReqUpload{
        .userId = Net().NData().cacheUserId, .contentType = std::move(contentType), .content = std::move(content)});
}

void GameModel::NormalUpload(std::string contentType) const {
    UploadData(std::move(contentType), ProgressPairs(*this));
}

void GameModel::FirstUploadData() const {
    // These three strings are joined as they are, without keys or bars of this file's making.
    UploadData("firstonline", deviceModelString + platformString + countryString);
}

void GameModel::Upload_loadingend() const {
    UploadData("loadingend", DaysPlayedPair() + ProgressPairs(*this));
}

void GameModel::Upload_offline() const {
    UploadData("offline", DaysPlayedPair() + ProgressPairs(*this));
}

void GameModel::ADUpload(std::string uploadType, int hadSuccAD) const {
    // Has its own choice and order of pairs: the highest role level and the days played are left
    // out, and the advert result stands after the score.
    UploadData(std::move(uploadType), LevelPair() + ScorePair(*this) + Format("succAD_{0}|", hadSuccAD) +
                                          TicketsPair() + StonesPair() + MoneyPairs());
}
