/*
 * Runs a menu around one working set of redox values, which is made from the current analysis on
 * entry and dropped on return. One item edits that set and shows the pe table that follows from
 * it; another takes a pe or Eh and shows the concentrations for it. The hard copy uses the same
 * set together with the pe last given. What is typed here does not go back into the current
 * analysis.
 */
#include "evaluation/screens/redox_menu.h"

#include <utility>

#include "console/printer.h"
#include "evaluation/reports/redox_report.h"
#include "evaluation/screens/error_handler.h"
#include "evaluation/screens/frames.h"

namespace vantorel::evaluation {
namespace {

// The values match the numbers on the printed menu, so a typed choice converts straight into an
// item. `leave` must stay last, because its value is also the upper limit of the choice.
enum class RedoxItem { pe_from_concentrations = 1, concentrations_from_pe, hard_copy, leave };

constexpr std::string_view note_lines[] = {
    "           REDOX EQUILIBRIA           ",
    "                 NOTE                 ",
    "  Uses concentrations not activities  ",
    " 25 degrees C and 1 atmosphere assumed",
};

constexpr std::string_view menu_lines[] = {
    "             REDOX MENU               ",
    double_rule,
    "1.  Calculate pe from concentrations  ",
    "2.  Calculate concentration ratios    ",
    "       from given pe                  ",
    "3.  Print hard copy of pe estimates   ",
    "4.  Return to main menu               ",
    double_rule,
    "",
};

RedoxItem choose_redox_item(Desk& desk) {
    draw_box(desk.clear().screen, 10, 20, menu_lines);
    draw_box(desk.screen.color(desk.colors().highlight_color), 2, 20, note_lines);
    // The highlight colour was set for the note box alone and has to be put back before the
    // question is written.
    desk.screen.color(desk.colors().foreground_color);
    constexpr int leave = static_cast<int>(RedoxItem::leave);
    // An empty answer counts as `leave`.
    return RedoxItem{desk.choose(leave, [&] { return desk.field(19, 25, 30).ask("Choice --> "); })
                         .value_or(leave)};
}

void show_pe_table(Desk& desk, const RedoxWater& water) {
    desk.clear().at(1, 30) << Highlighted{"REDOX CALCULATIONS"};
    desk.at(2, 1) << "( pH = " << picture(" ##.#; ", water.ph);
    desk.at(2, 16) << "SO4++ = " << picture(" #### mg/L; ", water.sulfate);
    // The head sums up the analysis; the rows below hold what has been typed since.
    const Analysis& analysis = desk.store.current_analysis;
    desk.at(2, 37) << "Fe++ = " << picture(" ## mg/L; ", analysis.mg_l(Constituent::Fe));
    desk.at(2, 55) << "NO3- = " << picture(" ### mg/L)", analysis.mg_l(Constituent::NO3));
    desk.at(3, 63) << Highlighted{"pe"};
    int row = 4;
    for (const PeRow& line : pe_table(water)) {
        // The leader is drawn first, so that the label and the result stay whole where they
        // overlap it.
        if (line.estimate && line.has_leader) desk.at(row, 42) << " - - - - - - - - ";
        desk.at(row, pe_label_column) << line.label;
        if (line.estimate) {
            // The second value limits the highlight to estimates that lack nothing.
            desk.at(row, pe_result_column)
                << Highlighted{pe_text(*line.estimate), line.estimate->lack == RedoxLack::nothing};
        }
        ++row;
    }
}

// The table is drawn again from `water` in each round, so a new value shows its effect at once.
// `water` belongs to the caller and keeps the changes after an empty answer ends the loop.
void calculate_pe(Desk& desk, RedoxWater& water) {
    for (;;) {
        show_pe_table(desk, water);
        const std::optional<int> input = desk.choose(redox_input_count, [&] {
            desk.field(24, 1, 79) << "Enter choice (1,2,3,4,5 or 6)";
            return desk.ask(" or press ENTER to return to last menu ");
        });
        if (!input) return;
        // A negative value just brings the question back, since the handler for refused values is
        // empty.
        water.inputs[RedoxInput{*input}] =
            ask_until([&] { return desk.field(23, 50, 29).ask_number("New value = "); },
                      [](float value) { return value >= 0; }, [] {});
    }
}

// The result is a pe whichever scale was chosen, because an Eh goes through pe_from_eh first. The
// choice is read as a number and must equal 1 or 2, so 1.5 is refused.
float ask_pe(Desk& desk) {
    desk.clear().at(2, 27) << "CALCULATE CONCENTRATIONS FROM";
    desk.at(4, 34) << "REDOX POTENTIAL";
    desk.at(6, 36) << "1. Input Pe";
    desk.at(7, 36) << "2. Input Eh";
    const float choice = ask_until([&] { return desk.field(9, 34, 30).ask_number("Choice --> "); },
                                   [](float answer) { return answer == 1 || answer == 2; },
                                   [&] { desk.reject_choice(); });
    desk.at(11, 20);
    return choice == 1 ? desk.ask_number("Enter Pe     --> ")
                       : pe_from_eh(desk.ask_number("Enter Eh     --> "));
}

void show_concentrations(Desk& desk, const RedoxWater& water, float pe) {
    desk.clear().at(1, 30) << "pe = " << pe;
    // A pH of 0 stands for one that was not entered, and no concentrations are then worked out.
    if (water.ph == 0) {
        desk.at(4, 28) << "PH NOT ENTERED\n";
    } else {
        desk.at(3, 17) << Highlighted{"( pH = " + standard_form(water.ph)};
        desk.at(3, 32) << Highlighted{"SO4 = " + standard_form(water.sulfate) + " mg/L )"};
        write_redox_systems(desk.screen.at(5, 1), water, pe, "  #.##^^^^");
    }
    (desk << '\n').tab(22).pause();
}

}  // namespace

void run_redox_equilibria(Desk& desk) {
    desk.store.out_of_range_message = "  Value out of range";
    RedoxWater water = redox_water_of(desk.store.current_analysis);
    // Goes to the hard copy as 0 if the user has not given a pe during this visit.
    float given_pe = 0;
    bool pe_calculated = false;
    for (;;) {
        switch (choose_redox_item(desk)) {
            case RedoxItem::pe_from_concentrations:
                calculate_pe(desk, water);
                pe_calculated = true;
                break;
            case RedoxItem::concentrations_from_pe:
                given_pe = ask_pe(desk);
                show_concentrations(desk, water, given_pe);
                break;
            // The braces give the printer a scope of its own. It is destroyed before the menu
            // comes back, and the jump to the next case does not cross its initialization.
            case RedoxItem::hard_copy: {
                // std::exchange returns the old flag and sets it in one step. If hard copy is the
                // first choice, the old flag is false, and the pe table comes up for input before
                // printing. A second hard copy finds true and prints at once.
                if (!std::exchange(pe_calculated, true)) {
                    calculate_pe(desk, water);
                    desk.clear();
                }
                Printer printer{error_handler(desk)};
                print_redox_hard_copy(printer, water, given_pe);
                break;
            }
            case RedoxItem::leave: return;
        }
    }
}

}  // namespace vantorel::evaluation
