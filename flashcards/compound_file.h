// The reader of the compound file, COMP.ORG, which holds the deck.
#pragma once

#include <functional>

#include "console/files.h"
#include "flashcards/deck.h"

namespace vantorel::flashcards {

/// Gives a deck of at least one card, and tells `on_card` the number of each as it is begun. A
/// fault in the file is a `std::runtime_error` that names the line and what was expected there.
Deck read_compound_file(InputFile& compound_file, const std::function<void(int)>& on_card = {});

}  // namespace vantorel::flashcards
