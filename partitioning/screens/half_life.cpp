/*
 * Shows a title and then loops over a menu of ways to enter, estimate or use a half-life. The
 * functions meet in one value, the half-life of the current chemical in days: the entries and
 * estimates replace it, the concentration item reads it, and the menu shows it at the top whenever
 * it is drawn. A range failure inside an item is reported and leads back to the menu.
 */
#include "partitioning/screens/half_life.h"

#include <string>
#include <string_view>

#include "console/text.h"
#include "partitioning/calculations/decay.h"
#include "partitioning/calculations/value_range.h"
#include "partitioning/screens/half_life_estimates.h"
#include "partitioning/screens/menu_item.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

constexpr std::string_view half_life_banner[] = {
    "█  █ ▄▀▀▄ █   █▀▀▀    █   █ █▀▀▀ █▀▀▀"_cp437,
    "█▄▄█ █▄▄█ █   █▄▄     █   █ █▄▄  █▄▄ "_cp437,
    "█  █ █  █ █   █       █   █ █    █   "_cp437,
    "▀  ▀ ▀  ▀ ▀▀▀ ▀       ▀▀▀ ▀ ▀    ▀▀▀▀"_cp437,
};

struct ColorScheme {
    Color foreground, background;

    // The border follows the background, and the screen is returned so that calls can be chained.
    Screen& use(Screen& screen) const {
        screen.set_border(background);
        return screen.color(foreground, background);
    }
};

ColorScheme show_title(Console& console) {
    Screen& screen = cleared(use_standard_colors(console.screen()));
    for (int row = 5; const std::string_view text : half_life_banner) screen.at(row++, 20) << text;
    screen.at(15, 22) << " Half life calculation routine";
    screen.color(Color::white).at(22, 24);
    // What is typed at the title chooses the colours for the whole routine; a plain ENTER gives
    // yellow on blue.
    if (console.ask_text(press_enter) == "KARV") return {Color::bright_white, Color::black};
    return {Color::yellow, Color::blue};
}

// The factor turns an entry into days: 36 hours are 36 / 24 = 1.5 days.
struct TimeUnit {
    std::string_view name;
    double days;
};

constexpr TimeUnit time_units[] = {
    {"years", days_per_year}, {"days ", 1}, {"hours", 1.0 / 24}, {"minutes", 1.0 / 1440},
    {"seconds", 1.0 / 86400},
};

void show_time_units(Screen& screen) {
    // Kept so that the colour of the text can be restored after the frame is drawn in light cyan.
    const Color foreground = screen.foreground();
    cleared(screen).at(2, 20) << "UNITS FOR HALF-LIFE\n\n\n";
    for (int number = 1; const TimeUnit& unit : time_units) {
        screen.tab(20) << std::to_string(number++) << " - " << unit.name << '\n';
    }
    screen.color(Color::light_cyan);
    // The sides run unbroken from row 1 to 19, so the rules must be drawn after them to put
    // corners and junctions over their ends.
    for (int row = 1; row <= 19; ++row) {
        screen.at(row, 15) << "│"_cp437;
        screen.at(row, 55) << "│"_cp437;
    }
    // In code page 437 a box character is one byte, so the first and last byte of the pair are the
    // two ends. The 39 dashes fill columns 16 to 54 between the sides at 15 and 55.
    const auto write_rule = [&screen](int row, std::string_view ends) {
        screen.at(row, 15) << ends.front() << repeated("─"_cp437, 39) << ends.back();
    };
    write_rule(1, "┌┐"_cp437);
    write_rule(3, "├┤"_cp437);
    write_rule(17, "├┤"_cp437);
    write_rule(19, "└┘"_cp437);
    screen.color(foreground);
}

void enter_half_life(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    show_time_units(screen);
    const TimeUnit& unit =
        time_units[ask_choice(console, {18, 24, choose_option, std::size(time_units)}) - 1];
    screen.at(20, 20) << "Enter half-life in " << unit.name;
    // The old half-life stays in place until an answer above 0 is accepted. The test sees the
    // value already converted to days.
    store.current_chemical.half_life_days = ask_until(
        [&] {
            screen.at(20, 47);
            return checked(console.ask_number(" --> ") * unit.days);
        },
        [](float days) { return days > 0; },
        [&] {
            (screen.at(23, 1) << "Half life is zero or negative ").tab(35);
            console.pause(press_enter, AfterAnswer::same_line);
            screen.blank(20, 30, 49).blank_row(23);
        });
}

void enter_rate_constant(Console& console, GlobalStore& store) {
    cleared(console.screen()) << '\n';
    const float rate_constant = console.ask_number("Enter rate constant in days --> ");
    // A rate of 0 has no half-life, so it serves as the way back to the menu.
    if (rate_constant == 0) return;
    // The pause comes just on refusal, to let the message be read before the menu clears it.
    if (!adopt_half_life(console.screen(), store.current_chemical, half_life_of(rate_constant))) {
        console.pause(press_enter);
    }
}

// The order must match the printed numbers, and the null function ends the loop.
constexpr MenuItem options[] = {
    {"1. Direct input of half life ", enter_half_life},
    {"2. Direct input of rate constant - /day ", enter_rate_constant},
    {"3. Estimate half life from BOD", estimate_half_life_from_bod},
    {"4. Estimate half life from surface Water Data", estimate_half_life_from_field_data},
    {"5. Estimate from ground Water Calculations", estimate_half_life_from_plume},
    {"6. Calculate concentration using half life", predict_concentration},
    {"7. Return to main menu", nullptr},
};

}  // namespace

void run_half_life_calculations(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    const ColorScheme colors = show_title(console);
    for (;;) {
        cleared(colors.use(screen)).at(2, 20)
            << "Last half life is " << picture(" ########", store.current_chemical.half_life_days)
            << " days";
        write_title_bar(screen, 10, 23, "HALF LIFE CALCULATIONS");
        for (int row = 12; const MenuItem& option : options) screen.at(row++, 20) << option.text;
        const MenuItem& option =
            options[ask_choice(console, {20, 23, choose_option, std::size(options)}) - 1];
        if (!option.run) return;
        // Set again after the title bar and the prompt, so the item starts in the chosen scheme;
        // the table of units, for one, reads the foreground to restore it later.
        colors.use(screen);
        within_range(console, refuse_value, [&] { option.run(console, store); });
    }
}

}  // namespace vantorel::partitioning
