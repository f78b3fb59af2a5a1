/*
 * Runs the flash cards on the host, with random numbers seeded from the clock.
 */
#include "flashcards/flash_cards.h"

int main() {
    using namespace vantorel;
    return run_on_host([](Console& console) {
        flashcards::run_flash_cards(console, Random::seeded_from_clock());
    });
}
