/*
 * Asks the screens' questions and shows their refusals. The menu questions go through
 * `ask_checked`, which repeats a question until `validate_ecosystem_choice` accepts the number;
 * they differ in which answer, if any, they give back as nothing. Refusals are passed in as
 * functions, so a screen picks the look of its message while the check stays the same. A refusal
 * waits for the user and then blanks its own two rows.
 */
#include "partitioning/screens/prompts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

constexpr int message_column = 50;

void show_property_message(Console& console, std::string_view message) {
    Screen& screen = console.screen();
    screen.color(Color::bright_white).at(24, message_column) << message;
    screen.at(25, message_column);
    console.pause("Press ENTER to continue? ", AfterAnswer::same_line);
    // The colour is left yellow whatever it was before, so a caller that writes in another one
    // must set it again.
    screen.blank_rows(24, 25).color(Color::yellow);
}

/// `read` gives the number that was answered, or nothing for an answer that needs no check.
std::optional<int> ask_checked(Console& console, const Choice& choice,
                               const std::function<std::optional<float>()>& read) {
    const std::optional<float> answer = ask_until(
        [&] {
            console.screen().at(choice.row, choice.column);
            return read();
        },
        [&](std::optional<float> value) {
            return !value || validate_ecosystem_choice(console, *value, choice.max, choice.refuse);
        },
        [&] { console.screen().blank_row(choice.row); });
    if (!answer) return std::nullopt;
    // The cast loses nothing, because the check has let through only whole numbers from 1 to
    // `max`.
    return static_cast<int>(*answer);
}

}  // namespace

Screen& use_standard_colors(Screen& screen) {
    screen.set_border(Color::blue);
    return screen.color(Color::yellow, Color::blue);
}

Screen& cleared(Screen& screen) {
    screen.clear();
    return screen;
}

void write_title_bar(Screen& screen, int row, int column, std::string_view title, Color ink) {
    screen.color(ink, Color::white).at(row, column) << "  " << title << "  ";
    use_standard_colors(screen);
}

void write_lines(TextWriter& out, int column, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) out.tab(column) << line << '\n';
}

void refuse_value(Console& console) {
    refuse_value_at(console, 24);
}

void refuse_value_at(Console& console, int row) {
    console.screen().at(row, message_column) << out_of_range;
    console.screen().at(row + 1, message_column);
    console.pause(press_enter, AfterAnswer::same_line);
    console.screen().blank_rows(row, row + 1);
}

void show_value_out_of_range(Console& console) {
    show_property_message(console, out_of_range);
}

void show_only_five_values(Console& console) {
    show_property_message(console, "Only 5 values are allowed");
}

float ask_within(Console& console, float lowest, float highest, Refusal refuse,
                 const std::function<float()>& ask) {
    // Read before `ask` moves the cursor; during a refusal the position would already be a
    // different one.
    const int row = console.screen().row();
    const int column = console.screen().column();
    return ask_until(
        ask, [&](float answer) { return answer >= lowest && answer <= highest; },
        [&] {
            refuse(console);
            console.screen().blank(row, column, Screen::max_columns);
        });
}

float ask_not_negative(Console& console, Refusal refuse, const std::function<float()>& ask) {
    // The largest finite `float` as upper limit turns away infinity but no finite number from 0
    // up.
    return ask_within(console, 0, std::numeric_limits<float>::max(), refuse, ask);
}

// Handles `ValueOutOfRange` alone; other exceptions pass through. Whatever `calculation` changed
// before it was cut short stays changed.
bool within_range(Console& console, Refusal refuse, const std::function<void()>& calculation) try {
    calculation();
    return true;
} catch (const ValueOutOfRange&) {
    refuse(console);
    return false;
}

std::optional<int> validate_ecosystem_choice(Console& console, float value, int max,
                                             Refusal refuse) {
    // With a `max` of 4, the numbers 0, 5 and 2.5 are all refused.
    const std::optional<int> choice = whole_number_in(value, 1, max);
    if (!choice) refuse(console);
    return choice;
}

std::optional<int> validate_property_choice(Console& console, float value, int max) {
    return validate_ecosystem_choice(console, value, max, show_value_out_of_range);
}

int ask_choice(Console& console, const Choice& choice) {
    // This reader always gives a number, so the result is never empty, and 0 is refused like other
    // numbers outside the range.
    return *ask_checked(console, choice, [&] { return console.ask_number(choice.prompt); });
}

std::optional<int> ask_choice_or_none(Console& console, const Choice& choice) {
    return ask_checked(console, choice, [&]() -> std::optional<float> {
        const float number = console.ask_number(choice.prompt);
        // Has to be caught before the check, which would refuse 0.
        if (number == 0) return std::nullopt;
        return number;
    });
}

std::optional<int> ask_choice_or_help(Console& console, const Choice& choice) {
    return ask_checked(console, choice, [&]() -> std::optional<float> {
        // Read as text, because a numeric question could not tell H from a number.
        const std::string answer = console.ask_upper(choice.prompt);
        if (answer == "H") return std::nullopt;
        return leading_number(answer);
    });
}

int nearest_whole(float value) {
    // Clamped before rounding, since a larger result would not fit the cast: 3e9 becomes
    // 1000000000. Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(std::clamp(value, -1e9F, 1e9F)));
}

}  // namespace vantorel::partitioning
