/*
 * A page of numbered values is shown, one change is taken, and the page is drawn again, until the
 * user answers N or S. The numbers on the page are places in page.listed counted from 1, and
 * change_value() turns the typed number back into the same place. Changes go straight into the
 * caller's values.
 */
#include "speciation_input/screens/review_page.h"

#include <cstddef>
#include <string>

namespace vantorel::speciation_input {
namespace {

// A list must have at least 12 entries, as the left column is filled without a check, and at most
// 24, as more would not be shown. With 20 entries, the row of number 8 also shows number 20.
constexpr std::size_t list_rows = 12;
// Below the longest page: a title in row 1, the list in rows 2 to 13 and the note in row 14.
constexpr int question_row = 15;

void show_page(Screen& screen, const ReviewPage& page, const SampleValues& values) {
    const auto show_entry = [&](std::size_t place, int name_column) {
        const SampleValue which = page.listed[place];
        screen << place + 1;
        screen.tab(name_column) << speciation_constituent_table[which];
        screen.tab(name_column + 10) << values[which];
    };

    screen.clear();
    if (page.title) screen << *page.title << '\n';
    for (std::size_t row = 0; row < list_rows; ++row) {
        show_entry(row, 10);
        if (row + list_rows < page.listed.size()) {
            screen.tab(40);
            show_entry(row + list_rows, 50);
        }
        screen << '\n';
    }
    screen << page.note;
}

void change_value(Console& console, std::span<const SampleValue> listed, SampleValues& values) {
    const auto number = whole_number_in(console.ask_number("Enter number to be changed "), 1,
                                        static_cast<int>(listed.size()));
    // A number not on the list changes nothing, and the caller asks again below a fresh page.
    if (!number) return;

    const SampleValue which = listed[*number - 1];
    const float value =
        ask_until([&] { return console.ask_number("Enter new value            "); },
                  [&](float typed) { return typed >= 0 || which == SampleValue::eh; },
                  [&] { console.screen() << "Value must be > or = 0 \n"; });
    // ENTER alone gives 0, not the old value. For pH that 0 becomes default_ph; for the others it
    // is stored.
    values[which] = which == SampleValue::ph && value == 0 ? default_ph : value;
}

}  // namespace

AfterReview review_constituent_page(Console& console, const ReviewPage& page,
                                    SampleValues& values) {
    for (;;) {
        show_page(console.screen(), page, values);
        console.screen().at(question_row, 1) << "Do you wish to make any changes?";
        const std::string answer = console.ask_upper(" Y or N or S to skip trace elements ");
        if (answer == "N") return AfterReview::go_on;
        if (answer == "S") return AfterReview::skip_traces;
        // Whatever is neither N nor S counts as a wish to change something, an empty answer
        // included.
        change_value(console, page.listed, values);
    }
}

}  // namespace vantorel::speciation_input
