/*
 * Runs a menu loop over the ecosystem model of the current chemical. The chemical is checked first
 * for values too small to work with; then a pass of the loop draws the menu, asks for a number and
 * calls the function in that row. The functions pass nothing to one another but what they leave in
 * the store: the entry, edit, load and reset items write the ecosystem parameters, and the
 * results, report and charts compute the model from them again. A changed parameter therefore
 * shows in the next view with no separate step to recalculate.
 */
#include "partitioning/screens/ecosystem_examination.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "console/printer.h"
#include "partitioning/calculations/value_range.h"
#include "partitioning/pictures/distribution_charts.h"
#include "partitioning/pictures/ecosystem_font.h"
#include "partitioning/pictures/model_landscape.h"
#include "partitioning/reports/ecosystem_report.h"
#include "partitioning/screens/error_handler.h"
#include "partitioning/screens/help.h"
#include "partitioning/screens/menu_item.h"
#include "partitioning/screens/prompts.h"
#include "partitioning/screens/status_header.h"

namespace vantorel::partitioning {
namespace {

// Fixes the second argument, so that this fits the helpers that take a refusal as a function of
// the console alone.
void refuse(Console& console) {
    refuse_value_at(console, 23);
}

// The pointer to member lets one loop fill different fields. A row that names no highest takes
// values up to the largest float.
struct ParameterQuestion {
    std::string_view prompt;
    float EcosystemParameters::*value;
    float in_place_of_zero;
    float highest = std::numeric_limits<float>::max();
};

// These keep both the water and the land share of the area above zero, even for a lake without
// shores or a field without water.
constexpr float least_percent_under_water = 0.001F;
constexpr float most_percent_under_water = 99.9F;

// Asked in this order. The percentage under water has no highest of its own because it is clamped
// after the loop, whereas a carbon content above 100 is refused on entry.
constexpr ParameterQuestion parameter_questions[] = {
    {" ENTER AREA IN SQUARE METERS", &EcosystemParameters::area_m2, 1'000'000},
    {" ENTER HEIGHT OF AIR COLUMN IN METERS", &EcosystemParameters::air_height_m, 1},
    {" ENTER PERCENT OF AREA UNDER WATER", &EcosystemParameters::percent_under_water,
     least_percent_under_water},
    {" ENTER AVERAGE WATER DEPTH IN METERS", &EcosystemParameters::water_depth_m, 0.1F},
    {" ENTER LAKE SEDIMENT THICKNESS -  CM", &EcosystemParameters::sediment_thickness_cm, 0.1F},
    {" ENTER SUSPENDED SEDIMENT - PPM", &EcosystemParameters::suspended_sediment_ppm, 1},
    {" ENTER SEDIMENT ORGANIC CARBON - %", &EcosystemParameters::sediment_carbon_percent, 0.01F,
     100},
    {" ENTER FISH CONCENTRATION IN PPM", &EcosystemParameters::fish_ppm, 1},
    {" ENTER DEPTH OF SOIL IN CM", &EcosystemParameters::soil_depth_cm, 0.1F},
    {" ENTER SOIL ORGANIC CARBON - %", &EcosystemParameters::soil_carbon_percent, 0.01F, 100},
};

// Writes into the store answer by answer. The ecosystem load is not among the questions and keeps
// its value.
void enter_ecosystem_parameters(Console& console, GlobalStore& store) {
    EcosystemParameters& parameters = store.ecosystem_parameters;
    cleared(console.screen()).at(3, 20) << "ECOSYSTEM PARAMETERS\n\n\n";
    for (const ParameterQuestion& question : parameter_questions) {
        // The lowest value allowed is 0, not the smallest sensible one, because 0 stands for the
        // default of the row.
        const float answer = ask_within(console, 0, question.highest, refuse, [&] {
            (console.screen() << question.prompt).tab(40);
            return console.ask_number("--> ");
        });
        // A 0 for the area is stored as 1000000, and a 0 for the water depth as 0.1.
        parameters.*question.value = answer == 0 ? question.in_place_of_zero : answer;
    }
    // Values outside the bounds are moved to the nearest one without asking again: 150 becomes
    // 99.9, and 0.0005 becomes 0.001.
    parameters.percent_under_water = std::clamp(
        parameters.percent_under_water, least_percent_under_water, most_percent_under_water);
}

// Draws the list again after a change or a refusal, so that the user sees the value now held. An
// answer other than Y leaves.
void edit_ecosystem_parameters(Console& console, GlobalStore& store) {
    for (;;) {
        write_ecosystem_parameters(cleared(console.screen()) << '\n', store.ecosystem_parameters,
                                   ItemNumbers::shown);
        if (console.ask_upper("DO YOU WANT TO CHANGE ANY OF THESE PARAMETERS (Y or N) ? --> ") !=
            "Y")
            return;
        const int number = ask_choice(console, {18, 1, "ENTER ITEM NUMBER TO BE CHANGED --> ",
                                                std::size(parameter_items), refuse});
        // Items are numbered from 1 on the screen, but the array starts at 0.
        const ParameterItem& item = parameter_items[number - 1];
        const float value = console.ask_number("NEW VALUE = ");
        // An item that may be 0 skips this test and is refused below only if it is negative or too
        // high. A refused value is not stored, and the loop goes back to the list.
        if (item.must_be_positive && value <= 0) {
            console.screen() << "*** Value must be greater than 0 ***\n";
            console.pause(" Press ENTER to continue ");
        } else if (value < 0 || value > item.highest) {
            refuse(console);
        } else {
            store.ecosystem_parameters.*item.value = value;
        }
    }
}

void change_ecosystem_load(Console& console, GlobalStore& store) {
    cleared(console.screen()) << '\n';
    const float kg = ask_not_negative(console, refuse, [&] {
        return console.ask_number("ENTER LOAD IN Kg (default is 200 Kg)  --> ");
    });
    // An entry of 0 selects the default load. The product passes through checked before the
    // assignment, so a load refused there leaves the old one in place.
    store.ecosystem_parameters.ecosystem_load =
        checked((kg == 0 ? default_load_kg : kg) * micrograms_per_kg);
}

// Assigning an empty initialiser brings back the defaults of the type for the whole set, the
// ecosystem load included.
void reset_ecosystem_parameters(Console&, GlobalStore& store) {
    store.ecosystem_parameters = {};
}

EcosystemModel model_of(const GlobalStore& store) {
    return compute_ecosystem_model(store.ecosystem_parameters, store.current_chemical);
}

// One model serves both pages and the triangle, so their figures agree.
void show_ecosystem_results(Console& console, GlobalStore& store) {
    const EcosystemModel model = model_of(store);
    Screen& screen = console.screen();
    show_status_header(screen, store.current_chemical);
    display_landscape(screen, model.landscape, store.ecosystem_parameters.ecosystem_load);
    console.pause("Press enter to continue -->");
    show_status_header(screen, store.current_chemical);
    display_mini_ecosystems(screen, model.mini);
    screen << "\n\n";
    // The question comes before the test for graphics, so without graphics a G simply returns to
    // the menu.
    if (console.ask_upper("Press ENTER to continue or [G] for graphics -->") == "G" &&
        store.has_graphics()) {
        draw_solute_triangle(console, model, store.current_chemical.chemical_name);
    }
}

void print_hard_copy(Console& console, GlobalStore& store) {
    const EcosystemModel model = model_of(store);
    Printer printer{error_handler(console, store)};
    print_ecosystem_report(printer, store.ecosystem_parameters, store.current_chemical, model);
}

void plot_pie_charts(Console& console, GlobalStore& store) {
    if (!store.has_graphics()) return;
    draw_pie_charts(console, model_of(store), store.current_chemical.chemical_name);
}

// The choice is used as an index, so the order of the rows must match the numbers in their texts.
// The null function marks the way out.
constexpr MenuItem menu[] = {
    {" 1 - Enter new eco system parameters", enter_ecosystem_parameters},
    {" 2 - Edit eco system parameters", edit_ecosystem_parameters},
    {" 3 - View results", show_ecosystem_results},
    {" 4 - Print a hard copy of the last run", print_hard_copy},
    {" 5 - Plot pie charts of distributions", plot_pie_charts},
    {" 6 - Change default chemical loading", change_ecosystem_load},
    {" 7 - Reset default parameters", reset_ecosystem_parameters},
    {" 8 - Return to main program", nullptr},
};

// Gives the first reason found for turning the chemical away. Koc and BCF are held as logarithms,
// so they are tested after being raised: a logarithm of 0 is fine, being a factor of 1, while one
// far below zero can give a power that rounds to 0.
std::optional<std::string_view> objection_to(const Chemical& chemical) {
    if (checked_power_of_ten(chemical.log_koc) == 0) return "Koc too small";
    if (checked_power_of_ten(chemical.log_bcf) == 0) return "BCF too small";
    if (chemical.henry_constant == 0) return "KH too small";
    return std::nullopt;
}

}  // namespace

void run_ecosystem_examination(Console& console, GlobalStore& store) {
    Screen& screen = console.screen();
    Chemical& chemical = store.current_chemical;
    if (const auto objection = objection_to(chemical)) {
        cleared(screen) << '\n' << *objection << '\n';
        return console.pause("Press ENTER to continue");
    }
    if (store.has_graphics()) show_model_ecosystem_picture(console);
    // Changed in the store before the loop, so that the status header and the charts show the same
    // name.
    chemical.chemical_name = filter_name_for_font(chemical.chemical_name);

    for (;;) {
        show_status_header(screen, chemical);
        screen.color(Color::black, Color::white).at(22, 45) << help_hint;
        write_title_bar(screen, 8, 25, "ECO SYSTEM EXAMINATION");
        for (int row = 10; const MenuItem& item : menu) screen.at(row++, 20) << item.text;
        const auto choice = ask_choice_or_help(
            console, {19, 20, "     Choose option --> ", std::size(menu), refuse});
        // No choice means that help was asked for. The null function of the last row has to be
        // caught before the call below.
        const auto run = choice ? menu[*choice - 1].run : show_ecosystem_help;
        if (!run) return;
        // After a range failure the loop goes on with whatever the function had already stored.
        within_range(console, refuse, [&] { run(console, store); });
    }
}

}  // namespace vantorel::partitioning
