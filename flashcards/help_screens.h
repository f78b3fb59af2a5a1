// The screens that a letter opens from a card: the list of groups and the nomenclature help.
#pragma once

#include "console/console.h"
#include "flashcards/deck.h"

namespace vantorel::flashcards {

void show_category_counts(Console& console, const Deck& deck);

void show_phosphorus_help(Console& console);
void show_oxygen_help(Console& console);
void show_nitrogen_help(Console& console);
void show_sulfur_help(Console& console);
void show_hydrocarbon_help(Console& console);

}  // namespace vantorel::flashcards
