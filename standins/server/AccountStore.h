#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/protocol/Messages.h"
#include "standins/server/Database.h"

struct Account {
    int id = 0;
    int token = 0;
    int secretKey = 0;
};

// What the local server remembers: accounts, their player data and their analytics records. A device's id opens its
// account, so the credentials are derived from it, and neither it nor they are stored except as hashes.
class AccountStore {
public:
    // Makes the folder, for its owner alone. A damaged database is set aside and a new one begun: the devices still
    // have their saves, and register again. Throws std::runtime_error with one clear line.
    explicit AccountStore(const std::string& folder);

    // A known device gets its account back. Ids count from 1.
    Account Register(std::string_view deviceId);
    // Nothing when the token is that account's.
    std::optional<EErrorCode> Refusal(int id, int token) const;

    // Empty when the player has sent none.
    std::string PlayerData(int id) const;
    void SetPlayerData(int id, std::string_view json);

    void AddUpload(int id, const ReqUpload& upload, std::string_view time);
    // Everyone's, oldest first.
    std::vector<ReqUpload> Uploads() const;

private:
    Database database;
};
