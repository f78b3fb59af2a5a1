// The main page of a sample: balances, redox couples, summary and the distribution of species.
#include <algorithm>
#include <array>
#include <string_view>

#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

// What stands for a couple that was not computed.
constexpr float no_eh = 9.9f;
// Prints as "100.000", which exactly fills the seven columns of the input pE; a larger number
// would turn into asterisks there.
constexpr float no_pe = 100;

// Where the row count of the species table starts. From 19, the count reaches 57 after 38 species
// and a new page begins; messages printed above the table raise the start and leave room for
// fewer.
constexpr int rows_above_species = 19;
// The molar mass of CO2, 44 g, in milligrams.
constexpr double co2_mg_per_mol = 44000;

// Begins with a line break, which leaves an empty line above the heading, on the first page and on
// those that continue the table.
constexpr std::string_view species_heading =
    "\n   I  Species         Anal ppm          Calc ppm     Anal Molal  Calc Molal  Activity"
    "      Act Coeff   -Log Act\n";

// Day, year and minute are padded with zeros, month and hour with blanks: 5 March 2007 at 9:04
// prints as " 3/05/07   9:04".
void print_header(TextWriter& out, const SampleReport& report, const DateTime& now) {
    const SampleConditions& given = report.result.sample.conditions;
    out << "1 " << report.sample_title[0] << blanks(9) << "Date = " << whole(now.month, 2) << '/'
        << whole(now.day, 2, 2) << '/' << whole(now.year % 100, 2, 2) << "  " << whole(now.hour, 2)
        << ':' << whole(now.minute, 2, 2) << '\n';
    out << ' ' << report.sample_title[1] << '\n';
    out << "      DOX =  " << fixed(given.dox, 11, 4)
        << "          DOC =  " << fixed(given.doc, 8, 1)
        << "      INPUT TDS = " << fixed(given.itds, 8, 1) << '\n';
    out << " Anal Cond = " << fixed(given.cond, 8, 1)
        << "      Calc Cond = " << fixed(report.result.summary.calculated_conductivity, 8, 1)
        << '\n';
}

// True when the option asks for a measured Eh, none was given, and both iron states are there to
// supply one. It governs just the message on the page; no value is replaced here.
bool iron_stands_in_for_eh(const Sample& sample) {
    return sample.has_both_iron_states() && !sample.conditions.has_measured_eh() &&
           sample.conditions.ehopt == EhOption::measured;
}

void print_input_balance(TextWriter& out, const ChargeBalance& balance) {
    out << " Anal EPMCAT =" << fixed(1000 * balance.cation_sum, 10, 4)
        << "   Anal EPMAN =" << fixed(1000 * balance.anion_sum, 10, 4)
        << "   Percent difference in input cation/anion balance = "
        << fixed(balance.percent_difference(), 9, 4) << '\n';
}

// The message goes above the figures and takes two lines, which `print_speciation` adds to its row
// count. The same function serves the screen, so both places show the same figures.
void print_calculated_balance(TextWriter& out, const ChargeBalance& balance) {
    if (balance.is_poor()) {
        out << " ERROR IN CALCULATED CHARGE BALANCE GREATER THAN 30 PERCENT."
               "  CHECK INPUT DATA.\n\n";
    }
    out << " Calc EPMCAT =" << fixed(1000 * balance.cation_sum, 10, 4)
        << "   Calc EPMAN =" << fixed(1000 * balance.anion_sum, 10, 4)
        << "   Percent difference in calc  cation/anion balance = "
        << fixed(balance.percent_difference(), 9, 4) << '\n';
}

// The first strength belongs to the sample as entered, the second to the solution after
// speciation.
void print_ionic_strengths(TextWriter& out, const SampleResult& result) {
    out << " Total  Ionic  Strength   (T.I.S.) from input data = "
        << fixed(result.sample.total_ionic_strength, 10, 5) << '\n'
        << " Effective Ionic Strength (E.I.S.) from speciation = "
        << fixed(result.solution().ionic_strength, 10, 5) << '\n';
}

void print_rule_around(TextWriter& out, std::string_view quantity) {
    out << "   - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - " << quantity
        << " - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\n";
}

