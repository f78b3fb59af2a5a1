/*
 * Builds the full evaluation of one analysis from block writers that two public functions call in
 * their own order. Each of the two derives the values once and passes them on, so the blocks of a
 * report agree with each other; the temperatures are estimated separately from the analysis. The
 * blocks write straight to the output and depend on where the one before left the line. Changing
 * the line ends of a shared block therefore alters both reports.
 */
#include "evaluation/reports/hard_copy.h"

#include "console/text.h"
#include "evaluation/reports/checks_record.h"
#include "evaluation/reports/parameters.h"
#include "evaluation/reports/source_rock_tables.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

// Column where the right one of two values on a line begins.
constexpr int right_half = 40;

void write_sample_heading(TextWriter& out, const Analysis& analysis) {
    out.tab(25) << "Sample " << analysis.sample_designation << '\n';
}

void write_data(TextWriter& out, const Analysis& analysis, const DerivedValues& values) {
    write_sample_heading(out, analysis);
    // Takes the properties in pairs, so ten of them fill five lines. property_count must stay
    // even, or the last pass would read beyond property_order.
    for (std::size_t i = 0; i < property_count; i += 2) {
        out << property_line(analysis, property_order[i]);
        out.tab(right_half) << property_line(analysis, property_order[i + 1]) << '\n';
    }
    out << '\n';
    out.tab(15) << "mg/L";
    out.tab(23) << "mmole/L";
    out.tab(33) << "meq/L";
    out.tab(42) << "% meq/L\n";
    // The tabs here go with those of the heading above; a column that moves has to move in both
    // places.
    for (const Constituent constituent : named_constituents) {
        out << name_of(constituent);
        out.tab(10) << picture("######.#", analysis.mg_l(constituent));
        out.tab(20) << picture("####.####", values.mmol_l(constituent));
        out.tab(30) << picture("####.####", values.meq_l(constituent));
        out.tab(40) << picture("  ##.#   ", values.percent_meq[constituent]) << '\n';
    }
    out << '\n';
}

void write_results_side_by_side(TextWriter& out, const Analysis& analysis,
                                const DerivedValues& values) {
    // An index that could not be calculated prints as 0 here, whereas write_results_line_by_line
    // leaves its place empty.
    out.tab(5) << "LANGELIER INDEX = " << picture("     ##.##", values.langelier_index.value_or(0));
    out.tab(right_half) << "SAR             = "
                        << picture("    ####.# ", values.sodium_adsorption_ratio) << '\n';
    out.tab(5) << "Conductivity    = "
               << picture(" ####### umho", analysis.property(Property::conductivity));
    // The line end is part of the picture, as in many calls below, so the next tab already counts
    // on a new line.
    out.tab(right_half) << "Est. Cond.      = "
                        << picture(" ####### umho\n", values.estimated_conductivity);
}

void write_results_line_by_line(TextWriter& out, const Analysis& analysis,
                                const DerivedValues& values) {
    out << "LANGELIER INDEX =";
    if (values.langelier_index) out << picture("    ##.##   ", *values.langelier_index);
    // From here the line break comes before the label, which ends the Langelier line whether or
    // not a value was printed.
    out << "\nSAR             = " << picture("  ####.#   ", values.sodium_adsorption_ratio);
    out << "\nCONDUCTIVITY    = "
        << picture(" ########  ", analysis.property(Property::conductivity));
    out << "\nEST. COND.      = " << picture(" ########  ", values.estimated_conductivity) << '\n';
}

void write_ion_balance(TextWriter& out, const DerivedValues& values) {
    // Both callers arrive at the start of a line, so this gives one empty line.
    out << '\n';
    out.tab(20) << "Analytical checks and comparisons\n\n";
    out << "Sum cations   = " << picture("  ####.####", values.sum_of_cations);
    out.tab(right_half) << "Sum anions    = " << picture("####.####\n", values.sum_of_anions);
    out.tab(right_half) << "BALANCE       = "
                        << picture("####.## %\n", values.charge_balance_percent);
}

