/*
 * Loads tables from CSV text and turns their cells into typed values on demand. Read gives each
 * row its cells and a place, made of the file name and the row number. The number getters fetch
 * the cell through String and parse it through Number, so a missing column and a bad number both
 * end in Fail, which puts that place before the reason.
 */
#include "game/data/ConfigTable.h"

#include <fmt/core.h>

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "engine/resources/Resources.h"

// The private templates are used only here, so their definitions need not be in the header.
template <class T>
T TableRow::Number(const std::string& title, const std::string& text) const {
    const std::optional<T> number = Numbers::TryParse<T>(text);
    if (!number) Fail(fmt::format("\"{}\" in column {} is not a fitting number", text, title));
    return *number;
}

template <class T>
std::vector<T> TableRow::NumberList(const std::string& title) const {
    std::vector<T> numbers;
    // One bad entry fails the whole list: "10|x|30" read as numbers throws for x.
    for (const std::string& entry : Strings(title)) numbers.push_back(Number<T>(title, entry));
    return numbers;
}

// The reference points into this row and must not outlive it.
const std::string& TableRow::String(const std::string& title) const {
    const auto cell = cells.find(title);
    if (cell == cells.end()) Fail("there is no column " + title);
    return cell->second;
}

int TableRow::Int(const std::string& title) const {
    return Number<int>(title, String(title));
}

float TableRow::Float(const std::string& title) const {
    return Number<float>(title, String(title));
}

std::vector<std::string> TableRow::Strings(const std::string& title) const {
    return Text::Split(String(title), '|');
}

std::vector<int> TableRow::Ints(const std::string& title) const {
    return NumberList<int>(title);
}

std::vector<float> TableRow::Floats(const std::string& title) const {
    return NumberList<float>(title);
}

void TableRow::Fail(const std::string& why) const {
    throw ContentError(place + ": " + why);
}

std::vector<TableRow> ConfigTable::Read(const std::string& fileName) {
    IConfigReader& reader = ConfigReader::Instance();
    std::vector<TableRow> rows;
    for (CsvRow& cells : reader.ParseCsvContent(reader.ReadByAssetBundles("config", fileName))) {
        // Rows count from 1 in the order in which they are parsed, so the first one is named with
        // 0 + 1.
        rows.emplace_back(fmt::format("{}, row {}", fileName, rows.size() + 1), std::move(cells));
    }
    return rows;
}

std::vector<int> ConfigTable::ReadIntColumn(const std::string& fileName, const std::string& title) {
    std::vector<int> column;
    for (const TableRow& row : Read(fileName)) column.push_back(row.Int(title));
    return column;
}
