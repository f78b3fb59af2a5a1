// SORVEX, the flash cards for the nomenclature of organic compounds.
#pragma once

#include "console/console.h"
#include "console/environment.h"

namespace vantorel::flashcards {

/// The whole program: the title, the reading of the deck, then cards until ESC.
[[noreturn]] void run_flash_cards(Console& console, Random random);

}  // namespace vantorel::flashcards
