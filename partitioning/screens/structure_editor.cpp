/*
 * Runs a dialogue in which the user starts from a skeleton or a blank grid, places atoms, bonds,
 * rings and chains on it, and has log Koc computed from the drawing. An outer loop sets up a
 * drawing and an inner one reads keys until a restart is asked for. Both work on one grid, which
 * survives a calculation, so drawing can go on afterwards. Entries are checked here before they
 * reach the grid, and questions are repeated until the answer fits.
 */
#include "partitioning/screens/structure_editor.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/files.h"
#include "partitioning/files/structure_file.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/structure_pages.h"

namespace vantorel::partitioning {
namespace {

/// The entry codes beyond those of the symbols.
enum EntryCode { benzene_ring = highest_symbol_code + 1, chain, alkyl_group, no_change };

class StructureEditor {
public:
    StructureEditor(Console& console, GlobalStore& store) : console_{console}, store_{store} {}

    void run() {
        while (start_new_drawing()) edit();
    }

private:
    Screen& screen() { return console_.screen(); }

    /// False if the user leaves the editor instead.
    bool start_new_drawing() {
        constexpr int leave = 5;
        cleared(screen().color(Color::white)).at(5, 25) << "Choose skeleton\n\n";
        write_lines(screen(), 20,
                    {"1. Benzene", "2. Naphthalene", "3. Anthracene", "4. Biphenyl",
                     "5. Return to previous menu"});
        // Besides the listed choices 0 is accepted, which gives a blank grid.
        const int choice = ask_entry([&] {
            screen().blank_row(16).at(16, 23);
            return whole_number_in(console_.ask_number(choose_option), 0, leave);
        });
        if (choice == leave) return false;
        // Without this reset a new skeleton would be laid over the previous drawing.
        structure_grid_ = {};
        if (choice > 0) place_skeleton(structure_grid_, static_cast<Skeleton>(choice));
        draw_structure_frame(screen());
        return true;
    }

    /// Until the user wants a new drawing.
    void edit() {
        for (;;) {
            draw_structure_grid(screen(), structure_grid_);
            screen().blank_rows(24, 25) << "ROW: A-T --> ";
            // ENTER is skipped without a message, as the empty retry action shows; another key
            // ends the wait.
            const Key key = ask_until([&] { return console_.wait_key(); },
                                      [](Key pressed) { return pressed != Key::enter; }, [] {});
            if (key == key_for('*')) return;
            if (key == key_for('#')) {
                show_plotting_instructions(console_);
                draw_structure_frame(screen());
            } else if (key == Key::escape) {
                calculate();
            } else {
                edit_in_row(letter_of(key));
            }
        }
    }

    void edit_in_row(char letter) {
        screen() << letter;
        // 'A' gives 1 and 'C' gives 3. A character outside the rows fails the next check, and
        // after the message the user is back at the row prompt.
        const int row = letter - 'A' + 1;
        if (row < 1 || row > grid_rows) return show_entry_message();
        // Rounding comes before the range check, so 30.4 counts as column 30, while 0.4 becomes 0
        // and is asked again.
        const int column = ask_entry([&] {
            screen().blank(24, 25, 25);
            return whole_number_in(std::round(console_.ask_number("COLUMN: 1-30 --> ")), 1,
                                   grid_columns);
        });
        // The star covers the symbol until edit() redraws the grid, so the code for no change has
        // nothing to restore.
        mark_cell(screen(), {row, column});
        const int code = ask_entry([&] {
            screen().blank(24, 50, 30);
            const auto entered =
                whole_number_in(console_.ask_number("ATOM OR BOND: 0 - 17 --> "), 0, no_change);
            // An entry out of range is an empty optional, which compares unequal to the ring code
            // and clears the flag.
            ring_entered_last_ = entered == benzene_ring;
            return entered;
        });
        place(code, {row, column});
    }

    // The default branch stores the code itself as the cell's symbol, so the special codes must
    // stay above those of the symbols and have a case here.
    void place(int code, GridPlace anchor) {
        switch (code) {
            case no_change: break;
            case benzene_ring: place_benzene_ring(structure_grid_, anchor); break;
            case chain:
                place_chain(structure_grid_, anchor,
                            ask_carbons(50, "# C ATOMS 1-14 ", 1, longest_chain));
                break;
            case alkyl_group:
                place_alkyl_group(structure_grid_, anchor,
                                  ask_carbons(40, "# C ATOMS +/- 1-4 (- UP, + DOWN) ",
                                              -longest_alkyl_group, longest_alkyl_group));
                break;
            default: structure_grid_.set(anchor, static_cast<StructureSymbol>(code));
        }
    }

    // Zero is asked again just like an entry out of range, because it lies inside the limits when
    // they run from negative to positive. Truncation makes 2.9 count as 2 and -0.5 as 0.
    int ask_carbons(int column, std::string_view prompt, int lowest, int highest) {
        return *ask_until(
            [&] {
                screen().at(25, column);
                const float count = console_.ask_number(prompt, AfterAnswer::same_line);
                return whole_number_in(std::trunc(count), lowest, highest);
            },
            [](std::optional<int> count) { return count.value_or(0) != 0; },
            [&] { screen().blank_row(25); });
    }

    // The dereference relies on ask_until returning an answer that passed the test, which here
    // means one that holds a value.
    int ask_entry(const std::function<std::optional<int>()>& ask) {
        return *ask_until(
            ask, [](std::optional<int> entry) { return entry.has_value(); },
            [&] { show_entry_message(); });
    }

    void show_entry_message() {
        screen().blank(25, 10, 40) << "Entry out of range";
        console_.pause(ring_entered_last_ ? ":too close to edge" : "", AfterAnswer::same_line);
        screen().blank(25, 10, 50);
    }

    void calculate() {
        screen().at(25, 20) << "CALCULATING .... ";
        const Connectivity connectivity = compute_connectivity_index(structure_grid_);
        // Stored before the key is read, so the estimate is kept whatever the user presses next.
        store_.connectivity_log_koc = connectivity.log_koc();
        screen().blank_row(25).at(25, 10)
            << "CONNECTIVITY = " << picture(" ##.###", connectivity.index)
            << ";    Log Koc = " << picture(" ##.###", connectivity.log_koc());
        switch (letter_of(console_.wait_key())) {
            case 'M': show_structure_matrices(console_, structure_grid_, connectivity); break;
            case 'F': save_structure_file(); break;
            // Here the drawing is still on the screen and edit() wipes the result line. The other
            // two choices clear the screen and need the frame again.
            default: return;
        }
        draw_structure_frame(screen());
    }

    void save_structure_file() {
        screen().clear();
        const std::string name = structure_file_name(console_.ask_line("Enter name of compound "));
        // An empty name goes back to the drawing without opening a file.
        if (name.empty()) return;
        const bool saved = attempt(error_handler(console_, store_), [&] {
            OutputFile file{name};
            write_structure(file, structure_grid_);
            // Comes last, so an exception while the structure is being written skips it.
            file.commit();
        });
        if (!saved) return;
        write_structure(screen() << name << '\n', structure_grid_);
        console_.pause(press_enter);
    }

    Console& console_;
    GlobalStore& store_;
    StructureGrid structure_grid_;
    bool ring_entered_last_ = false;
};

}  // namespace

void run_structure_plot(Console& console, GlobalStore& store) {
    show_structure_introduction(console);
    show_plotting_instructions(console);
    StructureEditor{console, store}.run();
}

}  // namespace vantorel::partitioning
