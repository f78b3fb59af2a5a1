/*
 * Shows the title screen, keeps the graphics answer in the store, and then runs the main menu
 * until its last item is chosen. Each pass redraws the status header and the box, asks for a
 * choice, and runs the function paired with that item, or the help viewer when no number comes
 * back. The dialogues share the store, so what one leaves there the next can find. A value out of
 * range ends only the dialogue it arose in and brings the menu back.
 */
#include "partitioning/screens/main_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/text.h"
#include "partitioning/screens/chemical_library.h"
#include "partitioning/screens/ecosystem_examination.h"
#include "partitioning/screens/half_life.h"
#include "partitioning/screens/help.h"
#include "partitioning/screens/mass_transport.h"
#include "partitioning/screens/menu_item.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/property_estimation.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

constexpr std::string_view title_banner[] = {
    "█▀▀▄ █▀▀▄ ▄▀▀▄ █▄ █ ▀▀█▀▀ ▀█▀ ▀▄ ▄▀"_cp437,
    "█▀▀▄ █▄▄▀ █▄▄█ █▀██   █    █   ▐█▌ "_cp437,
    "█▄▄▀ █ ▀▄ █  █ █  █   █   ▄█▄ ▄▀ ▀▄"_cp437,
};

GraphicsAnswer show_title_screen(Console& console) {
    Screen& screen = cleared(use_standard_colors(console.screen()));
    for (const std::string_view row : title_banner) screen.tab(24) << row << '\n';
    screen.at(5, 24) << "     Version 3.50L - 9/94";
    screen.at(7, 15) << "Environmental Partitioning of an Organic Chemical\n\n";
    const std::string answer =
        console.ask_upper("Press enter to continue (H if no graphics or E for EGA) --> ");
    if (answer == "H") return GraphicsAnswer::none;
    return answer == "E" ? GraphicsAnswer::ega : GraphicsAnswer::cga;
}

void run_ground_water_calculation(Console& console, GlobalStore& store) {
    // Replaces the half-life that an earlier visit left in the run. 0 days stay 0, which
    // `run_mass_transport` takes as not given and turns into 2000 years.
    store.transport_run.half_life_years = store.current_chemical.half_life_days / days_per_year;
    run_mass_transport(console, store, store.transport_run, TransportMode::menu);
}

void exit_ecosystem_program(Console& console, GlobalStore&) {
    console.screen().set_border(Color::black);
    console.screen().color(Color::white, Color::black).clear();
}

// The position in this table is the number the user types, so the number in each text must agree
// with it. The exit item must stay last, because `exit_item` is the size of the table. The seven
// items fill rows 10 to 16 of the box; an eighth would be written over the edge in row 17.
constexpr MenuItem main_menu[] = {
    {"1. NEW DATA AND RETARDATION", run_property_estimation},
    {"2. CHEM.BRX FILE ENTRY", choose_chemical_from_file},
    {"3. HALF LIFE CALCULATION", run_half_life_calculations},
    {"4. GROUND WATER CALCULATION", run_ground_water_calculation},
    {"5. ECO SYSTEM EXAMINATION", run_ecosystem_examination},
    {"6. ADD TO CHEM.BRX FILE", add_to_chemical_file},
    {"7. EXIT PROGRAM", exit_ecosystem_program},
};
constexpr int exit_item = std::size(main_menu);

// Each row is padded to 31 columns so that its background fills the box: an indent of 11 leaves 20
// for the text.
void write_box_row(Screen& screen, int row, int indent = 0, std::string_view text = {}) {
    screen.at(row, 25).spaces(indent) << padded(text, 31 - indent);
}

void draw_menu_box(Screen& screen) {
    write_box_row(screen.color(Color::black, Color::brown), 8, 11, "MAIN MENU");
    write_box_row(screen.color(Color::black, Color::black), 9);
    write_box_row(screen, 17);
    screen.color(Color::blue, Color::white);
    for (int row = 10; const MenuItem& item : main_menu) {
        write_box_row(screen, row++, 2, item.text);
    }
}

/// Nothing if the user wants help.
std::optional<int> ask_main_choice(Console& console) {
    Screen& screen = console.screen();
    const std::string answer = ask_until(
        [&] {
            write_box_row(screen.color(Color::black, Color::brown), 18, 5, choose_option);
            screen.at(23, 45) << help_hint;
            // Writing the hint has moved the cursor. The answer belongs in column 48, where the
            // prompt ends: 25 for the box, 5 of indent and 18 characters of `choose_option`.
            screen.at(18, 48);
            return console.ask_upper("? ");
        },
        [&](const std::string& text) {
            // The prompt was written black on brown, so the colours are put back before a refusal
            // or the next screen is written.
            use_standard_colors(screen);
            return text == "H" ||
                   validate_ecosystem_choice(console, leading_number(text), exit_item);
        },
        [&] { screen.blank_row(18); });
    return whole_number_in(leading_number(answer), 1, exit_item);
}

void run_ecosystem_main_menu(Console& console, GlobalStore& store) {
    // An empty choice differs from `exit_item`, so the loop starts, and also goes on after help.
    for (std::optional<int> choice; choice != exit_item;) {
        show_status_header(console.screen(), store.current_chemical);
        draw_menu_box(console.screen());
        choice = ask_main_choice(console);
        const auto run = choice ? main_menu[*choice - 1].run : show_ecosystem_help;
        within_range(console, refuse_value, [&] { run(console, store); });
    }
}

}  // namespace

void start_ecosystem_program(Console& console, GlobalStore& store) {
    store.graphics_answer = show_title_screen(console);
    run_ecosystem_main_menu(console, store);
}

}  // namespace vantorel::partitioning
