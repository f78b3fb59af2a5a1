/*
 * Shows the list of programs with a description of the selected one, and starts that program on
 * F1. The selection is a single index into menu_entries, held by run_program_menu: drawing reads
 * it, move_selection returns the next one, and F1 passes its entry to run_chosen_program. The menu
 * ends only when the chosen entry has no command.
 */
#include "menu/program_menu.h"

#include <iterator>
#include <string_view>

#include "console/text.h"

namespace vantorel::menu {
namespace {

struct MenuEntry {
    std::string_view name;
    std::string_view command;      ///< none for the entry that ends the menu
    std::string_view description;  ///< lines of at most 44 characters
};

// The order here is the order on screen, and the entry count follows from the list. END gives a
// name alone, so its empty command ends the menu and its empty description draws no box.
constexpr MenuEntry menu_entries[] = {
    {"SORVEX", "SORVEX",
     "SORVEX is an organic chemical nomenclature\n"
     "flash card system. Hydrocarbons, oxygen,\n"
     "nitrogen, sulfur and phosphorus compounds\n"
     "are included."},
    {"BRANTIX", "BRANTIX",
     "BRANTIX is a simple ecosystem partitioning\n"
     "model for organic chemicals."},
    {"TREMBA", "TREMBA",
     "TREMBA is a flash card system for common\n"
     "aquifer minerals, rocks and common aqueous\n"
     "species."},
    {"QUORINE", "QUORINE",
     "QUORINE is used for inorganic water quality\n"
     "evaluation. It includes routines for\n"
     "analysis reliability estimates, source rock\n"
     "evaluation, mixing calculations and several\n"
     "types of plots including Piper and Stiff."},
    {"KELDRIX", "KLDXINPT",
     "KELDRIX is a NIRA water equilibrium program\n"
     "for calculating speciation, redox and\n"
     "mineral saturation."},
    {"END"},
};

constexpr int entry_count = std::ssize(menu_entries);
// Counts from 0, so the menu opens on QUORINE; it has to change with the order of the entries.
constexpr int first_selected_entry = 3;

int row_of(int entry) {
    // Entries stand on every second row: entry 0 on row 7, entry 5 on row 17.
    return 7 + 2 * entry;
}

/// A box below `row`, with an arrow on that row that points at the entry.
void draw_description(Screen& screen, int row, std::string_view description) {
    const std::string rule = repeated("═"_cp437, 47);
    screen.color(Color::light_blue, Color::black).at(row, 19) << "<══╦"_cp437 << rule << "╗"_cp437;
    for (const std::string_view line : split(description, '\n')) {
        screen.at(++row, 22) << "║ "_cp437;
        // A space and the line padded to 44 make a blue field from column 24 to 68, which leaves
        // column 69 free before the border at 70.
        screen.color(Color::white, Color::blue) << ' ' << padded(line, 44);
        screen.color(Color::light_blue, Color::black).at(row, 70) << "║"_cp437;
    }
    screen.at(row + 1, 22) << "╚"_cp437 << rule << "╝"_cp437;
}

void draw_program_menu(Screen& screen, int selected_entry) {
    screen.color(Color::white, Color::black).clear();
    screen.color(Color::red, Color::white);
    screen.at(1, 20) << "               TREVANIK PROGRAM MENU               ";
    screen.at(2, 20) << padded(" VANTOREL: Evaluation and Interpretation ", 51);

    screen.color(Color::white, Color::black).at(4, 1) << "Select program with";
    screen.color(Color::yellow) << " up";
    screen.color(Color::white) << " and";
    screen.color(Color::yellow) << " down";
    screen.color(Color::white) << " arrows";
    screen.at(4, 45) << "Press";
    screen.color(Color::yellow) << " [F1]";
    screen.color(Color::white) << " to run chosen program";

    for (int entry = 0; entry < entry_count; ++entry) {
        screen.color(entry == selected_entry ? Color::yellow : Color::white);
        screen.at(row_of(entry), 10) << menu_entries[entry].name;
    }
    if (const auto description = menu_entries[selected_entry].description; !description.empty()) {
        draw_description(screen, row_of(selected_entry), description);
    }
}

/// The capitals H and P move as the arrows do.
int move_selection(int selected_entry, Key key) {
    // Going up adds 5 of 6 rather than taking 1 away, so the remainder below is never taken of a
    // negative number: from entry 0 it gives 5, the last. Other keys leave the selection as it is.
    if (key == Key::up || key == key_for('H')) selected_entry += entry_count - 1;
    if (key == Key::down || key == key_for('P')) selected_entry += 1;
    return selected_entry % entry_count;
}

/// False if the entry ends the menu.
bool run_chosen_program(Console& console, const MenuEntry& entry) {
    console.screen().color(Color::white, Color::black).clear();
    if (entry.command.empty()) return false;
    console.run_interactive(entry.command);
    console.screen() << "Press any key to continue \n";
    return true;
}

}  // namespace

void run_program_menu(Console& console) {
    int selected_entry = first_selected_entry;
    for (;;) {
        draw_program_menu(console.screen(), selected_entry);
        Key key = console.wait_key();
        // After a program ends, the next key is read without drawing the menu, so the screen stays
        // as it was left. F1 there runs the same program again; an arrow both brings the menu back
        // and moves the selection.
        for (; key == Key::f1; key = console.wait_key()) {
            if (!run_chosen_program(console, menu_entries[selected_entry])) return;
        }
        selected_entry = move_selection(selected_entry, key);
    }
}

}  // namespace vantorel::menu
