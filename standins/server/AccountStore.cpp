/*
 * Keeps accounts and uploads in one SQLite file and derives an account's credentials from the
 * device's id. Registering finds or makes the device's row and computes the token and secret key
 * afresh, so a device that returns gets the same ones. Refusal hashes the token that a request
 * brings and compares it with the stored hash. The methods for player data and uploads take an id
 * as it is, so that check must come first.
 */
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
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE,"
    " token_hash TEXT NOT NULL, player_data TEXT NOT NULL DEFAULT '')",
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
        // Only a damaged file is replaced. Other failures, such as a lock held too long, go to the
        // caller, since the data may be intact. The failed connection was closed as the error left
        // SetUp, before the file is moved.
        if (!error.damaged) throw;
        Console::Warning(std::string(error.what()) + "; kept as " + Files::SetAside(file));
        return SetUp(file);
    }
}

// Hashes of one secret for different purposes say nothing about each other.
std::string Hash(std::string_view purpose, std::string_view secret) {
    return Crypto::Sha256(std::string(purpose).append(":").append(secret));
}

// As hard to guess as the device's id. Never 0, which is what a client without an account sends.
int Credential(std::string_view purpose, std::string_view deviceId) {
    // Takes the first four bytes of the digest, lowest first, so 2A 00 00 00 would give 42. The
    // result may be negative.
    const int number = LittleEndian::Read<int>(Hash(purpose, deviceId), 0);
    return number == 0 ? 1 : number;
}

std::string TokenHash(int token) {
    return Crypto::Hex(Hash("stored token", std::to_string(token)));
}

}  // namespace

AccountStore::AccountStore(const std::string& folder) : database(Open(folder)) {}

Account AccountStore::Register(std::string_view deviceId) {
    const std::string device = Crypto::Hex(Hash("stored device", deviceId));
    const int token = Credential("token", deviceId);
    // A known device breaks the UNIQUE rule on device_hash, so its insert is ignored and the query
    // below finds the old row. Its token hash still matches, because the token depends on the
    // device's id alone.
    database.Run("INSERT OR IGNORE INTO accounts (device_hash, token_hash) VALUES (?, ?)", {device, TokenHash(token)});
    const int id = std::stoi(database.Run("SELECT id FROM accounts WHERE device_hash = ?", {device}).at(0).at(0));
    return {id, token, Credential("secret key", deviceId)};
}

std::optional<EErrorCode> AccountStore::Refusal(int id, int token) const {
    const auto rows = database.Run("SELECT token_hash FROM accounts WHERE id = ?", {id});
    if (rows.empty()) return EErrorCode::NullUserId;
    if (rows[0][0] != TokenHash(token)) return EErrorCode::WrongPassword;
    return std::nullopt;
}

std::string AccountStore::PlayerData(int id) const {
    const auto rows = database.Run("SELECT player_data FROM accounts WHERE id = ?", {id});
    return rows.empty() ? "" : rows[0][0];
}

void AccountStore::SetPlayerData(int id, std::string_view json) {
    // An unknown id changes no row and raises no error.
    database.Run("UPDATE accounts SET player_data = ? WHERE id = ?", {json, id});
}

void AccountStore::AddUpload(int id, const ReqUpload& upload, std::string_view time) {
    database.Run("INSERT INTO uploads (account, time, type, content) VALUES (?, ?, ?, ?)",
                 {id, time, upload.contentType, upload.content});
}

std::vector<ReqUpload> AccountStore::Uploads() const {
    std::vector<ReqUpload> uploads;
    // Ids grow with each insert, as no row is deleted, so their order is the order of arrival.
    for (const Database::Row& row : database.Run("SELECT account, type, content FROM uploads ORDER BY id")) {
        uploads.push_back({.userId = std::stoi(row[0]), .contentType = row[1], .content = row[2]});
    }
    return uploads;
}
