#pragma once

#include <string>
#include <vector>

#include "framework/services/ConfigReader.h"

// A row of a game table, read by column title. A missing column or a cell that is no number throws ContentError, naming
// the table, the row and the column.
class TableRow {
public:
    TableRow(std::string place, CsvRow cells) : place(std::move(place)), cells(std::move(cells)) {}

    const std::string& String(const std::string& title) const;
    int Int(const std::string& title) const;
    float Float(const std::string& title) const;
    template <class E>
    E Enum(const std::string& title) const {
        return static_cast<E>(Int(title));
    }

    // The entries of a cell that holds a list, with '|' between them.
    std::vector<std::string> Strings(const std::string& title) const;
    std::vector<int> Ints(const std::string& title) const;
    std::vector<float> Floats(const std::string& title) const;

    // For a row that breaks a rule of its table.
    [[noreturn]] void Fail(const std::string& why) const;

private:
    template <class T>
    T Number(const std::string& title, const std::string& text) const;
    template <class T>
    std::vector<T> NumberList(const std::string& title) const;

    std::string place;
    CsvRow cells;
};

// The tables of the bundle "config", by file name. A missing one has no rows.
namespace ConfigTable {

std::vector<TableRow> Read(const std::string& fileName);
std::vector<int> ReadIntColumn(const std::string& fileName, const std::string& title);

}  // namespace ConfigTable
