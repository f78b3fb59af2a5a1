/*
 * Places, colours and asks for text on the console's screen through calls that can be chained. The
 * styled output operators all end in write_in, which lends a text its colours and then puts back
 * those in force, so a chain can mix styled and plain texts. Menu questions run through ask_until,
 * and choice_in serves them twice: to accept an answer as a number and to turn it into one. Scheme
 * colours are looked up through colors() at each use, so they follow the monitor setting.
 */
#include "evaluation/screens/desk.h"

#include <algorithm>

namespace vantorel::evaluation {
namespace {

void write_in(Screen& screen, Color foreground, Color background, std::string_view text) {
    const Color usual_foreground = screen.foreground();
    const Color usual_background = screen.background();
    screen.color(foreground, background) << text;
    screen.color(usual_foreground, usual_background);
}

}  // namespace

Desk& Desk::clear() {
    screen.color(colors().foreground_color, colors().background_color).clear();
    return *this;
}

Desk& Desk::clear_alternate() {
    screen.color(colors().foreground_color, colors().alternate_background_color).clear();
    return *this;
}

Desk& Desk::at(int row, int column) {
    screen.at(row, column);
    return *this;
}

Desk& Desk::tab(int column) {
    screen.tab(column);
    return *this;
}

Desk& Desk::field(int row, int column, int width) {
    screen.blank(row, column, width);
    return *this;
}

Desk& Desk::centred_for(std::string_view text, int row) {
    // The cast keeps the subtraction signed. A text of 10 characters gets half of max_columns -
    // 10, rounded down.
    return at(row, (Screen::max_columns - static_cast<int>(text.size())) / 2);
}

void Desk::start_page(int title_column, std::string_view title, std::string_view designation) {
    clear_alternate().at(1, title_column) << title;
    centred_for(designation, 2) << Highlighted{designation} << '\n';
}

Desk& Desk::operator<<(Highlighted styled) {
    // With `when` false the text takes the colour already in force, so callers need no branch for
    // ordinary values.
    write_in(screen, styled.when ? colors().highlight_color : screen.foreground(),
             screen.background(), styled.text);
    return *this;
}

Desk& Desk::operator<<(OutOfRange styled) {
    if (styled.when && colors().reverses_alarms) return *this << Reversed{styled.text};
    return *this << Highlighted{styled.text, styled.when};
}

Desk& Desk::operator<<(Heading styled) {
    if (styled.alarming && colors().reverses_alarms) return *this << Reversed{styled.text};
    write_in(screen, styled.alarming ? colors().alarm_color : colors().heading_foreground_color,
             colors().heading_background_color, styled.text);
    return *this;
}

Desk& Desk::operator<<(OnHeading styled) {
    write_in(screen, colors().foreground_color, colors().heading_background_color, styled.text);
    return *this;
}

Desk& Desk::operator<<(Reversed styled) {
    write_in(screen, Color::black, Color::white, styled.text);
    return *this;
}

std::string Desk::ask_one_of(std::initializer_list<std::string_view> words,
                             std::string_view prompt) const {
    return ask_until([&] { return ask(prompt); },
                     [&](std::string_view answer) { return std::ranges::count(words, answer) > 0; },
                     [] {});
}

std::string Desk::ask_highlighted(std::string_view prompt) {
    // Unlike write_in, this ends on the scheme's foreground colour, whatever colour was set
    // before.
    screen.color(colors().highlight_color);
    std::string answer = ask(prompt);
    screen.color(colors().foreground_color);
    return answer;
}

void Desk::complain(std::string_view message, std::string_view prompt) {
    // The prompt starts at column 40 and would overwrite a message of more than 30 characters.
    at(25, 10) << Highlighted{message};
    at(25, 40).ask_highlighted(prompt);
    screen.blank_row(25);
}

void Desk::reject_choice() {
    complain(store.out_of_range_message, "Press ENTER to continue");
}

std::string Desk::ask_menu(int choice_limit, std::initializer_list<std::string_view> words,
                           const Question& question) {
    const auto is_valid = [&](std::string_view answer) {
        // A word must match the whole answer, in capitals if it comes from Desk::ask, while a
        // number need only stand at its start.
        return std::ranges::count(words, answer) > 0 || choice_in(answer, choice_limit);
    };
    return ask_until(question, is_valid, [this] { reject_choice(); });
}

std::optional<int> Desk::choose(int choice_limit, const Question& question) {
    // ask_menu has already checked any number, so nullopt here means that one of the words was
    // given.
    return choice_in(ask_menu(choice_limit, {""}, question), choice_limit);
}

std::optional<int> choice_in(std::string_view answer, int choice_limit) {
    // With a limit of 4, an answer of 4 gives 4, and 0 or 5 gives nullopt.
    return whole_number_in(leading_number(answer), 1, choice_limit);
}

}  // namespace vantorel::evaluation
