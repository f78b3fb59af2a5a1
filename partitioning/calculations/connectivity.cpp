/*
 * Works in two passes over the grid: the first gives each heavy atom its delta, the second gives
 * each bond or halogen cell a term from the deltas around it and adds up the index. The passes
 * cannot be merged, as a cell's neighbours may come later in the grid.
 */
#include "partitioning/calculations/connectivity.h"

#include <algorithm>
#include <cmath>

namespace vantorel::partitioning {
namespace {

struct Direction {
    int down, right;
};

constexpr Direction directions[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                    {0, 1},   {1, -1}, {1, 0},  {1, 1}};

int delta_of(const StructureGrid& grid, GridPlace atom) {
    // Atoms lie two cells apart, so a neighbour counts only if the near cell is a bond and the one
    // beyond it a heavy atom.
    return static_cast<int>(std::ranges::count_if(directions, [&](Direction to) {
        return is_bond(grid[atom.moved(to.down, to.right)]) &&
               is_heavy_atom(grid[atom.moved(2 * to.down, 2 * to.right)]);
    }));
}

/// A cell joins the first two bonded atoms around it, in reading order.
float bond_term_of(const GridLayer<int>& deltas, GridPlace bond) {
    int first = 0;
    for (const Direction to : directions) {
        const int delta = deltas[bond.moved(to.down, to.right)];
        if (delta == 0) continue;
        // For three carbons in a row the deltas are 1, 2 and 1, so each bond gives 1 / √2 = 0.707
        // and the index is 1.414.
        if (first > 0) return 1 / std::sqrt(static_cast<float>(first * delta));
        first = delta;
    }
    return 0;
}

}  // namespace

Connectivity compute_connectivity_index(const StructureGrid& grid) {
    Connectivity result;
    for_each_place([&](GridPlace place) {
        if (is_heavy_atom(grid[place])) result.deltas.set(place, delta_of(grid, place));
    });
    for_each_place([&](GridPlace place) {
        if (!is_bond(grid[place]) && grid[place] != StructureSymbol::halogen) return;
        result.bond_terms.set(place, bond_term_of(result.deltas, place));
        result.index += result.bond_terms[place];
    });
    return result;
}

}  // namespace vantorel::partitioning
