/*
 * Numbers groups and cards from 1 and turns a category and level into a range of cards, from which
 * one is drawn at random.
 */
#include "flashcards/deck.h"

namespace vantorel::flashcards {

StructureGrid build_structure_grid(const CompoundCard& card) {
    StructureGrid structure_grid{};
    for (const auto& [row, column, symbol] : card.compound_cells) {
        structure_grid.at(row).at(column) = symbol;
    }
    return structure_grid;
}

CardRange Deck::group(int number) const {
    return {.range_low = group_ends.at(number - 1) + 1, .range_high = group_ends.at(number)};
}

CardRange card_range(const Deck& deck, CardCategory card_category, int card_level) {
    if (card_category == CardCategory::all) return {.range_low = 1, .range_high = deck.size()};
    // Each category fills three groups in a row: ox at level 2 is group 3 * (2 - 1) + 2 = 5.
    return deck.group(level_count * (static_cast<int>(card_category) - 1) + card_level);
}

int pick_random_card(const Deck& deck, CardRange range, Random& random) {
    // With 40 cards, the empty range 41 to 40 wraps round to card 1.
    if (range.size() == 0) return deck.after(range.range_high);
    return range.range_low + random.below(range.size());
}

}  // namespace vantorel::flashcards
