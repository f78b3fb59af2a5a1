// What the student has chosen with the function keys.
#pragma once

#include "flashcards/deck.h"

namespace vantorel::flashcards {

enum class CardSideOrder { structure_first, name_first };

/// F1 to F4 choose the category, F5 to F7 the level, F8 and F9 the side shown first.
struct StudyChoices {
    CardCategory card_category = CardCategory::hcx;
    int card_level = 1;
    CardSideOrder card_side_order = CardSideOrder::structure_first;

    constexpr void choose(int function_key) {
        if (function_key <= 4) {
            card_category = static_cast<CardCategory>(function_key);
        } else if (function_key <= 7) {
            card_level = function_key - 4;
        } else {
            card_side_order = static_cast<CardSideOrder>(function_key - 8);
        }
    }

    /// A key's choice is in force if pressing it would change nothing.
    constexpr bool is_chosen(int function_key) const {
        StudyChoices changed = *this;
        changed.choose(function_key);
        return changed == *this;
    }

    bool operator==(const StudyChoices&) const = default;
};

}  // namespace vantorel::flashcards
