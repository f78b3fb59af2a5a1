/*
 * Lets the user overwrite the current chemical's stored values directly, or compute a retardation
 * coefficient from log Koc and the aquifer's solids. Both branches write to the store and redraw
 * their screen after each change until the user leaves. They share the chemical's log Koc: a value
 * typed in one is the starting value in the other. In the calculation, zero means that an input
 * has not been entered, and it is asked for before anything is computed.
 */
#include "partitioning/screens/retardation_menu.h"

#include <limits>
#include <string_view>

#include "partitioning/calculations/property_table.h"
#include "partitioning/reports/property_report.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/status_header.h"
#include "partitioning/screens/structure_editor.h"

namespace vantorel::partitioning {
namespace {

void show_chemical_items(Screen& screen, const Chemical& chemical, float connectivity_log_koc) {
    show_status_header(screen, chemical);
    (screen.at(7, 20) << "1 - COMPOUND IS ").fitted(chemical.chemical_name);
    screen.at(8, 20) << "2 - LOG KOC IS  " << chemical.log_koc;
    screen.at(9, 20) << "3 - LOG BCF IS  " << chemical.log_bcf;
    screen.at(10, 20) << "4 - KH  IS      " << chemical.henry_constant << "dimensionless";
    screen.at(11, 20) << "5 - HL  IS      " << chemical.half_life_days << " days";
    // Zero means that no log Koc has been derived from connectivity yet, so item 6 offers the
    // calculation instead of showing a result.
    if (connectivity_log_koc == 0) {
        screen.at(12, 20) << "6 - Calculate log KOC from connectivity";
    } else {
        screen.at(12, 20) << "6 - Log Koc from connectivity = " << connectivity_log_koc;
    }
    screen.at(13, 20) << "7 - No further changes";
}

void edit_chemical_directly(Console& console, GlobalStore& store) {
    Chemical& chemical = store.current_chemical;
    for (;;) {
        show_chemical_items(console.screen(), chemical, store.connectivity_log_koc);
        const int item = ask_choice(
            console, {15, 20, "NUMBER OF ITEM TO BE CHANGED --> ", 7, show_value_out_of_range});
        switch (item) {
            case 1: chemical.chemical_name = console.ask_text("NEW NAME --> "); break;
            case 6: run_structure_plot(console, store); break;
            case 7: return;
            default: {
                // Items 2 to 5 map to entries 0 to 3, so item 4, KH, uses `status_values[2]`. The
                // order of that table must therefore match the lines drawn by
                // `show_chemical_items`.
                const StatusValue& field = status_values[item - 2];
                const auto ask = [&] { return console.ask_number("NEW VALUE --> "); };
                // The entry holds a pointer to member, which selects the field of this chemical to
                // overwrite. Logarithms may be negative and are taken as typed; the other values
                // are asked again while below zero.
                chemical.*field.value =
                    field.logarithm ? ask()
                                    : ask_not_negative(console, show_value_out_of_range, ask);
            }
        }
    }
}

float ask_log_koc(Console& console, std::string_view prompt) {
    // The lower limit is the most negative finite float, so in effect only the upper end is
    // restricted. `numeric_limits<float>::min()` would not do here, being the smallest positive
    // normal value.
    return ask_within(console, -std::numeric_limits<float>::max(), highest_logarithm,
                      show_value_out_of_range, [&] { return console.ask_number(prompt); });
}

float ask_porosity(Console& console, std::string_view prompt) {
    return ask_within(console, 0, 1, show_value_out_of_range,
                      [&] { return console.ask_number(prompt); });
}

float ask_amount(Console& console, std::string_view prompt) {
    return ask_not_negative(console, show_value_out_of_range,
                            [&] { return console.ask_number(prompt); });
}

float ask_percent(Console& console, std::string_view prompt) {
    return ask_within(console, 0, 100, show_value_out_of_range,
                      [&] { return console.ask_number(prompt); });
}

/// A bulk density alone must leave the grains some pore space.
bool leaves_pore_space(const AquiferSolids& solids) {
    return solids.porosity > 0 || solids.bulk_density < particle_density;
}

// Fills in whatever is still zero, and asks nothing if all inputs are present. Because zero stands
// for "not entered", a log Koc or organic carbon of exactly 0 is asked for again.
void ask_missing_inputs(Console& console, float& log_koc, AquiferSolids& solids) {
    Screen& screen = console.screen();
    screen << '\n';
    while (log_koc == 0) {
        screen << "Koc has not been entered\n";
        log_koc = ask_log_koc(console, "Enter log Koc       ---> ");
    }
    // A porosity of zero brings up both questions, even if a bulk density is already there. Either
    // answer may be zero but not both, and a density given alone must also pass
    // `leaves_pore_space`.
    if (solids.porosity == 0) {
        screen << "Enter one or both of the following\n\n";
        for (;;) {
            // Remembers where the two questions begin, so that after a rejected density just those
            // two rows are blanked.
            const int row = screen.row();
            solids.porosity = ask_porosity(console, "Enter porosity      ---> ");
            solids.bulk_density = ask_amount(console, "Enter bulk density  ---> ");
            if (solids.porosity == 0 && solids.bulk_density == 0) {
                screen << "\nBoth values are zero\n";
            } else if (!leaves_pore_space(solids)) {
                show_value_out_of_range(console);
                screen.blank_rows(row, row + 1);
            } else {
                break;
            }
        }
    }
    // Must follow the loop above, which guarantees that porosity or bulk density is above zero.
    solids = completed(solids);
    while (solids.organic_carbon_percent == 0) {
        solids.organic_carbon_percent = ask_percent(console, "Enter %OC           ---> ");
    }
}

// Ties one menu line to the variable it edits and to the question that checks its range. `value`
// is a reference, so the variable must outlive the table.
struct RetardationInput {
    std::string_view label;
    std::string_view prompt;
    float& value;
    float (*ask)(Console&, std::string_view prompt);
};

/// The chemical keeps its log Koc as typed. The aquifer's values are taken only once they have
/// given a result, so that values too large for one leave those that gave the last.
void compute_retardation_coefficient(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    float& log_koc = store.current_chemical.log_koc;
    AquiferSolids solids = store.aquifer_solids;
    // Log Koc refers directly to the chemical in the store, while the other three refer to the
    // local `solids`. The order must match the numbers in the labels, which the user types to
    // choose.
    const RetardationInput inputs[] = {
        {"1. Log Koc       = ", "New LKOC          --> ? ", log_koc, ask_log_koc},
        {"2. Porosity      = ", "New porosity      --> ? ", solids.porosity, ask_porosity},
        {"3. Bulk density  = ", "New bulk density  --> ? ", solids.bulk_density, ask_amount},
        {"4. % org. carbon = ", "New % org. carbon --> ? ", solids.organic_carbon_percent,
         ask_percent},
    };
    for (;;) {
        // Runs on every pass, because a change may set an input back to zero. Typing 0 as the new
        // porosity, for example, leads back to the porosity and bulk density questions before the
        // next calculation.
        ask_missing_inputs(console, log_koc, solids);
        const Retardation result = retardation_of(log_koc, solids);
        store.aquifer_solids = solids;
        store.retardation_coefficient = result.coefficient;

        show_status_header(screen, store.current_chemical);
        screen.at(5, 12) << " % solute in aquifer water  = "
                         << picture(" ###.#", result.percent_in_water);
        screen.at(6, 12) << " % solute in aquifer solids = "
                         << picture(" ###.#", result.percent_on_solids);
        screen.at(8, 16) << "Retardation coefficient = " << picture(" #####.#", result.coefficient);
        for (int row = 10; const RetardationInput& input : inputs) {
            screen.at(row++, 23) << input.label << picture(" #.###", input.value);
        }
        screen.at(15, 23) << "5. Return to main menu";
        const int item = ask_choice(console, {17, 26, "Choose option 1-4 to change parameters --> ",
                                              5, show_value_out_of_range});
        if (item == 5) return;
        screen.at(19, 23);
        const RetardationInput& input = inputs[item - 1];
        // With 5 already handled, item 1 to 4 picks entry 0 to 3: item 2 asks through
        // `ask_porosity` and writes to `solids.porosity`. The next pass recalculates with it.
        input.value = input.ask(console, input.prompt);
    }
}

}  // namespace

void run_retardation_menu(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    for (;;) {
        show_status_header(screen, store.current_chemical);
        screen.tab(30) << "Edit  -  retardation menu\n\n";
        write_lines(screen, 20,
                    {"1. Direct input or edit of Koc, BCF, KH and HL",
                     "2. Calculation of retardation coefficient", "3. Return to previous menu"});
        screen.at(11, 23);
        // The choice is compared as a float, so 2.5 matches nothing and the menu is shown again,
        // as for any other unlisted number.
        const float choice = console.ask_number("   Choose option --> ");
        if (choice == 3) return;
        if (choice == 1) edit_chemical_directly(console, store);
        if (choice == 2) {
            within_range(console, show_value_out_of_range,
                         [&] { compute_retardation_coefficient(console, store); });
        }
    }
}

}  // namespace vantorel::partitioning
