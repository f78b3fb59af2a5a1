// The deck of flash cards, its nine groups, and how a card is chosen from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/structure_symbols.h"
#include "console/environment.h"

namespace vantorel::flashcards {

inline constexpr int grid_rows = 15;
inline constexpr int grid_columns = 20;
inline constexpr int card_text_width = 37;
inline constexpr int level_count = 3;
inline constexpr int group_count = 9;

struct CompoundCell {
    int row = 0;
    int column = 0;
    StructureSymbol symbol = StructureSymbol::blank;
};

struct CompoundCard {
    std::vector<CompoundCell> compound_cells;
    std::array<std::string, 3> text_lines;  ///< formula, name and remark
};

/// By row and column. Row 0 and column 0 can be set but are never drawn.
using StructureGrid = std::array<std::array<StructureSymbol, grid_columns + 1>, grid_rows + 1>;

/// Of two cells in one place, the later holds.
StructureGrid build_structure_grid(const CompoundCard& card);

/// Compound numbers. An empty range ends just before it begins.
struct CardRange {
    int range_low = 1;
    int range_high = 0;

    int size() const { return range_high - range_low + 1; }
};

/// Compounds and groups count from 1.
struct Deck {
    std::vector<CompoundCard> compound_cards;

    /// Entry g is the number of cards in the first g groups.
    std::array<int, group_count + 1> group_ends{};

    int size() const { return static_cast<int>(compound_cards.size()); }
    const CompoundCard& card(int compound) const { return compound_cards.at(compound - 1); }
    CardRange group(int number) const;

    /// The card that follows `compound`; the first follows the last.
    int after(int compound) const { return compound % size() + 1; }
};

enum class CardCategory { hcx = 1, ox, n, all };

/// The cards of a category and a level from 1 to 3. "All" knows no levels.
CardRange card_range(const Deck& deck, CardCategory card_category, int card_level);

/// An empty range gives the card that follows it.
int pick_random_card(const Deck& deck, CardRange range, Random& random);

}  // namespace vantorel::flashcards