void print_redox_couples(TextWriter& out, const SampleResult& result) {
    const RedoxCouples& all = result.couples;
    // The order is that of the column headings: the second is the H2O2/O2 couple under "Sato", the
    // fifth the one under "Calc". A couple moved here would print under the wrong name. Each takes
    // 9 + 7 = 16 columns, the width of its heading.
    const std::array computed{all.fe,      all.o2_sato, all.no3_no2, all.no3_nh4,
                              all.o2_calc, all.so4_s,   all.as};
    const SampleConditions& given = result.sample.conditions;
    const float temperature_k = result.sample.solvent.temperature_k;

    out << '\n';
    out.spaces(35) << "Sato";
    out.spaces(44) << "Calc\n";
    out << "   Input  Sigma   Fe3/Fe2 Sigma   H2O2/O2 Sigma   NO3/NO2 Sigma   NO3/NH4 Sigma"
           "   H2O2/O2 Sigma   SO4/S=  Sigma   As5/As3 Sigma\n";
    print_rule_around(out, "Eh");
    // The input Eh and its sigma are printed as entered, while the row for pE below takes the
    // input couple from the results.
    out << ' ' << fixed(given.ehm, 7, 3) << fixed(given.sigmeh, 7, 3);
    for (const auto& [pe, sigma] : computed) {
        out << fixed(pe ? eh_from_pe(*pe, temperature_k) : no_eh, 9, 3)
            << fixed(eh_from_pe(sigma, temperature_k), 7, 3);
    }
    out << "\n\n";
    print_rule_around(out, "pE");
    out << ' ' << fixed(all.input.pe.value_or(no_pe), 7, 3) << fixed(all.input.sigma, 7, 3);
    for (const auto& [pe, sigma] : computed) {
        out << fixed(pe.value_or(no_pe), 9, 3) << fixed(sigma, 7, 3);
    }
    out << '\n';
}

void print_summary(TextWriter& out, const SampleResult& result) {
    const Summary& summary = result.summary;
    const Solution& solution = result.solution();
    out << '\n';
    out.spaces(27) << "Effective\n";
    out << "     T      pH    TDS ppm  Ionic Str   pO2 Atm   pCO2 Atm   pCH4 Atm   CO2 Tot"
           "   Uncom CO2  ppm Uncom CO2   Ncrb Alk     aH2O\n";
    // The values follow the headings above by position. Uncombined CO2 appears twice, first in
    // moles and then times 44000: 2.5E-05 gives 1.10E+00 ppm. The gas pressures are in scientific
    // form, since small ones would vanish among fixed decimals.
    out << ' ' << fixed(result.sample.conditions.temp, 7, 2) << fixed(solution.ph, 8, 3)
        << fixed(summary.tds_ppm, 9, 1) << fixed(solution.ionic_strength, 10, 5)
        << scientific(summary.po2, 11, 2) << scientific(summary.pco2, 11, 2)
        << scientific(summary.pch4, 11, 2) << fixed(summary.total_co2, 10, 5)
        << scientific(summary.uncombined_co2, 11, 2)
        << scientific(summary.uncombined_co2 * co2_mg_per_mol, 13, 2)
        << scientific(summary.noncarbonate_alkalinity, 14, 2)
        << fixed(solution.water_activity, 11, 4) << '\n';
}

// A species is flagged only if the weight of its own acid is missing; a missing humic weight
// leaves the fulvates unmarked. A new fulvate or humate species has to be added to its list to get
// the asterisks.
bool is_qualitative(Species species, const Sample& sample) {
    constexpr std::array fulvic{Fulvate, HFulvate, FerricFulvate, CuFulvate, CdFulvate, AgFulvate};
    constexpr std::array humic{Humate, HHumate, FerricHumate, CuHumate, CdHumate, AgHumate};
    return (sample.fulvic_gfw_missing && std::ranges::count(fulvic, species) > 0) ||
           (sample.humic_gfw_missing && std::ranges::count(humic, species) > 0);
}

/// Sixteen columns, with the decimal point in the same place at either precision.
void print_ppm(TextWriter& out, double ppm, bool is_trace) {
    // The point is in column 10 either way, because 16 - 6 and 13 - 3 are equal; three blanks
    // stand in for the decimals left out.
    if (is_trace) {
        out << fixed(ppm, 16, 6);
    } else {
        out << fixed(ppm, 13, 3) << blanks(3);
    }
}

