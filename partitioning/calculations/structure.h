// A structural formula on a grid of cells, and the ready-made pieces from which it is built.
#pragma once

#include <array>

#include "common/structure_symbols.h"

namespace vantorel::partitioning {

inline constexpr int grid_rows = 20;
inline constexpr int grid_columns = 30;

/// Both count from 1.
struct GridPlace {
    int row, column;

    GridPlace moved(int down, int right) const { return {row + down, column + right}; }
};

/// Calls `visit` with every place, row by row.
template <typename Visit>
void for_each_place(Visit visit) {
    for (int row = 1; row <= grid_rows; ++row) {
        for (int column = 1; column <= grid_columns; ++column) visit(GridPlace{row, column});
    }
}

template <typename Value>
class GridLayer {
public:
    /// All is empty outside the grid.
    Value operator[](GridPlace place) const {
        const bool inside = place.row >= 1 && place.row <= grid_rows && place.column >= 1 &&
                            place.column <= grid_columns;
        return inside ? cells_[place.row - 1][place.column - 1] : Value{};
    }

    void set(GridPlace place, Value value) {
        cells_.at(place.row - 1).at(place.column - 1) = value;
    }

private:
    std::array<std::array<Value, grid_columns>, grid_rows> cells_{};
};

using StructureGrid = GridLayer<StructureSymbol>;

enum class Skeleton { benzene = 1, naphthalene, anthracene, biphenyl };

inline constexpr int longest_chain = 14;
inline constexpr int longest_alkyl_group = 4;

// A piece that would not fit at its anchor is moved away from the edge.

void place_skeleton(StructureGrid& grid, Skeleton skeleton);

/// The anchor is the upper left carbon.
void place_benzene_ring(StructureGrid& grid, GridPlace anchor);

/// The anchor is the first carbon, and the chain runs to the right.
void place_chain(StructureGrid& grid, GridPlace anchor, int carbons);

/// The anchor is the joining bond. The group runs down, or up for a negative count.
void place_alkyl_group(StructureGrid& grid, GridPlace anchor, int signed_carbons);

}  // namespace vantorel::partitioning
