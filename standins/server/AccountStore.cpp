#include "standins/server/AccountStore.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "game/net/protocol/LittleEndian.h"

namespace {

// With a write-ahead log a commit need not wait for the disk, and a power cut still cannot tear the file.
constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE,"
    " token INTEGER NOT NULL, secret_key INTEGER NOT NULL, player_data TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, time TEXT NOT NULL,"
    " type TEXT NOT NULL, content TEXT NOT NULL)",
};

Database SetUp(const std::string& file) {
    Database database(file);
    for (const char* statement : kSetUp) database.Run(statement);
    return database;
}

Database Open(const std::string& folder) {
    Files::CreateFolder(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const std::string file = folder + "/accounts.db";
    try {
        return SetUp(file);
    } catch (const Database::Error& error) {
        if (!error.damaged) throw;
        Console::Warning(std::string(error.what()) + "; kept as " + Files::SetAside(file));
        return SetUp(file);
    }
}

// Never 0, which is what a client without an account sends.
int Unguessable() {
    int number = 0;
    while (number == 0) number = LittleEndian::Read<int>(Crypto::RandomBytes(sizeof number), 0);
    return number;
}

Account AccountOf(const Database::Row& row) {
    return {std::stoi(row.at(0)), std::stoi(row.at(1)), std::stoi(row.at(2))};
}

}  // namespace

AccountStore::AccountStore(const std::string& folder) : database(Open(folder)) {}

Account AccountStore::Register(std::string_view deviceId) {
    database.Run("INSERT OR IGNORE INTO accounts (device, token, secret_key) VALUES (?, ?, ?)",
                 {deviceId, Unguessable(), Unguessable()});
    return AccountOf(database.Run("SELECT id, token, secret_key FROM accounts WHERE device = ?", {deviceId}).at(0));
}

std::optional<Account> AccountStore::Find(int id) const {
    const auto rows = database.Run("SELECT id, token, secret_key FROM accounts WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(AccountOf(rows[0]));
}

std::string AccountStore::PlayerData(int id) const {
    const auto rows = database.Run("SELECT player_data FROM accounts WHERE id = ?", {id});
    return rows.empty() ? "" : rows[0][0];
}

void AccountStore::SetPlayerData(int id, std::string_view json) {
    database.Run("UPDATE accounts SET player_data = ? WHERE id = ?", {json, id});
}

void AccountStore::AddUpload(int id, const ReqUpload& upload, std::string_view time) {
    database.Run("INSERT INTO uploads (account, time, type, content) VALUES (?, ?, ?, ?)",
                 {id, time, upload.contentType, upload.content});
}

std::vector<ReqUpload> AccountStore::Uploads() const {
    std::vector<ReqUpload> uploads;
    for (const Database::Row& row : database.Run("SELECT account, type, content FROM uploads ORDER BY id")) {
        uploads.push_back({.userId = std::stoi(row[0]), .contentType = row[1], .content = row[2]});
    }
    return uploads;
}
