/*
 * Runs the menu for editing, weighting, viewing and printing the properties of the current
 * chemical. Between choices the loop evaluates the properties again, so the status header is drawn
 * from a store that reflects the last edit. The results and the report do their own evaluation to
 * get the estimates, which are passed on and not kept in the store. Range failures are caught
 * around both the evaluation and the chosen item, and lead back to the menu.
 */
#include "partitioning/screens/evaluation_menu.h"

#include <optional>
#include <string_view>

#include "console/printer.h"
#include "partitioning/reports/property_report.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/help.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/property_editing.h"
#include "partitioning/screens/retardation_menu.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

// The pointer to member serves for showing the weight as well as for changing it.
struct WeightItem {
    int row;
    std::string_view text;
    float MeanWeights::*weight;
};

// The place in the array plus 1 must equal the number in the text. Rows 6 and 9 stay blank to part
// the Koc, BCF and Kh groups.
constexpr WeightItem weight_items[] = {
    {3, "1. Entered Koc values: weighting     = ", &MeanWeights::entered_koc},
    {4, "2. Koc derived from sol: weighting   = ", &MeanWeights::koc_from_solubility},
    {5, "3. Koc derived from Kow: weighting   = ", &MeanWeights::koc_from_kow},
    {7, "4. Entered BCF values:   weighting   = ", &MeanWeights::entered_bcf},
    {8, "5. BCF derived from Kow: weighting   = ", &MeanWeights::bcf_from_kow},
    {10, "6. Entered Kh values:    weighting   = ", &MeanWeights::entered_henry},
    {11, "7. Kh derived from S & VP: weighting = ", &MeanWeights::henry_from_pairs},
    {12, "8. Kh derived from est VP: weighting = ", &MeanWeights::henry_from_estimated_pressure},
};

// The number for leaving is one past the eight weights, so choices 1 to 8 index the table from 0
// to 7. Giving no choice leaves as well.
void edit_mean_weights(Console& console, MeanWeights& mean_weights) {
    constexpr int leave = 9;
    for (;;) {
        Screen& screen = cleared(console.screen());
        screen.at(1, 30) << "Mean weighting factors";
        for (const auto& [row, text, weight] : weight_items) {
            screen.at(row, 25) << text << mean_weights.*weight;
        }
        screen.at(13, 25) << "9. Return to main menu ";
        screen.at(15, 27) << "Choose weighting to be changed";
        const auto choice = ask_choice_or_none(
            console,
            {16, 27, "zero excludes item from average --> ? ", leave, show_value_out_of_range});
        if (!choice || choice == leave) return;
        screen.at(18, 27);
        mean_weights.*weight_items[*choice - 1].weight =
            console.ask_number("Enter new value --> ? ");
    }
}

Estimates evaluate(GlobalStore& store) {
    return evaluate_properties(store.property_set, store.mean_weights, store.current_chemical);
}

void show_property_results(Console& console, GlobalStore& store) {
    const Estimates estimates = evaluate(store);
    // Put together after the evaluation, so the pages show the chemical as the evaluation leaves
    // it.
    const PropertyResults results{store.current_chemical, store.property_set, estimates};
    Screen& screen = console.screen();
    // P goes round again with the same estimates; nothing is computed anew.
    do {
        for (const auto write_page : {write_first_results_page, write_second_results_page}) {
            show_status_header(screen, results.chemical);
            write_page(screen, results);
            screen.at(25, 10);
            console.pause("Press ENTER for next page ", AfterAnswer::same_line);
        }
        show_status_header(screen, results.chemical);
        // The third page tells whether the prompt belongs on row 25. If not, the prompt follows at
        // the place where the page stopped writing.
        if (write_third_results_page(screen, results)) screen.at(25, 10);
    } while (console.ask_upper("Press ENTER to return to menu; [P] for first page ") == "P");
}

void print_hard_copy(Console& console, GlobalStore& store) {
    // Copied ahead of the evaluation, so that the report carries the chemical as it stood before,
    // whatever evaluating changes in the store.
    const Chemical as_shown = store.current_chemical;
    const Estimates estimates = evaluate(store);
    Printer printer{error_handler(console, store)};
    print_property_report(printer, {as_shown, store.property_set, estimates});
}

void draw_menu(Screen& screen, const Chemical& chemical) {
    show_status_header(screen, chemical);
    write_title_bar(screen, 6, 28, "EDIT & EVALUATION MENU", Color::magenta);
    write_lines(screen.at(8, 1), 25,
                {"1. Edit Name, M.Wt, B.Pt, M.Pt & V.P.", "2. Edit solubility & Kow", "3. Edit Koc",
                 "4. Edit BCF", "5. Edit KH", "6. Edit weighting factors", "7. View results",
                 "8. Print hard copy on printer", "9. Calculate retardation coefficient",
                 "10. Return to main menu"});
    screen.at(23, 45) << help_hint;
}

// Items 1 to 5 reach the default, where the number itself becomes the EditScreen, so the menu and
// that enumeration must be numbered alike. Item 10 does not arrive here, since the caller returns
// first.
void run_item(Console& console, GlobalStore& store, int item) {
    switch (item) {
        case 6: edit_mean_weights(console, store.mean_weights); break;
        case 7: show_property_results(console, store); break;
        case 8: print_hard_copy(console, store); break;
        case 9: run_retardation_menu(console, store); break;
        default: edit_property_values(console, store, static_cast<EditScreen>(item));
    }
}

}  // namespace

void run_edit_and_evaluation_menu(Console& console, GlobalStore& store, Evaluation first) {
    constexpr int leave = 10;
    for (bool due = first == Evaluation::at_once;;) {
        // The estimates are dropped here. The call is made for its effect on the store and to
        // report values out of range before the menu is drawn.
        if (due) within_range(console, show_value_out_of_range, [&] { evaluate(store); });
        draw_menu(console.screen(), store.current_chemical);
        const std::optional<int> item =
            ask_choice_or_help(console, {19, 28, choose_option, leave, show_value_out_of_range});
        // An empty choice, which stands for help, does not compare equal to 10 and so goes on to
        // the call below.
        if (item == leave) return;
        // After a refusal, evaluating again would only repeat it.
        due = within_range(console, show_value_out_of_range, [&] {
            item ? run_item(console, store, *item) : show_ecosystem_help(console, store);
        });
    }
}

}  // namespace vantorel::partitioning
