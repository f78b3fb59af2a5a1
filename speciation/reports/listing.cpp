/*
 * Writes the thermodynamic data as three tables: reactions beside species, the analytical
 * expressions for log K, and the numbers of the input constituents. Each table begins with a "1"
 * in the carriage column and so on a new page. The first also breaks into pages by its row number,
 * and marks the reactions that reappear in the second.
 */
#include "speciation/reports/listing.h"

#include <algorithm>

#include "speciation/chemistry/log_k.h"
#include "speciation/reports/fields.h"

namespace vantorel::speciation {
namespace {

constexpr int rows_per_page = 59;

// The table keeps this order, while the numbers it prints are those of the species. Its 39 rows
// stay below a page, so the loop that prints them has no page break.
constexpr Species reference_constituent_list[] = {
    Ca,  Mg,  Na, K,  Cl, SO4, HCO3, Ferrous, Ferric,  H2S,      FeTotal,  CO3,     SiO2Total,
    NH4, PO4, Cs, Al, F,  Li,  NO3,  BTotal,  Sr,      Ba,       Rb,       I,       Br,
    Mn,  Cu,  Zn, Cd, Pb, NO2, Ni,   Ag,      AsTotal, As3Total, As5Total, Fulvate, Humate,
};

// The binary search relies on the expressions being sorted by reaction number; out of order, some
// reactions could lose their asterisk.
bool has_expression(Reaction reaction) {
    return std::ranges::binary_search(analytical_expressions(), reaction, {},
                                      &AnalyticalExpression::reaction);
}

/// A reaction and the species of the same number share a row.
void write_data_rows(TextWriter& out, const ThermodynamicData& data) {
    // Stops at the first number that names no reaction, so reactions have to be numbered from 0
    // without gaps. A species numbered beyond the last reaction would get no row.
    for (int i = 0; names_reaction(i); ++i) {
        // True for row 0 as well, which gives the first page its heading; the next ones come
        // before rows 59 and 118.
        if (i % rows_per_page == 0) {
            out << "1  I   Page2            dH      MaxKto    MinKto    LogKto     Error"
                << blanks(9) << "I   Page1     Z  DHa     GFW\n";
        }
        out << ' ' << whole(i, 3) << "  " << data.reaction_name[i] << fixed(data.delta_h[i], 10, 3)
            << fixed(data.max_log_k[i], 10, 3) << fixed(data.min_log_k[i], 10, 3)
            << fixed(data.log_k_25[i], 10, 3) << (has_expression(i) ? " *" : "  ")
            << fixed(data.log_k_error[i], 8, 3);
        // A reaction without a species of the same number leaves the right half of its row empty.
        if (names_species(i)) {
            out << whole(i, 10) << "  " << data.species_name[i] << whole(data.species_charge[i], 4)
                << fixed(data.species_ion_size[i], 5, 1) << fixed(data.species_gfw[i], 10, 4);
        }
        out << '\n';
    }
    out << "\n  \"*\" Denotes that an analytical expression for Kt has been used\n";
}

void write_expressions(TextWriter& out, const ThermodynamicData& data) {
    out << "1Summary of analytical expressions of the form"
           " Log K = A + B*T + C/T + D*T**2 + E/T**2 + F*LOG10(T)\n\n"
           "   I  React Product         A           B            C              D             E"
           "            F\n";
    // The binding takes the members by position, so their order must stay that of columns A to F.
    // D and E, which go with the square of the temperature, are in scientific form: a D of 1.2E-06
    // would show as 0.00000 with five fixed decimals.
    for (const auto [reaction, a, b, c, d, e, f] : analytical_expressions()) {
        out << whole(reaction, 4) << "  " << data.reaction_name[reaction] << blanks(3)
            << fixed(a, 12, 4) << fixed(b, 13, 8) << fixed(c, 13, 4) << blanks(3)
            << scientific(d, 12, 5) << scientific(e, 15, 6) << fixed(f, 12, 5) << '\n';
    }
}

void write_input_constituents(TextWriter& out, const ThermodynamicData& data) {
    out << "1Reference numbers for all possible numbered input constituents:\n\n"
           "    Number   Constituent   Z\n";
    for (const Species species : reference_constituent_list) {
        out << blanks(3) << whole(species, 4) << blanks(10) << data.species_name[species]
            << whole(data.species_charge[species], 3) << '\n';
    }
}

}  // namespace

void write_thermodynamic_data_listing(TextWriter& out, const ThermodynamicData& data) {
    write_data_rows(out, data);
    write_expressions(out, data);
    write_input_constituents(out, data);
}

}  // namespace vantorel::speciation
