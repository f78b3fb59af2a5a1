/*
 * Reports the redox side of a water in two directions. pe_table goes from concentrations to the pe
 * of each couple, and write_redox_systems goes from a given pe back to concentrations and
 * pressures. print_redox_hard_copy prints the first as a list and then the second, provided a pH
 * was entered. Problems with the input travel inside the estimates and as empty optionals, and
 * become short texts where they are printed.
 */
#include "evaluation/reports/redox_report.h"

#include <algorithm>

#include "console/text.h"
#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

std::string with_mg_l(std::string label, float mg_l) {
    return label.append(picture(" ##.### mg/L", mg_l));
}

// Pads on the left, to 3 characters without a decimal point and to 5 with one. So "-3" becomes "
// -3" and "12.5" becomes " 12.5", with the units digits below each other.
std::string pe_number(float pe) {
    const std::string text{trimmed_right(standard_form(pe))};
    const std::size_t width = text.find('.') == std::string::npos ? 3 : 5;
    // The minimum keeps the unsigned subtraction from wrapping when the text is already wider.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

}  // namespace

// Returns the rows in printing order. A row that has a label but no estimate serves as a heading
// for those below it.
std::vector<PeRow> pe_table(const RedoxWater& water) {
    using enum RedoxInput;
    const auto ferric_row = [&](const char* label, float mg_l) {
        return PeRow{with_mg_l(label, mg_l), pe_of_ferric_iron(water, mg_l)};
    };
    const auto ammonium_row = [&](const char* label, float mg_l) {
        return PeRow{with_mg_l(label, mg_l), pe_of_ammonium(water, mg_l)};
    };
    // Takes a pressure, and adds the matching dissolved amount in mg/L to the label.
    const auto sulfide_row = [&](const char* label, float atmospheres) {
        return PeRow{label + picture("##.#### mg/L", h2s_mg_l(atmospheres)),
                     pe_of_sulfide(water, atmospheres), false};
    };
    return {
        {"1. Dissolved Oxygen " + picture(" ##.#   mg/L", water.inputs[oxygen]),
         pe_of_oxygen(water)},
        {with_mg_l("2. Ferrous iron     ", water.inputs[ferrous_iron])},
        ferric_row("      Ferric iron   ", 0.001f),
        ferric_row("      Ferric iron   ", 0.1f),
        ferric_row("   3. Ferric iron   ", water.inputs[ferric_iron]),
        {"      Solid Fe(OH)3 ", pe_of_ferric_hydroxide(water)},
        {"      Solid FeOOH   ", pe_of_limonite(water)},
        {with_mg_l("4. Manganous (Mn++) ", water.inputs[manganese])},
        {"      Solid MnO2    ", pe_of_manganese_dioxide(water)},
        {with_mg_l("5. Nitrate          ", water.inputs[nitrate])},
        ammonium_row("      Ammonium      ", 0.001f),
        ammonium_row("      Ammonium      ", 0.1f),
        ammonium_row("   6. Ammonium      ", water.inputs[ammonium]),
        {"      If H2S PESENT    "},
        sulfide_row("         For PH2S of 1E-3 atmos or ", 1e-3f),
        sulfide_row("         For PH2S of 1E-8 atmos or ", 1e-8f),
        {"      If CH4 PESENT    "},
        {"         For 1% CH4    ", pe_of_methane(water, 1)},
        {"         For 99% CH4    ", pe_of_methane(water, 99)},
    };
}

// Turns a missing input into a short notice instead of a number. The notices and numbers are
// padded to 5 characters behind one blank, so the results keep their column.
std::string pe_text(const PeEstimate& estimate) {
    const auto field = [](std::string_view text) { return ' ' + padded(text, 5); };
    switch (estimate.lack) {
        case RedoxLack::ph: return field("NO pH");
        case RedoxLack::sulfate: return field("NOSO4");
        case RedoxLack::concentration: return field("");
        default: return field(pe_number(estimate.pe));
    }
}

