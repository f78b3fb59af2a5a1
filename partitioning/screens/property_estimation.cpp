/*
 * Offers new entry, direct edit or edit of existing entries, and passes control to the screens
 * that do the work. All of them share the chemical and property set held in the store. New data
 * goes straight to evaluation, while the other two paths first make sure there is a molecular
 * weight and then open the edit menu, the direct edit by way of the retardation menu.
 */
#include "partitioning/screens/property_estimation.h"

#include <optional>

#include "partitioning/pictures/partition_diagram.h"
#include "partitioning/screens/evaluation_menu.h"
#include "partitioning/screens/formula_entry.h"
#include "partitioning/screens/help.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/property_entry.h"
#include "partitioning/screens/retardation_menu.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

// The values equal the menu's item numbers, since the chosen number is cast straight to this type.
enum class Start { new_data = 1, direct_edit, edit_entries, leave };

bool confirm_replacing(Console& console) {
    Screen& screen = console.screen();
    write_lines(
        screen.color(Color::light_red).at(15, 1), 20,
        {"Are you sure you want to do this?", "Your data entries will be lost and overwritten.",
         "If you want to edit the data use menu option 3.",
         "If you want to replace your data enter C(ontinue)"});
    screen.tab(20);
    return console.ask_upper("Any other key will return to previous menu ") == "C";
}

Start choose_start(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    for (;;) {
        show_status_header(screen, store.current_chemical);
        write_title_bar(screen, 6, 13, "NEW DATA AND RETARDATION MENU");
        write_lines(screen.at(8, 1), 10,
                    {"1. Enter new data for parameter estimation",
                     "2. Direct input or edit and retardation coefficient calculation",
                     "3. Edit multiple parameter entries", "4. Return to main program"});
        screen.color(Color::black, Color::white).at(23, 45) << help_hint;
        use_standard_colors(screen);
        const std::optional<int> item =
            ask_choice_or_help(console, {13, 13, "Choose option? ", 4, show_value_out_of_range});
        // No item means that help was asked for; the menu is drawn again afterwards because the
        // help takes over the screen.
        if (!item) {
            show_ecosystem_help(console, store);
            continue;
        }
        const auto start = static_cast<Start>(*item);
        // Confirmation is needed only if a named chemical would be overwritten. Any answer but C
        // shows the menu again.
        const bool replaces =
            start == Start::new_data && !store.current_chemical.chemical_name.empty();
        if (!replaces || confirm_replacing(console)) return start;
    }
}

}  // namespace

void run_property_estimation(Console& console, GlobalStore& store) {
    // Reset before the menu appears, so the mean weights are cleared even if the user leaves at
    // once.
    store.mean_weights = {};
    if (store.has_graphics()) draw_partition_diagram(console);
    const Start start = choose_start(console, store);
    if (start == Start::leave) return;
    if (start == Start::new_data) {
        enter_new_data(console, store.current_chemical, store.property_set);
        return run_edit_and_evaluation_menu(console, store, Evaluation::at_once);
    }
    // A reference, so a weight worked out here is kept in the store. Zero counts as not yet
    // entered.
    float& molecular_weight = store.property_set.molecular_weight;
    if (molecular_weight == 0) molecular_weight = compute_molecular_weight(console);
    if (start == Start::direct_edit) run_retardation_menu(console, store);
    run_edit_and_evaluation_menu(console, store, Evaluation::after_first_choice);
}

}  // namespace vantorel::partitioning
