#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

// An SQLite file. Values are always bound, never written into a statement.
class Database {
public:
    // The message is one line that names the file.
    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
        // The file is no database, or no longer a sound one.
        bool damaged;
    };
    using Value = std::variant<int, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(std::string file);

    // Runs one statement, with a value for each "?".
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {}) const;

private:
    void Check(int status) const;

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
