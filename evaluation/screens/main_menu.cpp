/*
 * Runs the home screen as a loop that draws the menu, reads one answer and calls the matching
 * function from a table. The functions share the store in the desk: the current analysis, the
 * settings, the fast entry mode and the mark for unsaved values. Before new input, an unsaved
 * analysis has to be saved or given up. Where an action depends on a setting, the submenu for it
 * comes first unless fast entry is on.
 */
#include "evaluation/screens/main_menu.h"

#include <vector>

#include "console/printer.h"
#include "evaluation/reports/hard_copy.h"
#include "evaluation/screens/configuration.h"
#include "evaluation/screens/editor.h"
#include "evaluation/screens/error_handler.h"
#include "evaluation/screens/file_input.h"
#include "evaluation/screens/frames.h"
#include "evaluation/screens/help.h"
#include "evaluation/screens/keyboard_entry.h"
#include "evaluation/screens/mixture_menu.h"
#include "evaluation/screens/plot_source.h"
#include "evaluation/screens/redox_menu.h"
#include "evaluation/screens/saving.h"
#include "evaluation/screens/views.h"

namespace vantorel::evaluation {
namespace {

// An analysis counts as present when its calculated TDS is not zero, so a designation alone does
// not make one.
bool holds_analysis(const GlobalStore& store) {
    return derive_values(store.current_analysis).calculated_tds != 0;
}

/// The name alone does not tell: values may have been typed or edited under the one last saved.
bool holds_unsaved_analysis(const GlobalStore& store) {
    return holds_analysis(store) &&
           (store.has_unsaved_values ||
            store.current_analysis.sample_designation != store.last_saved_name);
}

/// /E wins over the GRAPHICS menu again whenever the analysis has been entered or edited.
void apply_ega_switch(GlobalStore& store) {
    if (store.command_switch == CommandSwitch::ega) store.settings.graphics = Graphics::ega;
}

/// Fast entry goes by the setting in force.
Choice offer_setting(Desk& desk, Setting which) {
    // In fast entry no submenu appears and the result is `made`, so callers go on as if the user
    // had just confirmed the setting.
    return desk.store.fast_entry_mode ? Choice::made : run_setting_submenu(desk, which);
}

void choose_target_and_save(Desk& desk) {
    if (offer_setting(desk, Setting::save) == Choice::made) save_analysis(desk);
}

/// Only an analysis that is saved, or that the user gives up, may make way for another.
bool may_replace_analysis(Desk& desk) {
    if (!holds_unsaved_analysis(desk.store)) return true;
    desk.screen.blank_rows(22, 24);
    desk.at(21, 10) << "Sample - " << desk.store.current_analysis.sample_designation;
    desk.at(22, 10) << Highlighted{"This analysis has not been saved "};
    desk.at(23, 10) << Highlighted{"If you do not wish to save it press N"};
    if (desk.at(24, 10).ask_highlighted("To save it press ENTER ") == "N") return true;

    choose_target_and_save(desk);
    // Tested again because the save may have been abandoned or may have failed. The answer is then
    // no, and the analysis stays where it is.
    return !holds_unsaved_analysis(desk.store);
}

void input_analysis(Desk& desk) {
    if (!may_replace_analysis(desk)) return;
    if (offer_setting(desk, Setting::data) == Choice::abandoned) return;
    switch (desk.store.settings.data) {
        case DataFrom::keyboard:
            // The result is not looked at: a user who leaves this submenu goes on with the unit in
            // force.
            offer_setting(desk, Setting::units);
            enter_analysis(desk);
            break;
        case DataFrom::file: select_analysis_from_file(desk); break;
        case DataFrom::memory: select_analysis_from_memory(desk); break;
    }
    apply_ega_switch(desk.store);
}

// Fits a view that takes an analysis to the plain `Desk&` signature of the menu table. The view is
// a template argument, so an instance such as view<view_checks> is an ordinary function that needs
// no captured state.
template <void View(Desk&, const Analysis&)>
void view(Desk& desk) {
    View(desk, desk.store.current_analysis);
}

void edit(Desk& desk) {
    GlobalStore& store = desk.store;
    // This has to be a copy taken before the editor runs, because the editor works on the store.
    // Comparing afterwards means that a visit without changes does not mark the analysis as
    // unsaved. The mark is only raised here, so a mark from earlier typing survives such a visit.
    const SampleRecord before = record_as_entered(store.current_analysis);
    edit_analysis(desk);
    if (record_as_entered(store.current_analysis) != before) store.has_unsaved_values = true;
    apply_ega_switch(store);
}

void print(Desk& desk) {
    Printer printer{error_handler(desk)};
    print_hard_copy(printer, desk.store.current_analysis);
}

void plot(Desk& desk) {
    // Abandoning the choice of source cancels the plot, while leaving the submenu for the plot
    // type goes on with the type in force.
    if (offer_setting(desk, Setting::plot_from) == Choice::abandoned) return;
    offer_setting(desk, Setting::plot_type);
    plot_diagram(desk);
}

void save(Desk& desk) {
    if (holds_analysis(desk.store)) {
        choose_target_and_save(desk);
    } else {
        desk.complain("There is no analysis to save", "Press enter to continue ");
    }
}

struct MainItem {
    std::string_view text;
    void (*run)(Desk&) = nullptr;
};

// The position decides the number: item n stands at index n - 1, so the answer 3 runs the entry at
// index 2. Exit must stay last, since its number is taken from the size of the table. It has no
// function, because the menu loop returns before it would call one.
constexpr MainItem main_items[] = {
    {" 1. Input analysis                    ", input_analysis},
    {" 2. View analysis                     ", view<view_analysis>},
    {" 3. View analysis checks              ", view<view_checks>},
    {" 4. View source rock deduction        ", view<deduce_source_rock>},
    {" 5. Edit analysis                     ", edit},
    {" 6. Print hard copy                   ", print},
    {" 7. Plot diagram                      ", plot},
    {" 8. Redox equilibria                  ", run_redox_equilibria},
    {" 9. Save analysis                     ", save},
    {"10. Set program configuration         ", run_configuration_menu},
    {"11. Mixture & comparison calculation  ", run_mixture_menu},
    {"12. Exit program                      "},
};

constexpr int exit_item = std::size(main_items);

void draw_main_menu(Desk& desk) {
    std::vector<std::string_view> lines{"            MENU                      ", single_rule};
    for (const MainItem& item : main_items) lines.push_back(item.text);
    lines.insert(lines.end(), {single_rule, ""});

    show_status_line(desk.clear());
    draw_box(desk.screen, 3, 22, lines);
    const bool fast = desk.store.fast_entry_mode;
    desk.at(23, 45) << "Enter [H] for help menu";
    // This line names the mode that F would switch to, while the reversed text at the left names
    // the mode in force.
    desk.at(24, 45) << "Enter [F] for " << (fast ? " Normal operation" : " Fast entry");
    desk.at(24, 1) << Reversed{fast ? " Fast entry " : " Normal operation "};
}

}  // namespace

void run_evaluation_main_menu(Desk& desk) {
    apply_ega_switch(desk.store);
    for (;;) {
        draw_main_menu(desk);
        const std::string answer = desk.ask_menu(exit_item, {"H", "F"}, [&] {
            return ask_in_box(desk, "    Choose option -->                 ", 45);
        });
        const std::optional<int> item = choice_in(answer, exit_item);
        if (item == exit_item) return;
        if (item) main_items[*item - 1].run(desk);
        if (answer == "H") show_evaluation_help(desk);
        if (answer == "F") desk.store.fast_entry_mode = !desk.store.fast_entry_mode;
    }
}

}  // namespace vantorel::evaluation