// Prints its figures without asking whether a TDS was entered; the stars for missing values belong
// to the reliability table. The derived percentages must therefore hold something printable even
// then.
void write_tds_checks(TextWriter& out, const Analysis& analysis, const DerivedValues& values) {
    out.tab(20) << "TDS entered   = "
                << picture("######      mg/L\n", analysis.property(Property::tds));
    out << "TDS calc      = " << picture(" ####### mg/L", values.calculated_tds);
    out.tab(right_half) << "TDS(180) calc = " << picture(" ####### mg/L\n", values.tds_180);
    out << "Entered TDS - TDS(calc) diff=" << picture(" ###.# %", values.tds_difference_percent);
    out.tab(right_half) << "Entered TDS - TDS(180) diff="
                        << picture(" ###.# %\n\n", values.tds180_difference_percent);
}

void write_conductivity_checks(TextWriter& out, const Analysis& analysis,
                               const DerivedValues& values) {
    // Written without a picture, so the width follows the number and nothing may be aligned behind
    // it.
    out.tab(25) << "Conductivity = " << analysis.property(Property::conductivity) << " umho\n";
    out << "TDS(entered)/Cond ratio   = " << picture(" #.##", values.tds_conductivity_ratio);
    out.tab(right_half) << "Usual range   = 0.55 to 0.75\n";
    out << "TDS(calc)/Cond            = " << picture(" #.##", values.calc_tds_conductivity_ratio);
    out.tab(right_half) << "Usual range   = 0.55 to 0.75\n";
    out << "Conductivity/Sum-cations  =" << picture(" ###", values.conductivity_cation_ratio);
    out.tab(right_half) << "Usual range   = 90 - 110\n\n";
}

void write_measurement_checks(TextWriter& out, const Analysis& analysis,
                              const DerivedValues& values) {
    // These two blocks end with an empty line of their own, so no separator is needed between the
    // groups.
    write_tds_checks(out, analysis, values);
    write_conductivity_checks(out, analysis, values);

    out.tab(20) << "Entered and calculated density\n";
    out << "Meas. Density = " << picture("     #.####", analysis.property(Property::density));
    out.tab(right_half) << "Calc. Density = "
                        << picture("     #.####\n\n", values.calculated_density);

    out.tab(20) << "Entered and calculated hardness\n";
    out << "Meas. hardness= "
        << picture("  ####.# mg/L CaCO3", analysis.property(Property::hardness));
    out.tab(right_half) << "Calc. hardness= "
                        << picture("  ####.# mg/L CaCO3\n\n", values.calculated_hardness);
}

void write_element_ratios(TextWriter& out, const DerivedValues& values) {
    // An unknown ratio keeps its label and its usual range and leaves the space between them
    // blank. A range text that itself ends in a line break adds an empty line after its row, which
    // is how the rows are grouped.
    const auto write_ratio = [&](std::string_view label, bool known, float percent,
                                 std::string_view usual_range) {
        out << label;
        if (known) out << picture("   ###.# %", percent);
        out.tab(right_half) << usual_range << '\n';
    };
    out.tab(30) << "Element ratios\n";
    write_ratio("Na/(Na+Cl)    = ", values.na_cl_mmol > 0, values.na_percent, "Usually > 50%\n");
    write_ratio("Ca/(Ca + SO4) =", values.ca_so4_mmol > 0, values.ca_percent, "Usually > 50%");
    // The tests differ on purpose of the row: K is left blank when its share is 0, while Mg prints
    // even a share of 0.0 as long as ca_mg_mmol is not 0.
    write_ratio("K/(Na + K)    = ", values.k_percent != 0, values.k_percent, "Usually < 20%\n");
    write_ratio("Mg/(Mg+Ca)    =", values.ca_mg_mmol != 0, values.mg_percent, "Usually < 40% \n");
}

