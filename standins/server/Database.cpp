/*
 * Runs SQL statements on one SQLite connection and turns failures into exceptions. Run prepares,
 * binds and steps a statement, collecting its rows as text, and passes SQLite's status codes
 * through Check, which throws with the connection's latest message.
 */
#include "standins/server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
    const auto text = std::get<std::string_view>(value);
    // SQLITE_STATIC means that SQLite does not copy the text, so it must outlive the statement, as
    // Run's arguments do. An empty view may hold a null pointer, which would bind NULL instead of
    // an empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & cell : row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A NULL column gives a null pointer and leaves the cell empty.
        if (text) cell.assign(text, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(std::string file) : path(std::move(file)), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, because SQLite usually hands back a connection even when opening
    // fails: it holds the message and must be closed.
    connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> values) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (int position = 0; const Value& value : values) Check(Bind(statement, ++position, value));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw Error(fmt::format("{}: {}", path, sqlite3_errmsg(connection.get())),
                status == SQLITE_NOTADB || status == SQLITE_CORRUPT);
}
