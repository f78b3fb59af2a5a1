/*
 * Sets an analysis against its own calculated values on two pages and marks the figures that fall
 * outside the usual limits. view_checks derives the values once; the page functions then only
 * compare, format and place them. The limits are written into the conditions here, while the
 * percentages and ratios arrive ready in DerivedValues. Nothing is stored or corrected, so a mark
 * is a hint to the reader and has no effect on the analysis.
 */
#include <cmath>

#include "evaluation/chemistry/derived_values.h"
#include "evaluation/screens/views.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

// The balance is signed, so its absolute value is tested: -12 is marked like 12, and exactly 10 is
// not. By the formula in the heading, cations of 11 and anions of 9 give 100*2/20 = 10.
void show_ion_balance(Desk& desk, const DerivedValues& values) {
    const float balance = values.charge_balance_percent;
    // A percentage in a heading is judged by its colour; the sign after it is ordinary text.
    desk.at(4, 15) << Heading{" Anion-cation balance: 100*(C-A)/(C+A)   =  "}
                   << Heading{picture("####.##", balance), std::abs(balance) > 10}
                   << OnHeading{" % "};
    desk.at(5, 1) << "Sum cations    =" << picture("  ####.####", values.sum_of_cations);
    desk.at(5, 40) << "Sum anions     =" << picture("  ####.####", values.sum_of_anions);
}

void show_tds_checks(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    // Both differences share row 9 and the limit of 10 percent either way; the column puts each of
    // them under the calculated TDS it belongs to.
    const auto show_difference = [&](int column, std::string_view label, float percent) {
        desk.at(9, column) << label
                           << OutOfRange{picture(" ####.#", percent), std::abs(percent) > 10}
                           << " %";
    };
    desk.at(7, 25) << Heading{" TDS entered   = "}
                   << Heading{picture(" ####### mg/L ", analysis.property(Property::tds))};
    desk.at(8, 1) << "TDS calc       = " << picture(" ####### mg/L", values.calculated_tds);
    desk.at(8, 40) << "TDS(180) calc  = " << picture(" ####### mg/L", values.tds_180);
    show_difference(1, "%TDS diff      = ", values.tds_difference_percent);
    show_difference(40, "%TDS(180)diff  = ", values.tds180_difference_percent);
}

void show_conductivity_checks(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    // The limits themselves count as usual. The unrounded ratio is tested, so 0.754 is marked
    // although the picture has only two decimals, and a ratio of 0 is marked too. The range is
    // also spelled out in the text beside it, so a new limit must be changed in both places.
    const auto show_tds_ratio = [&](int row, std::string_view label, float ratio) {
        desk.at(row, 1) << label
                        << OutOfRange{picture("     #.##  ", ratio),
                                      ratio < 0.55f || ratio > 0.75f};
        desk.at(row, 40) << "Usual range    =   0.55 to 0.75";
    };
    desk.at(11, 26) << Heading{" Conductivity = "}
                    << Heading{standard_form(analysis.property(Property::conductivity))}
                    << Heading{" umho "};
    show_tds_ratio(12, "TDS(I/P)/Cond  =", values.tds_conductivity_ratio);
    show_tds_ratio(13, "TDS(calc)/Cond =", values.calc_tds_conductivity_ratio);
    const float ratio = values.conductivity_cation_ratio;
    // Here too the limits 90 and 110 pass unmarked and are repeated in the text on the right.
    desk.at(14, 1) << "Cond/Sum-cat   ="
                   << OutOfRange{picture("   ###    ", ratio), ratio < 90 || ratio > 110};
    desk.at(14, 40) << "Usual range    =     90 to 110";
}

// Density has no limit of its own: the two figures stand side by side for the reader to compare,
// and neither is marked.
void show_density_check(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    desk.at(16, 25) << Heading{" Entered and calculated density "};
    desk.at(17, 1) << "Meas. Density  ="
                   << picture("     #.####", analysis.property(Property::density));
    desk.at(17, 40) << "Calc. Density  = " << picture("    #.####", values.calculated_density);
}