// A row takes one of three forms. A species with a computed molality gets the full row, one with a
// flagged negative input just the figure entered, and one with neither its analytical values
// alone.
void print_species_row(TextWriter& out, Species species, const SampleReport& report) {
    constexpr double trace_ppm = 0.01;
    const Sample& sample = report.result.sample;
    const Solution& solution = report.result.solution();
    const double molality = solution.molality[species];
    // The pH alone fixes H+ and OH-, whatever was entered for them.
    const double anal_ppm = species == H || species == OH ? 0 : sample.input_concentration[species];

    out << ' ' << whole(species, 3) << (is_qualitative(species, sample) ? "**" : "  ")
        << report.data.species_name[species] << whole(report.data.species_charge[species], 3);
    if (molality > 0) {
        // Molality counts per kilogram of water and ppm per kilogram of solution, so the
        // conversion also needs the dissolved solids.
        const double calc_ppm = ppm_from_molality(molality, report.data.species_gfw[species],
                                                  report.result.summary.calculated_tds_ppm);
        const bool was_entered = anal_ppm > 0;
        if (was_entered) {
            // The entered value takes the precision of the calculated one, so the two can be
            // compared: 0.5 ppm prints as 0.500000 beside a calculated 0.004000.
            print_ppm(out, anal_ppm, calc_ppm < trace_ppm);
        } else {
            // Blanks of the full width keep the columns that follow under their headings.
            out << blanks(16);
        }
        print_ppm(out, calc_ppm, calc_ppm < trace_ppm);
        // Blanks also replace the analytical molality of a species that was not entered. A missing
        // log activity prints as 0.000.
        out << ' '
            << (was_entered ? scientific(sample.analytical_molality[species], 12, 3) : blanks(12))
            << scientific(molality, 12, 3) << scientific(solution.activity[species], 12, 3)
            << fixed(solution.activity_coefficient[species], 12, 4)
            << fixed(-solution.log_activity(species).value_or(0), 12, 3);
    } else if (sample.negative_input_flag[species]) {
        out << fixed(anal_ppm, 13, 3);
    } else {
        print_ppm(out, anal_ppm, anal_ppm < trace_ppm);
        // The sixteen blanks take the place of the calculated ppm, so the analytical molality
        // lands in the same column as in a full row.
        out << ' ' << blanks(16) << scientific(sample.analytical_molality[species], 12, 3);
    }
    out << '\n';
}

// `rows_used` is the function's own copy and goes on counting from the lines above the table.
void print_species_table(TextWriter& out, const SampleReport& report, int rows_used) {
    const Sample& sample = report.result.sample;
    out << species_heading;
    for (const Species species : report.data.species_order_list) {
        // Leaves out species with nothing to show. The flag is tested as well, because a negative
        // input would otherwise drop out here unseen. Species left out do not count as rows.
        if (report.result.solution().molality[species] <= 0 &&
            sample.analytical_molality[species] <= 0 && !sample.negative_input_flag[species]) {
            continue;
        }
        print_species_row(out, species, report);
        // The title and heading of a new page are not counted, so the pages after the first hold
        // 57 species each.
        if (++rows_used % table_rows_per_page == 0) {
            out << "1 " << report.sample_title[0] << '\n' << species_heading;
        }
    }
}

}  // namespace

void print_speciation(TextWriter& out, TextWriter& screen, const SampleReport& report,
                      const DateTime& now) {
    const SampleResult& result = report.result;
    // Grows with each optional message, to keep the first page break in place.
    int rows_used = rows_above_species;
    print_header(out, report, now);
    if (iron_stands_in_for_eh(result.sample)) {
        out << "\n ***** Eh and pE calculated from iron 2/3 activity ratio have been substituted"
               " for input Eh data *****\n\n";
        // The message takes three lines: an empty one, its text and another empty one.
        rows_used += 3;
    }
    print_input_balance(out, result.sample.input_balance);
    print_calculated_balance(out, result.summary.calculated_balance);
    // The page already has the message from the call above. This branch repeats it on the screen
    // and counts its two lines on the page.
    if (result.summary.calculated_balance.is_poor()) {
        print_calculated_balance(screen, result.summary.calculated_balance);
        rows_used += 2;
    }
    print_ionic_strengths(out, result);
    print_redox_couples(out, result);
    print_summary(out, result);
    print_species_table(out, report, rows_used);
}

}  // namespace vantorel::speciation
