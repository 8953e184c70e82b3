/*
 * Finds the cells around a hexagonal cell, either its neighbours or a whole ring. The search runs
 * in logic coordinates, where a neighbour has the same offset in every row. The array versions
 * convert the cell to logic, search there and convert the result back. The Real versions then drop
 * the cells off the map, so near an edge they return fewer.
 */
#include "framework/services/utility/HexCoordinate.h"

namespace Corvane::Utility::HexCoordinate {
namespace {

// The six sides of a ring, walked from its corner at (x + radius, y).
constexpr Cell kRingSteps[] = {{-1, 1}, {-1, 0}, {0, -1}, {1, -1}, {1, 0}, {0, 1}};

Cells ToArray(Cells cells) {
    for (Cell& cell : cells) cell = LogicToArray(cell);
    return cells;
}

Cells Inside(Cells cells, Cell mapSize) {
    std::erase_if(cells,
                  [&](Cell cell) { return cell.x < 0 || cell.y < 0 || cell.x >= mapSize.x || cell.y >= mapSize.y; });
    return cells;
}

}  // namespace

Cells GetLogicAround(Cell logic) {
    const auto [x, y] = logic;
    return {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}, {x + 1, y - 1}, {x - 1, y + 1}};
}

std::optional<Cells> GetLogicAround(Cell logic, int radius) {
    if (radius < 0) return std::nullopt;
    // The walk below would store nothing here, as its side loops would not run.
    if (radius == 0) return Cells{logic};
    Cells ring;
    Cell at{logic.x + radius, logic.y};
    for (const Cell step : kRingSteps) {
        // Stores the cell after each step, so the starting corner comes last. Radius 2 around (0,
        // 0) gives 12 cells, from (1, 1) to (2, 0).
        for (int i = 0; i < radius; ++i) ring.push_back(at = {at.x + step.x, at.y + step.y});
    }
    return ring;
}

Cells GetArrayAround(Cell array) {
    return ToArray(GetLogicAround(ArrayToLogic(array)));
}

std::optional<Cells> GetArrayAround(Cell array, int radius) {
    const auto ring = GetLogicAround(ArrayToLogic(array), radius);
    return ring ? ToArray(*ring) : ring;
}

Cells GetArrayAroundReal(Cell array, Cell mapSize) {
    return Inside(GetArrayAround(array), mapSize);
}

std::optional<Cells> GetArrayAroundReal(Cell array, int radius, Cell mapSize) {
    const auto ring = GetArrayAround(array, radius);
    return ring ? Inside(*ring, mapSize) : ring;
}

}  // namespace Corvane::Utility::HexCoordinate
