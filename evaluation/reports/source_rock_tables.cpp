/*
 * Lays out the source-rock tables on a TextWriter and hands out the geothermometers in groups. For
 * the decision table, judge_source_rock reaches the findings and the code here only arranges
 * label, value and verdict. The mass balance is solved once in carbonate and once in silicate
 * mode, and the silicate result also feeds the silica line. The geothermometer tables are
 * constants that hold pointers to members, so a caller applies them to its own Temperatures.
 */
#include "evaluation/reports/source_rock_tables.h"

#include "console/text.h"
#include "evaluation/chemistry/mass_balance.h"
#include "evaluation/chemistry/source_rock.h"

namespace vantorel::evaluation {
namespace {

// One row, built just for writing. It refers to its finding instead of copying it, so the findings
// must outlive the row.
struct DecisionRow {
    std::string_view label;
    std::string_view value_picture;
    const Finding& finding;
};

// Prints label and value, then the verdict piece by piece: with the verdict "A\nB", A stands at
// column 32 beside the value and B at column 32 of the next line.
void write_decision_row(TextWriter& out, const DecisionRow& row) {
    constexpr int verdict_column = 32;
    out << row.label;
    // A finding without a value keeps its label and verdict; only the number is left out.
    if (row.finding.value) out << picture(row.value_picture, *row.finding.value);
    for (const std::string_view line : split(row.finding.verdict, '\n')) {
        // An empty piece skips the tab but still ends its line.
        if (!line.empty()) out.tab(verdict_column) << line;
        out << '\n';
    }
}

// The sign of the amount chooses the column: -0.5 goes under Precipitates at column 50, while 0.5,
// and also 0, go under Dissolves at column 30.
void write_phase_table(TextWriter& out, std::string_view option, const PhaseAmounts& amounts) {
    constexpr int dissolves_column = 30;
    constexpr int precipitates_column = 50;
    out << option << '\n';
    out.tab(10) << "Mineral";
    out.tab(dissolves_column) << "Dissolves";
    out.tab(precipitates_column) << "Precipitates\n";
    for (const PhaseAmount& amount : amounts) {
        out.tab(10) << amount.phase_name;
        out.tab(amount.mmol_l < 0 ? precipitates_column : dissolves_column)
            << picture(" ####.###", amount.mmol_l) << '\n';
    }
    out << '\n';
}

// Headings and thermometers are named arrays because TemperatureGroup holds only spans, which need
// storage that lasts.
constexpr std::string_view wide_range_headings[] = {"  Good for temperatures 20 - 350 C   "};
// An entry points to a member of Temperatures, not to a value, so the table can be constant and is
// read as temperatures.*entry.temperature.
constexpr Geothermometer wide_range[] = {
    {"Mg-Li                     --> ", &Temperatures::mg_li_temperature},
    {"Na-Li                     --> ", &Temperatures::na_li_temperature},
    {"Na-K-Ca (Mg corrected)    --> ", &Temperatures::na_k_ca_mg_corrected_temperature},
};

constexpr std::string_view warm_headings[] = {" Good for low temperatures 30 - 70 C "};
constexpr Geothermometer warm[] = {
    {"Chalcedony                --> ", &Temperatures::chalcedony_temperature},
};

constexpr std::string_view hot_headings[] = {"    Good for temperatures > 70 C     "};
constexpr Geothermometer hot[] = {
    {"Quartz-no steam loss      --> ", &Temperatures::quartz_temperature},
    {"Quartz-maximum steam loss --> ", &Temperatures::quartz_steam_loss_temperature},
};

// This group has two heading lines where the others have one, so a layout must go by the size of
// the span.
constexpr std::string_view alkali_headings[] = {"   Do not use for oil-field waters   ",
                                                "    May not be useful below 150 C    "};
constexpr Geothermometer alkali[] = {
    {"Na-K (Fournier)           --> ", &Temperatures::na_k_fournier_temperature},
    {"Na-K (Truesdell)          --> ", &Temperatures::na_k_truesdell_temperature},
    {"Na-K-Ca (t < 100 C)       --> ", &Temperatures::na_k_ca_low_temperature},
    {"Na-K-Ca (t > 100 C)       --> ", &Temperatures::na_k_ca_high_temperature},
};

// The order here is the order in which callers receive the groups.
constexpr TemperatureGroup groups[] = {
    {wide_range_headings, wide_range},
    {warm_headings, warm},
    {hot_headings, hot},
    {alkali_headings, alkali},
};

}  // namespace

void write_decision_table(TextWriter& out, const Analysis& analysis, const DerivedValues& values,
                          PlagioclaseRow plagioclase_row) {
    const SourceRockFindings found = judge_source_rock(values, analysis.property(Property::ph));
    // Only the plagioclase row depends on the caller. On one line its label takes 24 characters,
    // so the short picture ends it at 28, before the verdicts at column 32; on two lines the
    // equals sign falls under those of the other rows.
    const DecisionRow rows[] = {
        {"SiO2  (mmol/L)  = ", "    ##.##", found.silica_mmol},
        {"HCO3/SiO2       = ", "  ####.##", found.hco3_silica_ratio},
        {"SiO2/(Na+K-Cl)  = ", "  ####.##", found.silica_na_k_cl_ratio},
        plagioclase_row == PlagioclaseRow::one_line
            ? DecisionRow{"(Na+K-Cl)/(Na+K-Cl+Ca)= ", "#.##", found.plagioclase_ratio}
            : DecisionRow{"(Na+K-Cl)/(Na+K-Cl+Ca)\n                = ", "    ##.##",
                          found.plagioclase_ratio},
        {"Na/(Na + Cl)    = ", "     #.##", found.na_na_cl_ratio},
        {"Mg/(Mg+Ca)      = ", "    ##.##  ", found.mg_fraction},
        {"Ca/(Ca + SO4)   = ", "     #.##", found.ca_ca_so4_ratio},
        {"(Ca + Mg)/SO4   = ", "  ####.# ", found.ca_mg_so4_ratio},
        {"TDS calculated  = ", "###### mg/L", found.calculated_tds},
        {"Cl/sum anions   = ", "    ##.##", found.cl_anion_fraction},
        {"HCO3/sum anions = ", "    ##.##", found.hco3_anion_fraction},
        {"Langelier Index = ", "    ##.##", found.langelier_index},
    };
    for (const DecisionRow& row : rows) write_decision_row(out, row);
}

void write_mass_balance(TextWriter& out, const DerivedValues& values) {
    const Concentrations& mmol_l = values.concentration_mmol_l;
    // Kept in a variable because it serves twice, for its own table and for the silica balance
    // after it.
    const PhaseAmounts silicates = solve_mass_balance(MassBalanceMode::silicate, mmol_l);
    write_phase_table(out, "Carbonate option",
                      solve_mass_balance(MassBalanceMode::carbonate, mmol_l));
    write_phase_table(out, "Silicate option", silicates);

    const SilicaBalance silica = balance_silica(silicates, mmol_l[Constituent::SiO2]);
    out.tab(5) << "Analysed silica = " << picture(" ###", silica.analysed);
    out.tab(30) << "Silica from albite and diopside = " << picture("####", silica.silica_estimate_1)
                << " - " << picture("####", silica.silica_estimate_2) << '\n';
}

// The span refers to a constant of static storage, so a caller may keep it.
std::span<const TemperatureGroup> temperature_groups() {
    return groups;
}

}  // namespace vantorel::evaluation
