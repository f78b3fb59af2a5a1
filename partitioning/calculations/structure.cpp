/*
 * Builds structural formulas by writing symbols into the cells of a grid. Rings are copied by
 * stamp from drawings in text, while chains and alkyl groups are grown by place_alkyl one carbon
 * at a time. GridLayer::set throws outside the grid, so the functions that take an anchor first
 * clamp it to where the whole piece fits. Later pieces overwrite the cells they share with earlier
 * ones.
 */
#include "partitioning/calculations/structure.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vantorel::partitioning {
namespace {

using enum StructureSymbol;

constexpr std::string_view benzene = R"(
   H
   C
  / =
HC   CH
 =   |
HC   CH
  \ =
   C
   H
)";

constexpr std::string_view naphthalene = R"(
   H   H
   C   C
  = \ / =
HC   C   CH
 |   =   |
HC   C   CH
  = / \ =
   C   C
   H   H
)";

constexpr std::string_view anthracene = R"(
   H   H   H
   C   C   C
  = \ / = / =
HC   C   C   CH
 |   =   |   |
HC   C   C   CH
  = / \ = \ =
   C   C   C
   H   H   H
)";

constexpr std::string_view biphenyl = R"(
   H H     H H
   C-C     C=C
  =   =   /   \
HC     C-C     CH
  \   /   =   =
   C=C     C-C
   H H     H H
)";

struct RingTemplate {
    std::string_view drawing;
    GridPlace offset;
};

/// In the order of `Skeleton`.
constexpr RingTemplate ring_templates[] = {
    {benzene, {5, 10}},
    {naphthalene, {5, 8}},
    {anthracene, {5, 6}},
    {biphenyl, {6, 6}},
};

/// The drawing's first character, behind its opening line end, goes one cell down and right from
/// `offset`. Its blanks leave the grid as it is.
void stamp(StructureGrid& grid, std::string_view drawing, GridPlace offset) {
    // The index of a character in this string is cast to its StructureSymbol, so the order must
    // match the enum's codes, and a drawing may use no other characters.
    constexpr std::string_view symbols_by_code = R"( HCONSPX-|\/=)";
    GridPlace place = offset;
    for (const char character : drawing) {
        if (character == '\n') {
            place = {place.row + 1, offset.column};
            continue;
        }
        ++place.column;
        const auto symbol = static_cast<StructureSymbol>(symbols_by_code.find(character));
        if (symbol != blank) grid.set(place, symbol);
    }
}

/// A row of CH2 groups, each behind a bond, and a hydrogen at the end. `down` and `right` are one
/// step along it.
void place_alkyl(StructureGrid& grid, GridPlace place, int down, int right, int carbons) {
    for (int i = 0; i < carbons; ++i) {
        grid.set(place, down == 0 ? horizontal_bond : vertical_bond);
        place = place.moved(down, right);
        grid.set(place, carbon);
        // Swapping `down` and `right` gives the direction across the chain: a step to the right
        // has its hydrogens above and below, a step down has them left and right.
        for (const int side : {-1, 1}) grid.set(place.moved(side * right, side * down), hydrogen);
        place = place.moved(down, right);
    }
    grid.set(place, hydrogen);
}

}  // namespace

void place_skeleton(StructureGrid& grid, Skeleton skeleton) {
    const RingTemplate& ring = ring_templates[static_cast<int>(skeleton) - 1];
    stamp(grid, ring.drawing, ring.offset);
}

void place_benzene_ring(StructureGrid& grid, GridPlace anchor) {
    // The drawing reaches 3 rows above and 5 below the anchor, and 1 column to its left and 5 to
    // its right.
    const GridPlace inside{std::clamp(anchor.row, 4, grid_rows - 5),
                           std::clamp(anchor.column, 2, grid_columns - 5)};
    stamp(grid, benzene, inside.moved(-4, -2));
}

void place_chain(StructureGrid& grid, GridPlace anchor, int carbons) {
    // The first carbon lands on the clamped column, one right of `start`. For 14 carbons both
    // bounds are 2; a longer chain would put the upper bound below the lower, which std::clamp
    // does not allow.
    const GridPlace start{std::clamp(anchor.row, 2, grid_rows - 2),
                          std::clamp(anchor.column, 2, grid_columns - 2 * carbons) - 1};
    place_alkyl(grid, start, 0, 1, carbons);
    // Replaces the bond that place_alkyl puts first, so it has to come after that call.
    grid.set(start, hydrogen);
}

void place_alkyl_group(StructureGrid& grid, GridPlace anchor, int signed_carbons) {
    const int reach = 2 * signed_carbons;
    // Four carbons down need 8 rows below the bond, so it lies in row 12 at the lowest; four up
    // need row 9 at least. A count of 0 leaves a lone hydrogen.
    const GridPlace start{
        std::clamp(anchor.row, 1 - std::min(reach, 0), grid_rows - std::max(reach, 0)),
        std::clamp(anchor.column, 2, grid_columns - 1)};
    place_alkyl(grid, start, reach < 0 ? -1 : 1, 0, std::abs(signed_carbons));
}

}  // namespace vantorel::partitioning
