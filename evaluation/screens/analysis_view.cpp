/*
 * Shows one analysis page by page: the entered properties with the calculated totals, then the
 * constituents in several units, and in hidden mode a table of activities on request.
 * view_analysis derives the values once and passes them to the page functions, which only format
 * and place them. A pause or a question separates the pages, since the next page replaces the one
 * before.
 */
#include "evaluation/chemistry/derived_values.h"
#include "evaluation/reports/parameters.h"
#include "evaluation/screens/views.h"

namespace vantorel::evaluation {
namespace {

// The properties run down from row 4 and the calculated block starts at row 14, so there is room
// for ten of them before the two collide.
void show_results(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    desk.start_page(26, "Input data and calculations", analysis.sample_designation);
    int row = 4;
    for (const Property property : property_order) {
        desk.at(row++, 32) << property_line(analysis, property);
    }
    desk.at(14, 5) << "BALANCE         = "
                   << picture("     ###.## %", values.charge_balance_percent);
    desk.at(14, 40) << "LANGELIER INDEX = ";
    // The index is optional; without one the label stands alone.
    if (values.langelier_index) desk << picture("     ###.##", *values.langelier_index);
    desk.at(15, 5) << "TDS CALCULATED  = " << picture(" ####### mg/L", values.calculated_tds);
    desk.at(15, 40) << "TDS(180) CALC   = " << picture(" ####### mg/L", values.tds_180);
    desk.at(16, 5) << "CALC S.G.       = " << picture("       #.####", values.calculated_density);
    desk.at(16, 40) << "SAR             = "
                    << picture("    ####.# ", values.sodium_adsorption_ratio);
    desk.at(17, 5) << "Conductivity    = "
                   << picture(" ####### umho", analysis.property(Property::conductivity));
    desk.at(17, 40) << "Est. Cond.      = "
                    << picture(" ####### umho", values.estimated_conductivity);
}

/// A code that names no unit is marked beside the label.
int entry_unit_column(const Analysis& analysis) {
    if (analysis.unit() == UnitCode::meq_l) return 50;
    if (analysis.unit() == UnitCode::mmol_l) return 40;
    // Column 30 falls under no other unit than mg/L, whose heading starts at 28. Column 20 is the
    // gap between the two words of "Input units", which start at 15.
    return analysis.property(Property::units) < 3 ? 30 : 20;
}

void show_constituents(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    desk.start_page(1, "", analysis.sample_designation);
    desk.at(3, 15) << "Input units";
    desk.at(3, entry_unit_column(analysis)) << '*';
    desk.at(4, 28) << "mg/L";
    desk.at(4, 37) << "mmole/L";
    desk.at(4, 50) << "meq/L";
    desk.at(4, 58) << "% meq/L";
    int row = 5;
    for (const Constituent constituent : named_constituents) {
        desk.at(row, 15) << name_of(constituent);
        desk.at(row, 25) << picture("#####.#", analysis.mg_l(constituent));
        desk.at(row, 35) << picture("####.####", values.mmol_l(constituent));
        desk.at(row, 48) << picture("####.####", values.meq_l(constituent));
        const std::string percent = picture("  ##.#   ", values.percent_meq[constituent]);
        // Only sodium can carry the remark, and only in the percent column; its other figures are
        // shown as usual.
        if (constituent == Constituent::Na && analysis.na_by_difference_flag) {
            // The remark fits only if the row is closed up and ends at the edge of the screen.
            const std::string text = std::string{trimmed(percent)} + " Na by difference";
            // With "45.3" the text has 21 characters, so it starts 20 columns before the last one
            // and ends exactly on it.
            desk.at(row, Screen::max_columns + 1 - static_cast<int>(text.size())) << text;
        } else {
            desk.at(row, 58) << percent;
        }
        ++row;
    }
}

void show_activity_table(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    // The labels are looked up by constituent, so they must stand in the order of the
    // constituents' numbers, whatever the order of major_ions.
    constexpr NumberedArray<Constituent, major_ions.size(), std::string_view> labels{
        {"Na", "K ", "Ca", "Mg", "Cl", "SO4", "HCO3", "CO3"}};
    desk.clear_alternate() << analysis.sample_designation;
    desk.at(3, 10) << "     Y";
    desk.at(3, 30) << "Log A\n\n";
    for (const Constituent ion : major_ions) {
        (desk << labels[ion]).tab(10) << picture(" #.###", values.activity_coefficient[ion]);
        // An ion without a log activity leaves the column empty, but the line break after it keeps
        // one line for each ion.
        if (const auto log_activity = values.log_activity(ion)) desk.tab(30) << *log_activity;
        desk << '\n';
    }
}

}  // namespace

void view_analysis(Desk& desk, const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    show_results(desk, analysis, values);
    desk.at(24, 1).pause();

    show_constituents(desk, analysis, values);
    if (desk.store.hidden_mode) {
        desk.at(22, 1) << "      Press ENTER to continue or A to see activity table ";
        // The answer must be exactly "A". Otherwise the view ends without a further pause, because
        // this question has already held the page.
        if (desk.ask() != "A") return;
        show_activity_table(desk, analysis, values);
    }
    desk.at(24, 1).pause();
}

}  // namespace vantorel::evaluation
