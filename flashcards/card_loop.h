// The card loop: one compound after another, and the keys that steer it.
#pragma once

#include "console/console.h"
#include "console/environment.h"
#include "flashcards/deck.h"

namespace vantorel::flashcards {

/// Shows cards until ESC ends the program. F1 to F9 are events for all that time.
[[noreturn]] void run_card_loop(Console& console, const Deck& deck, Random& random);

}  // namespace vantorel::flashcards
