// What every dialogue works with: the console and the store, and QUORINE's colours and questions.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "evaluation/store.h"

namespace vantorel::evaluation {

inline constexpr std::string_view continue_prompt = "Press ENTER to continue ";

// Texts in colours of their own. What follows them has the colours of before.
struct Highlighted {
    std::string_view text;
    bool when = true;
};

/// A value that stands out `when` it is out of its usual range.
struct OutOfRange {
    std::string_view text;
    bool when = true;
};

struct Heading {
    std::string_view text;
    bool alarming = false;
};

/// In the text colour on the band of a heading, such as the unit after a judged value.
struct OnHeading {
    std::string_view text;
};

/// Black on white.
struct Reversed {
    std::string_view text;
};

/// A menu's question: it stands at its place, and gives the answer in capitals.
using Question = std::function<std::string()>;

struct Desk {
    Console& console;
    Screen& screen;
    GlobalStore& store;

    const ColorScheme& colors() const { return color_scheme_for(store.settings.monitor); }

    /// An empty screen on the background of the menus, or on the alternate one of the results.
    Desk& clear();
    Desk& clear_alternate();

    Desk& at(int row, int column);
    Desk& tab(int column);

    /// Blanks a field and leaves the cursor at its start.
    Desk& field(int row, int column, int width);

    /// Places the cursor so that `text` will stand in the middle of a row.
    Desk& centred_for(std::string_view text, int row);

    /// Starts a page of results: its title on row 1, and below it the highlighted designation.
    void start_page(int title_column, std::string_view title, std::string_view designation);

    Desk& operator<<(Highlighted styled);
    Desk& operator<<(OutOfRange styled);
    Desk& operator<<(Heading styled);
    Desk& operator<<(OnHeading styled);
    Desk& operator<<(Reversed styled);
    Desk& operator<<(const auto& plain) {
        screen << plain;
        return *this;
    }

    /// The answer in capitals.
    std::string ask(std::string_view prompt = {}) const { return console.ask_upper(prompt); }
    bool confirms(std::string_view prompt) const { return ask(prompt) == "Y"; }
    float ask_number(std::string_view prompt) const { return console.ask_number(prompt); }
    void pause(std::string_view prompt = continue_prompt) const { console.pause(prompt); }

    /// Asks again, a line further down, until the answer is one of `words`.
    std::string ask_one_of(std::initializer_list<std::string_view> words,
                           std::string_view prompt) const;

    /// Asks in the highlight colour.
    std::string ask_highlighted(std::string_view prompt);

    /// Shows a highlighted message on the bottom row until ENTER is pressed.
    void complain(std::string_view message, std::string_view prompt);

    /// Tells the user that an answer was not one of a menu's numbers.
    void reject_choice();

    /// Asks until the answer begins with a number from 1 to `choice_limit` or is one of `words`.
    std::string ask_menu(int choice_limit, std::initializer_list<std::string_view> words,
                         const Question& question);

    /// The same for a menu that an empty answer leaves.
    std::optional<int> choose(int choice_limit, const Question& question);
};

/// The menu number with which `answer` begins.
std::optional<int> choice_in(std::string_view answer, int choice_limit);

}  // namespace vantorel::evaluation
