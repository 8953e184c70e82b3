/*
 * Turns a request into its answer, or into an empty message when none is due. Version,
 * registration and time requests come first, as they need no account; anything else must pass the
 * store's check of id and token before AnswerUser touches that account's data. The clock comes
 * from outside and gives both the time answers and the times of uploads.
 */
#include "standins/server/GameService.h"

#include "engine/platform/Device.h"

namespace {

std::string_view Major(std::string_view version) {
    // "1.4.2" gives "1". Without a dot, find returns npos and the whole text is kept.
    return version.substr(0, version.find('.'));
}

AckVersionCheck CheckVersion(const ReqVersionCheck& request) {
    const std::string newest = Device::AppVersion();
    return {.version = newest, .combatibility = Major(request.version) == Major(newest)};
}

}  // namespace

GameService::GameService(const std::string& folder, std::function<DateTime()> clock)
    : store(folder), now(std::move(clock)) {}

Message GameService::Answer(const Frame& request) {
    const Message& message = request.message;
    if (message.As<ReqVersionCheck>()) return CheckVersion(message);
    if (message.As<ReqRegisterUser>()) return Register(message);
    if (message.As<ReqWebTime>()) return AckWebTime{.curTime = now().ToString()};

    if (const auto refusal = store.Refusal(request.userId, request.token)) return AckError(*refusal);
    return AnswerUser(request.userId, message);
}

Message GameService::Register(const ReqRegisterUser& request) {
    // Accounts are told apart by device id alone, so clients that send an empty one would all
    // share an account.
    if (request.deviceId.empty()) return AckError(EErrorCode::Invalid);
    const Account account = store.Register(request.deviceId);
    return AckRegisterUser{
        .deviceId = request.deviceId, .userId = account.id, .token = account.token, .secretKey = account.secretKey};
}

Message GameService::AnswerUser(int id, const Message& request) {
    // Without a name, so that whatever fitted an upload also fits this answer.
    if (request.As<ReqLogin>()) return AckLogin{.id = id, .connet = store.PlayerData(id)};
    if (request.As<ReqHeart>()) return AckHeart{};
    if (const auto* save = request.As<ReqSavePlayerData>()) {
        store.SetPlayerData(id, save->playerData);
        return {};
    }
    if (request.As<ReqUpload>()) {
        store.AddUpload(id, request, now().ToString());
        return {};
    }
    return AckError(EErrorCode::Invalid);
}
