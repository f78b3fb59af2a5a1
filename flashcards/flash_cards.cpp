/*
 * Shows the title page, reads the whole deck from COMP.ORG and then hands the console, the deck
 * and the random source to the card loop. While the deck is read, the number of each card is drawn
 * as it is begun. A fault in the file leaves as an exception before the loop starts, since nothing
 * here catches it.
 */
#include "flashcards/flash_cards.h"

#include <algorithm>
#include <cstddef>

#include "flashcards/card_loop.h"
#include "flashcards/card_screen.h"
#include "flashcards/compound_file.h"
#include "flashcards/credits.h"

namespace vantorel::flashcards {
namespace {

void show_flash_card_title(Console& console) {
    Screen& screen = console.screen();
    screen.clear();
    screen.color(Color::cyan).at(5, 25) << program_title;
    screen.at(6, 33) << version_text;
    screen.color(Color::white);
    screen.at(15, 20) << "The  author  takes  no  responsibilty  for  any";
    screen.at(16, 20) << "inaccuracies  or  errors  in  either  structure";
    screen.at(17, 20) << "or names of the compounds given.";
    screen.at(22, 20) << "Press ENTER to continue ";
    // Black on black hides anything written while the program waits, so the colours are set back
    // before the clear.
    screen.color(Color::black, Color::black);
    console.pause();
    screen.color(Color::white, Color::black).clear();
}

std::size_t largest_symbol_count(const Deck& deck) {
    // Starts at 1, so a deck whose cards have no cells gives 1, not 0.
    std::size_t largest = 1;
    for (const CompoundCard& card : deck.compound_cards) {
        largest = std::max(largest, card.compound_cells.size());
    }
    return largest;
}

Deck load_deck(Console& console) {
    Screen& screen = console.screen();
    InputFile compound_file = InputFile::data_file("COMP.ORG");
    screen.at(10, 30) << "Reading COMP.ORG file .....";
    Deck deck = read_compound_file(compound_file, [&](int compound) {
        draw_compound_number(screen, compound);
        console.show_progress();
    });
    const int compound_total = deck.size() + 1;
    screen.at(10, 10) << compound_total << largest_symbol_count(deck);
    console.show_progress();
    return deck;
}

}  // namespace

void run_flash_cards(Console& console, Random random) {
    show_flash_card_title(console);
    // This function is declared [[noreturn]], so the loop must not come back here.
    run_card_loop(console, load_deck(console), random);
}

}  // namespace vantorel::flashcards
