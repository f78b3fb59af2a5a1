/*
 * Writes the reliability checks as a table of three columns: label, attention value and analysis
 * value. A local array describes the rows, and one loop prints them through write_columns, which
 * also sets the heading. The attention values are plain text for the reader; the code compares
 * nothing with them.
 */
#include "evaluation/reports/checks_record.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

// The views do not own their text, so whatever they point to must outlive the row. A row without a
// `measured` condition is printed with its value in any case.
struct ReliabilityCheck {
    std::string_view label;
    std::string_view attention_value;
    std::string_view value_picture;
    float value;
    bool measured = true;
};

void write_columns(TextWriter& out, std::string_view label, std::string_view attention_value,
                   std::string_view value) {
    out.tab(5) << label;
    out.tab(45) << attention_value;
    out.tab(65) << value << '\n';
}

}  // namespace

void write_reliability_checks(TextWriter& out, const Analysis& analysis,
                              const DerivedValues& values) {
    // A property of 0 counts as not entered.
    const bool has_hardness = analysis.property(Property::hardness) != 0;
    const bool has_tds = analysis.property(Property::tds) != 0;
    const bool has_conductivity = analysis.property(Property::conductivity) != 0;
    // Both ions must be present: with Na at 5 meq/L and K at 0 the K/(K+Na) row shows stars, not
    // 0.00.
    const auto has_both = [&](Constituent one, Constituent other) {
        return values.meq_l(one) != 0 && values.meq_l(other) != 0;
    };
    // Kept in a named string because the Carbonate row holds a view of it until the loop below has
    // printed it.
    const std::string calculated_co3 = picture("  ##.# ", values.calculated_co3) + " - calc";

    // The K and Mg shares are stored in percent but judged as fractions, hence the division: 25 %
    // prints as 0.25 beside the limit of 0.2. The Carbonate row uses its attention column for the
    // calculated amount, next to the entered one.
    const ReliabilityCheck checks[] = {
        {"(C-A)/(C+A) % ", "> 5% ", "####.# %", values.charge_balance_percent},
        {"Hardness - (Entered - Calc)/Entered ", "> 5%", "#### %",
         values.hardness_difference_percent, has_hardness},
        {"(Entered TDS -TDSC)/Entered TDS ", "> 5%", "#### %", values.tds_difference_percent,
         has_tds},
        {"(Entered TDS -TDS180)/Entered TDS180 ", "> 5%", "#### %",
         values.tds180_difference_percent, has_tds},
        {"Entered TDS / Conductivity ", "< 0.5 and > 0.75", "   #.##",
         values.tds_conductivity_ratio, has_tds && has_conductivity},
        {"TDS calc / Conductivity", "< 0.5 and > 0.75", "   #.##",
         values.calc_tds_conductivity_ratio, has_conductivity},
        {"Conductivity/sum MEQ cations", "< 90 and > 110", " ###", values.conductivity_cation_ratio,
         has_conductivity},
        {"Carbonate", calculated_co3, "  ##.# ", analysis.mg_l(CO3)},
        {"K/(K+Na) ", "> 0.2 ", "  ##.##", values.k_percent / 100, has_both(Na, K)},
        {"Mg/(Mg+Ca) ", "> 0.4", "  ##.##", values.mg_percent / 100, has_both(Mg, Ca)},
        {"Ca/(Ca+SO4)", "< 0.5 ", "  ##.##", values.ca_ca_so4_ratio, has_both(Ca, SO4)},
        {"Na/(Na+Cl)", "< 0.5 ", "  ##.##", values.na_na_cl_ratio, has_both(Na, Cl)},
    };
    write_columns(out, "Reliability check", "Attention value", "Analysis value");
    for (const ReliabilityCheck& check : checks) {
        write_columns(out, check.label, check.attention_value,
                      check.measured ? picture(check.value_picture, check.value) : " ***");
    }
    out << '\n';
}

void write_checks_record(TextWriter& out, const Analysis& analysis) {
    const std::string& designation = analysis.sample_designation;
    // Centres the name on column 40: 10 characters start at 35. The cast keeps the subtraction
    // signed, so a very long name cannot wrap around to a huge column.
    out.tab(40 - static_cast<int>(designation.size()) / 2) << designation << '\n';
    write_reliability_checks(out, analysis, derive_values(analysis));
}

}  // namespace vantorel::evaluation
