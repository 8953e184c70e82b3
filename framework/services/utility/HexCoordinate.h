#pragma once

#include <optional>
#include <vector>

// A hexagonal grid. Logic coordinates make neighbours simple; array coordinates (column, row) store a rectangular map.
namespace Corvane::Utility::HexCoordinate {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

constexpr Cell LogicToArray(Cell logic) {
    return {logic.x + logic.y / 2, logic.y};
}
constexpr Cell ArrayToLogic(Cell array) {
    return {array.x - array.y / 2, array.y};
}

// The six neighbours, or with a radius the ring at that distance, which is nothing for a negative one.
Cells GetLogicAround(Cell logic);
std::optional<Cells> GetLogicAround(Cell logic, int radius);
Cells GetArrayAround(Cell array);
std::optional<Cells> GetArrayAround(Cell array, int radius);
// Only the cells inside a map of that many columns and rows.
Cells GetArrayAroundReal(Cell array, Cell mapSize);
std::optional<Cells> GetArrayAroundReal(Cell array, int radius, Cell mapSize);

// The same with the cell as two numbers.
constexpr Cell LogicToArray(int x, int y) {
    return LogicToArray({x, y});
}
constexpr Cell ArrayToLogic(int column, int row) {
    return ArrayToLogic({column, row});
}
inline Cells GetLogicAround(int x, int y) {
    return GetLogicAround({x, y});
}
inline std::optional<Cells> GetLogicAround(int x, int y, int radius) {
    return GetLogicAround({x, y}, radius);
}
inline Cells GetArrayAround(int column, int row) {
    return GetArrayAround({column, row});
}
inline std::optional<Cells> GetArrayAround(int column, int row, int radius) {
    return GetArrayAround({column, row}, radius);
}
inline Cells GetArrayAroundReal(int column, int row, Cell mapSize) {
    return GetArrayAroundReal({column, row}, mapSize);
}
inline std::optional<Cells> GetArrayAroundReal(int column, int row, int radius, Cell mapSize) {
    return GetArrayAroundReal({column, row}, radius, mapSize);
}

}  // namespace Corvane::Utility::HexCoordinate