// Sets the entered amounts above the calculated ones, column by column, so that HCO3 and CO3 can
// be compared downwards.
void write_carbonate(TextWriter& out, const Analysis& analysis, const DerivedValues& values) {
    out.tab(25) << "Carbonate/bicarbonate at pH = " << analysis.property(Property::ph) << '\n';
    out << "Meas HCO3     = " << picture("  ####.#    mg/L", analysis.mg_l(HCO3));
    out.tab(right_half) << "Meas CO3      = " << picture("####.#  mg/L\n", analysis.mg_l(CO3));
    out << "Calc HCO3     = " << picture("  ####.#    mg/L", values.calculated_hco3);
    out.tab(right_half) << "Calc CO3      = " << picture("####.#  mg/L\n\n", values.calculated_co3);
}

/// Where an empty line sets the groups of geothermometers apart.
enum class Gaps { before_every_group, before_last_group };

void write_temperatures(TextWriter& out, const Analysis& analysis, Gaps gaps) {
    const Temperatures temperatures = estimate_temperatures(analysis);
    out << '\n';
    out.tab(20) << "TEMPERATURE ESTIMATES IN DEGREES C\n";
    for (const TemperatureGroup& group : temperature_groups()) {
        // The last group is recognised by its address. This works because the loop variable is a
        // reference; a copy would have an address of its own and never match. In either mode the
        // last group gets exactly one empty line.
        if (gaps == Gaps::before_every_group || &group == &temperature_groups().back()) out << '\n';
        for (const std::string_view heading : group.headings) {
            // The headings are trimmed so that the tab alone decides where they start.
            out.tab(20) << trimmed(heading) << '\n';
        }
        for (const Geothermometer& thermometer : group.geothermometers) {
            // The geothermometer holds a pointer to a member of Temperatures, and .* reads that
            // member, so a new row needs a table entry and no code here.
            out << thermometer.label << picture(" ###\n", temperatures.*thermometer.temperature);
        }
    }
}

}  // namespace

// Writes the measured and derived values on the first page and the source rock estimate with the
// temperatures on the second.
void print_hard_copy(TextWriter& out, const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    write_data(out, analysis, values);
    write_results_side_by_side(out, analysis, values);
    write_ion_balance(out, values);
    write_measurement_checks(out, analysis, values);
    write_element_ratios(out, values);
    write_carbonate(out, analysis, values);
    // Ends the first page; the sample heading is repeated below because the second is a sheet of
    // its own.
    out << form_feed;

    write_sample_heading(out, analysis);
    out.tab(30) << "SOURCE ROCK ESTIMATE\n\n";
    write_decision_table(out, analysis, values, PlagioclaseRow::one_line);
    out << '\n';
    out.tab(29) << "Mass Balance Calculation\n";
    write_mass_balance(out, values);
    write_temperatures(out, analysis, Gaps::before_every_group);
    // Ejects the last page too, so the next printout starts on a fresh sheet.
    out << form_feed;
}

// Shares most blocks with print_hard_copy, but lists the results one per line and asks for the
// plagioclase row in two lines.
void write_printout_record(TextWriter& out, const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    write_data(out, analysis, values);
    write_results_line_by_line(out, analysis, values);
    write_ion_balance(out, values);
    out << '\n';
    write_measurement_checks(out, analysis, values);
    write_carbonate(out, analysis, values);
    write_reliability_checks(out, analysis, values);

    write_sample_heading(out, analysis);
    out.tab(30) << "Source rock evaluation\n\n";
    write_decision_table(out, analysis, values, PlagioclaseRow::two_lines);
    out << "\n\n";
    out.tab(29) << "Mass Balance Calculation\n";
    out.tab(20) << analysis.sample_designation << "\n\n";
    write_mass_balance(out, values);
    write_temperatures(out, analysis, Gaps::before_last_group);
    out << '\n';
    // Marks the end of the record: the first line break closes the row of 40 stars, and the other
    // ten leave ten empty lines before whatever is appended next.
    out.tab(20) << repeated("*", 40) << '\n' << repeated("\n", 10);
}

}  // namespace vantorel::evaluation
