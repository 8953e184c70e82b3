#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "game/net/protocol/Frame.h"
#include "standins/server/AccountStore.h"

// What the local server answers. It keeps no sessions, because a client does not log in again after reconnecting: every
// request that concerns an account is checked by its own id and token.
class GameService {
public:
    GameService(const std::string& folder, std::function<DateTime()> clock);

    // No message for a request that gets no answer.
    Message Answer(const Frame& request);

private:
    Message Register(const ReqRegisterUser& request);
    Message AnswerUser(int id, const Message& request);

    AccountStore store;
    std::function<DateTime()> now;
};