void write_redox_systems(TextWriter& out, const RedoxWater& water, float pe,
                         std::string_view nitrogen_picture) {
    const RedoxState state = redox_state_at(pe, water);
    // Prints the name and returns the writer at column 40, where the first result goes. Further
    // results of the same system tab there themselves.
    const auto system = [&](std::string_view name) -> TextWriter& {
        return (out.tab(10) << name).tab(40);
    };
    // The four carets ask for an exponent, since these amounts can span many powers of ten.
    constexpr std::string_view pressure = "  #.##^^^^  atmos\n";
    constexpr std::string_view trace = "  #.##^^^^ mg/L\n";

    system("O2 / H2O system") << "pO2  = " << picture(pressure, state.oxygen_pressure);
    out.tab(40) << "DO   = " << picture("###.##  mg/L\n\n", state.oxygen_mg_l);

    system("Fe++ / Fe+++ system") << "Fe++ = " << picture("###.## mole %\n", state.ferrous_percent);
    system("Fe++ / Fe(OH)3 system")
        << "Fe++ = " << picture(trace, state.ferrous_mg_l_with_hydroxide);
    system("Fe++ / limonite system")
        << "Fe++ = " << picture(trace, state.ferrous_mg_l_with_limonite) << '\n';
    system("Mn++ / MnO2 system") << "Mn++ = " << picture(trace, state.manganese_mg_l) << '\n';

    system("NO3- / N2 system");
    // An empty pressure means that there was no nitrate to calculate with. The NO3 shown is the
    // entered amount, while PN2 follows from the given pe.
    if (state.nitrogen_pressure) {
        out << "NO3  = " << picture("###.## mg/L\n", water.inputs[RedoxInput::nitrate]);
        out.tab(40) << "PN2  = " << picture(nitrogen_picture, *state.nitrogen_pressure)
                    << " atmos\n\n";
    } else {
        out << "NO NO3 ENTERED\n\n";
    }
    system("NO3- / NH4+ system") << "NH4  = "
                                 << picture("###.## mole %\n\n", state.ammonium_percent);

    system("H2S / SO4= system");
    // Empty without sulfate; otherwise the pressure is also converted to dissolved H2S.
    if (state.h2s_pressure) {
        out << "pH2S = " << picture("  #.##^^^^ atmos\n", *state.h2s_pressure);
        out.tab(40) << "H2S  = "
                    << picture("###.## mg/L\n\n", formed(h2s_mg_l(*state.h2s_pressure)));
    } else {
        out << "NO SO4 ENTERED\n\n";
    }
    system("CH4 / CO2 system") << "CH4  = " << picture("###.## %\n", state.methane_percent);
}

void print_redox_hard_copy(TextWriter& out, const RedoxWater& water, float given_pe) {
    out.tab(30) << "REDOX EQUILIBRIA\n\n";
    out.tab(25) << "          NOTE\n";
    out.tab(20) << "  Concentrations not activities are used\n";
    out.tab(20) << "  25 degrees C and 1 atmosphere assumed\n\n";
    out.tab(23) << "pH = " << water.ph;
    out.tab(40) << "SO4 = " << water.sulfate << " mg/L\n\n";
    out.tab(30) << "REDOX CALCULATIONS\n";
    out.tab(63) << "pe\n";
    for (const PeRow& row : pe_table(water)) {
        out.tab(pe_label_column) << row.label;
        // Heading rows have no estimate and must be skipped here, as reading an empty optional is
        // undefined.
        if (row.estimate) out.tab(pe_result_column) << pe_text(*row.estimate);
        out << '\n';
    }

    const std::string stars = repeated("*", 40);
    out << "\n\n";
    out.tab(17) << stars << '\n';
    out.tab(17) << "* Concentration ESTIMATES for given pe *\n";
    out.tab(17) << stars << "\n\n";
    out.tab(30) << "For given pe = " << given_pe << "\n\n";
    // A pH of 0 stands for none entered, and the systems are not calculated without it. The table
    // above is still printed, with the notices of pe_text where they apply.
    if (water.ph == 0) {
        (out << '\n').tab(30) << "NO pH ENTERED\n";
        return;
    }
    write_redox_systems(out, water, given_pe, "  #.###^^^^");
    out << form_feed;
}

}  // namespace vantorel::evaluation
