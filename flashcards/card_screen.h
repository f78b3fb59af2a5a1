// The card as it is drawn: its frame with the menu of keys, and its two sides.
#pragma once

#include "console/screen.h"
#include "flashcards/deck.h"
#include "flashcards/study_choices.h"

namespace vantorel::flashcards {

/// In the top right corner.
void draw_compound_number(Screen& screen, int compound);

/// Everything but the two sides, whose boxes stay empty.
void draw_card_frame(Screen& screen, int current_compound, const StudyChoices& choices);

void draw_structure_grid(Screen& screen, const StructureGrid& structure_grid);

void draw_text_lines(Screen& screen, const CompoundCard& card);

}  // namespace vantorel::flashcards
