/*
 * Leads the user through the evaluation of one analysis: decision table, mass balance, temperature
 * estimates and, on request, a summary graphic. The derived values are computed once and shared by
 * the tables and the graphic, so going back a screen recomputes nothing. The temperatures are
 * estimated separately, from the analysis itself.
 */
#include "evaluation/reports/source_rock_tables.h"
#include "evaluation/screens/plot_source.h"
#include "evaluation/screens/views.h"

namespace vantorel::evaluation {
namespace {

void show_temperatures(Desk& desk, const Analysis& analysis) {
    const Temperatures temperatures = estimate_temperatures(analysis);
    desk.start_page(21, "TEMPERATURE ESTIMATES IN DEGREES C", analysis.sample_designation);
    for (const TemperatureGroup& group : temperature_groups()) {
        desk << '\n';
        for (const std::string_view heading : group.headings) {
            desk.tab(20) << Heading{heading} << '\n';
        }
        for (const Geothermometer& thermometer : group.geothermometers) {
            // Each geothermometer carries a pointer to its own member of Temperatures, so the
            // table of groups alone decides which estimates appear and in what order.
            const float temperature = temperatures.*thermometer.temperature;
            desk.tab(20) << thermometer.label;
            // Zero stands for no estimate: the label is still printed, but without a number.
            if (temperature != 0) desk << picture(" ###", temperature);
            desk << '\n';
        }
    }
}

}  // namespace

void deduce_source_rock(Desk& desk, const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    // Both pages are shown at least once. The answer S on the mass balance page starts again at
    // the decision table; any other answer goes on to the temperatures.
    do {
        desk.start_page(29, "Source rock evaluation", analysis.sample_designation);
        write_decision_table(desk.screen, analysis, values, PlagioclaseRow::two_lines);
        desk.at(25, 1).pause("Press ENTER for mass balance calculations ");

        desk.start_page(29, "Mass Balance Calculation", analysis.sample_designation);
        write_mass_balance(desk.screen.at(4, 1), values);
    } while (desk.at(25, 1).ask("Press ENTER to continue or S for last screen") == "S");

    show_temperatures(desk, analysis);
    if (desk.at(24, 1).ask("Press ENTER to continue or [G] for graphic ") != "G") return;
    // The graphic gets plain sums and the silica value from the derived values, along with the
    // monitor and graphics settings.
    plots::draw_plots(desk.console, desk.store.settings.for_plots(),
                      plots::SummaryGraphic{.current_analysis = plotted(analysis),
                                            .silica_mmol_l = values.mmol_l(Constituent::SiO2),
                                            .sum_of_cations = values.sum_of_cations,
                                            .sum_of_anions = values.sum_of_anions,
                                            .total_meq = values.total_meq});
}

}  // namespace vantorel::evaluation
