// The menus, questions and refusals that the screens of BRANTIX share.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace vantorel::partitioning {

inline constexpr std::string_view out_of_range = "Value out of range";
inline constexpr std::string_view press_enter = "Press ENTER to continue ";
inline constexpr std::string_view choose_option = "Choose option --> ";
inline constexpr std::string_view help_hint = "Enter [H] for help menu";

/// Yellow on blue.
Screen& use_standard_colors(Screen& screen);

/// In the present colours.
Screen& cleared(Screen& screen);

/// A title on a white bar. Leaves the standard colours.
void write_title_bar(Screen& screen, int row, int column, std::string_view title,
                     Color ink = Color::black);

/// From the cursor's row on.
void write_lines(TextWriter& out, int column, std::initializer_list<std::string_view> lines);

/// Shows "Value out of range" near the foot of the screen until ENTER is pressed.
using Refusal = void (*)(Console&);

void refuse_value(Console& console);
void refuse_value_at(Console& console, int row);

/// The same in the brighter manner of the property screens.
void show_value_out_of_range(Console& console);
void show_only_five_values(Console& console);

/// Asks until the answer is from `lowest` to `highest`. After a refusal the question is asked
/// again where it was first asked, with what had been typed there blanked out.
float ask_within(Console& console, float lowest, float highest, Refusal refuse,
                 const std::function<float()>& ask);

/// For a quantity such as a mass or a depth, which cannot be negative.
float ask_not_negative(Console& console, Refusal refuse, const std::function<float()>& ask);

/// Runs `calculation`, and gives false if a value out of range ended it, of which `refuse` tells.
bool within_range(Console& console, Refusal refuse, const std::function<void()>& calculation);

/// `value` if it is a whole number from 1 to `max`; else nothing, after the refusal.
std::optional<int> validate_ecosystem_choice(Console& console, float value, int max,
                                             Refusal refuse = refuse_value);
std::optional<int> validate_property_choice(Console& console, float value, int max);

/// A question for one of the numbers from 1 to `max`. It is asked until the answer is one.
struct Choice {
    int row;
    int column;
    std::string_view prompt;
    int max;
    Refusal refuse = refuse_value;
};

int ask_choice(Console& console, const Choice& choice);

/// Nothing for the answer 0 or an empty one.
std::optional<int> ask_choice_or_none(Console& console, const Choice& choice);

/// Nothing for the answer "H".
std::optional<int> ask_choice_or_help(Console& console, const Choice& choice);

/// Rounded, and kept within what an `int` holds.
int nearest_whole(float value);

}  // namespace vantorel::partitioning
