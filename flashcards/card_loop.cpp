#include "flashcards/card_loop.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "flashcards/card_screen.h"
#include "flashcards/help_screens.h"
#include "flashcards/study_choices.h"

namespace vantorel::flashcards {
namespace {

/// Lets F1 to F9 change the choices for as long as it lives.
class FunctionKeyEvents {
public:
    FunctionKeyEvents(Console& console, StudyChoices& choices) : console_{console} {
        console_.on_function_key([&choices](int number) { choices.choose(number); });
    }
    FunctionKeyEvents(const FunctionKeyEvents&) = delete;
    FunctionKeyEvents& operator=(const FunctionKeyEvents&) = delete;
    ~FunctionKeyEvents() { console_.on_function_key({}); }

private:
    Console& console_;
};

/// ESC ends the program and leaves an empty screen in the given colours.
Key wait_on_side(Console& console, Color parting_foreground, Color parting_background) {
    const Key key = console.wait_key();
    if (key != Key::escape) return key;
    console.screen().color(parting_foreground, parting_background).clear();
    throw ProgramExit{};
}

Key show_structure_side(Console& console, const CompoundCard& card) {
    draw_structure_grid(console.screen(), build_structure_grid(card));
    return wait_on_side(console, Color::white, Color::blue);
}

Key show_name_side(Console& console, const CompoundCard& card) {
    draw_text_lines(console.screen(), card);
    return wait_on_side(console, Color::yellow, Color::black);
}

/// Gives the key that ended the last side. `choices` may change during any wait, and a card that
/// was begun with its structure is gone through once more if the name is then to come first.
Key show_card(Console& console, const CompoundCard& card, const StudyChoices& choices) {
    if (choices.card_side_order == CardSideOrder::structure_first) {
        show_structure_side(console, card);
        const Key last_key = show_name_side(console, card);
        if (choices.card_side_order == CardSideOrder::structure_first) return last_key;
    }
    show_name_side(console, card);
    return show_structure_side(console, card);
}

int ask_compound_number(Console& console, const Deck& deck) {
    const float answer = ask_until(
        [&] {
            console.screen().blank_row(25).at(25, 10);
            return console.ask_number("Compound Number ? ", AfterAnswer::same_line);
        },
        [&](float number) { return number >= 0 && std::round(number) <= deck.size(); }, [] {});
    return std::max(static_cast<int>(std::lround(answer)), 1);
}

/// Gives the next card if the key settles which it is.
std::optional<int> act_on_key(Console& console, const Deck& deck, int current_compound,
                              Key last_key) {
    switch (letter_of(last_key)) {
        case 'X': return deck.after(current_compound);
        case '#': return ask_compound_number(console, deck);
        case 'L': show_category_counts(console, deck); break;
        case 'P': show_phosphorus_help(console); break;
        case 'O': show_oxygen_help(console); break;
        case 'N': show_nitrogen_help(console); break;
        case 'S': show_sulfur_help(console); break;
        case 'H': show_hydrocarbon_help(console); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

void run_card_loop(Console& console, const Deck& deck, Random& random) {
    StudyChoices choices;
    const FunctionKeyEvents events{console, choices};
    std::optional<int> asked_for;
    for (;;) {
        const CardRange range = card_range(deck, choices.card_category, choices.card_level);
        const int current_compound = asked_for ? *asked_for : pick_random_card(deck, range, random);
        console.screen().clear();
        draw_card_frame(console.screen(), current_compound, choices);
        const Key last_key = show_card(console, deck.card(current_compound), choices);
        asked_for = act_on_key(console, deck, current_compound, last_key);
    }
}

}  // namespace vantorel::flashcards
