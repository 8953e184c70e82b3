#pragma once

#include <map>
#include <string>
#include <vector>

// Small tables that stand in for the game's own. Write them before the first table is read.
namespace test {

// The cells of a row by column title; a column that is left out holds 0.
using Cells = std::map<std::string, std::string>;

void WriteTable(const std::string& fileName, const std::string& text);
// Also empties the suit table, whose suits would have no pieces.
void WriteEquipTable(const std::vector<Cells>& rows);
void WriteMonsterTable(const std::vector<Cells>& rows);

}  // namespace test