void show_hardness_check(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    // One percent is enough here, where the balance and the TDS allow ten.
    const bool differs = std::abs(values.hardness_difference_percent) > 1;
    desk.at(19, 10) << Heading{" Difference between entered and calculated hardness "}
                    << Heading{picture(" ####.#", values.hardness_difference_percent), differs}
                    << OnHeading{" % "};
    // The entered hardness is marked only if there is a calculated one to hold against it. With a
    // difference of 3 percent and a calculated hardness of 0, the percentage in the heading is
    // marked but this figure is not.
    desk.at(20, 1) << "Meas. hardness ="
                   << OutOfRange{picture(" ######.# ", analysis.property(Property::hardness)),
                                 differs && values.calculated_hardness != 0}
                   << " mg/L CaCO3";
    desk.at(20, 40) << "Calc. hardness =" << picture(" ######.# ", values.calculated_hardness)
                    << " mg/L CaCO3";
}

void show_element_ratios(Desk& desk, const DerivedValues& values) {
    // What one row needs: known decides whether a percentage is printed at all, unusual whether it
    // is marked.
    struct Ratio {
        std::string_view label;
        float percent;
        bool known;
        bool unusual;
        std::string_view usual_range;
    };
    // The first two ratios are known when their sum is not 0, the last two when the percentage
    // itself is not 0, so a share of 0 percent is left blank there. For the first two, a share
    // below 50 percent is found by comparing the amounts: Na 2 and Cl 3 mmol/L make 40 percent and
    // are marked, equal amounts are not.
    const Ratio ratios[] = {
        {"Na/(Na + Cl)   =", values.na_percent, values.na_cl_mmol != 0,
         values.mmol_l(Na) < values.mmol_l(Cl), "Usually > 50%"},
        {"Ca/(Ca + SO4)  =", values.ca_percent, values.ca_so4_mmol != 0,
         values.mmol_l(Ca) < values.mmol_l(SO4), "Usually > 50%"},
        {"K/(Na + K)     =", values.k_percent, values.k_percent != 0, values.k_percent > 20,
         "Usually < 20%"},
        {"Mg/(Mg+Ca)     =", values.mg_percent, values.mg_percent != 0, values.mg_percent > 40,
         "Usually < 40% "},
    };
    desk.at(3, 33) << Heading{"Element ratios"};
    int row = 4;
    for (const Ratio& ratio : ratios) {
        desk.at(row, 1) << ratio.label;
        // The usual range is printed even when the ratio is unknown.
        if (ratio.known) {
            desk << OutOfRange{picture("   ###.# ", ratio.percent), ratio.unusual} << '%';
        }
        desk.at(row, 40) << ratio.usual_range;
        // Every second row is used, 4 to 10, which ends above the carbonate heading in row 13.
        row += 2;
    }
}

// Only the entered CO3 can be marked, and carbonate_deviates judges it against the calculated CO3.
// HCO3 is shown in both forms for comparison alone.
void show_carbonate_check(Desk& desk, const Analysis& analysis, const DerivedValues& values) {
    const float co3 = analysis.mg_l(CO3);
    desk.at(13, 25) << Heading{"Carbonate/bicarbonate at pH  = "}
                    << Heading{standard_form(analysis.property(Property::ph))};
    desk.at(14, 1) << "Meas HCO3      =" << picture("  ####.#    mg/L", analysis.mg_l(HCO3));
    desk.at(14, 40) << "Meas CO3      = "
                    << OutOfRange{picture(" ####.# ", co3),
                                  carbonate_deviates(co3, values.calculated_co3)}
                    << " mg/L";
    desk.at(15, 1) << "Calc HCO3      =" << picture("  ####.#    mg/L", values.calculated_hco3);
    desk.at(15, 40) << "Calc CO3      = " << picture(" ####.#  mg/L", values.calculated_co3);
}

}  // namespace

void view_checks(Desk& desk, const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    const std::string& designation = analysis.sample_designation;

    desk.start_page(24, " Analytical checks and comparisons ", designation);
    show_ion_balance(desk, values);
    show_tds_checks(desk, analysis, values);
    show_conductivity_checks(desk, analysis, values);
    show_density_check(desk, analysis, values);
    show_hardness_check(desk, analysis, values);
    // Holds the first page, which the clearing below would otherwise wipe away unread.
    desk.at(24, 1).pause();

    desk.clear_alternate().centred_for(designation, 1) << designation;
    show_element_ratios(desk, values);
    show_carbonate_check(desk, analysis, values);
    desk.at(24, 1).pause();
}

}  // namespace vantorel::evaluation
