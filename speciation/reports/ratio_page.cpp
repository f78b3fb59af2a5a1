// The page of mole ratios and logarithmic activity ratios.
#include <string_view>

#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

constexpr int margin = 30;

// A ratio with a missing part is 0.

double ratio(double numerator, double denominator) {
    // A denominator of zero or less would give infinity or a ratio without meaning.
    return denominator > 0 ? numerator / denominator : 0;
}

// Gives the logarithm of numerator / denominator^power. With log activities of -3 for Ca and -4
// for K and a power of 2, the result is -3 + 8 = 5. A printed 0 can mean a missing activity or a
// true ratio of one.
double log_ratio(const Solution& solution, Species numerator, Species denominator, int power = 1) {
    const auto above = solution.log_activity(numerator);
    const auto below = solution.log_activity(denominator);
    return above && below ? *above - power * *below : 0;
}

void print_row(TextWriter& out, std::string_view mole_label, double mole_ratio,
               std::string_view log_label, double log_activity_ratio) {
    out.spaces(margin) << mole_label << scientific(mole_ratio, 12, 4) << blanks(8) << log_label
                       << fixed(log_activity_ratio, 11, 4) << '\n';
}

}  // namespace

void print_ratios(TextWriter& out, const SampleReport& report) {
    const Solution& solution = report.result.solution();
    const PerSpecies<double>& total = report.result.sample.analytical_molality;
    const PerSpecies<std::string>& name = report.data.species_name;

    out << "1\n\n " << report.sample_title[0] << "\n\n";
    out.spaces(18) << "   Mole ratios from analytical molality   -   Log activity ratios\n\n";
    // The charge is the power of H+ that balances the cation, and it also completes the label, as
    // in "/H2". At pH 7 a divalent cation with a log activity of -3 gives -3 + 14 = 11.
    for (const Species cation : {Ca, Mg, Na, K, Al, Ferrous}) {
        // The label has one column for the charge, so a negative one or one of two digits would
        // show as an asterisk.
        const int charge = report.data.species_charge[cation];
        print_row(out, "Cl/" + name[cation] + " = ", ratio(total[Cl], total[cation]),
                  ("Log " + name[cation] + "/H").append(whole(charge, 1)) + "  = ",
                  log_ratio(solution, cation, H, charge));
    }
    // From here on the two halves of a row are independent ratios that merely share a line.
    print_row(out, "Cl/" + name[SO4] + " = ", ratio(total[Cl], total[SO4]),
              "Log Ca/Mg        = ", log_ratio(solution, Ca, Mg));
    // The denominator is the sample's carbon input, not the analytical molality of HCO3.
    print_row(out, "CL/HCO3     = ", ratio(total[Cl], report.result.sample.carbon_input()),
              "LOG NA/K         = ", log_ratio(solution, Na, K));
    print_row(out, "Ca/Mg       = ", ratio(total[Ca], total[Mg]),
              "Log Ca/K2        = ", log_ratio(solution, Ca, K, 2));
    // The power is written out here and has to agree with the "H2" of the label.
    print_row(out, "Na/K        = ", ratio(total[Na], total[K]),
              "Log Diss Fe/H2   = ", log_ratio(solution, Ferrous, H, 2));
}

}  // namespace vantorel::speciation
