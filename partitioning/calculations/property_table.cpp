/*
 * Holds, for each property, its units with their conversions and the texts of its screens, and
 * turns an entered number into a Measurement in the working unit. A property's enumerator selects
 * its description, and a unit code counted from 1 selects the unit within it.
 * convert_property_value applies the range rules around the conversion, so the conversion
 * functions themselves test nothing.
 */
#include "partitioning/calculations/property_table.h"

#include <algorithm>
#include <cmath>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

// Turns a mole fraction into mmol/L, which times the weight in g/mol gives mg/L: 0.00001 at weight
// 100 is 55.51 mg/L. The same number serves as mol/m³ in the Henry units.
constexpr double water_mmol_per_litre = 55510;
constexpr double molar_gas_volume = 0.02446505;  // RT at 25 °C, in atm m³/mol
constexpr double organic_matter_per_carbon = 1.724;

// Takes the molecular weight only to fit the signature of to_working_unit.
double unchanged(double x, double) {
    return x;
}

// Needs x above 0, which holds because the units that use it are linear and convert_property_value
// refuses 0 and less for those.
double logarithm(double x, double) {
    return std::log10(x);
}

// The position in each unit table is the unit code, less 1, and the option texts repeat that
// number. Moving or inserting a unit therefore means renumbering the texts.
constexpr PropertyUnit vapour_pressure_units[] = {
    {"1. atmos.", " atmos", [](double x, double) { return x * 760; }},
    {"2. mm Hg (Torr) *", " mm Hg", unchanged},
    {"3. kilo Pascals", " kilopascals", [](double x, double) { return x * 7.501; }},
    {"4. bars", " Bars", [](double x, double) { return x * 750.1; }},
    {"5. psi OR psia", "   psi", [](double x, double) { return x * 51.72; }},
};

// Three of these conversions use the molecular weight, so a stored result is tied to the weight it
// was converted with: 500 micromole/l at weight 100 becomes 50 mg/L, and a later change of weight
// does not reach it.
constexpr PropertyUnit solubility_units[] = {
    {"1. mg/l or ppm *", " mg/L or ppm", unchanged},
    {"2. mmole/l", " mmole/L", [](double x, double weight) { return x * weight; }},
    {"3. micromole/l", " micromole/L", [](double x, double weight) { return x * weight / 1000; }},
    {"4. mole fraction", " mole fraction",
     [](double x, double weight) { return x * weight * water_mmol_per_litre; }},
};

constexpr PropertyUnit kow_units[] = {
    {"1. Kow ", " Kow", logarithm},
    {"2. log Kow ", " log Kow", unchanged, Scale::logarithmic},
};

// The last conversion divides by x, which the refusal of linear values of 0 or less makes
// possible. In the first unit, 0.001 becomes about 0.041.
constexpr PropertyUnit henry_units[] = {
    {"1. atmos-m3 / mol", " atmos-m3 / mol", [](double x, double) { return x / molar_gas_volume; }},
    {"2. unitless *", " dimensionless", unchanged},
    {"3. atmos-m3 water/m3 air", " atmos-m3 water/m3 air)",
     [](double x, double) { return x / water_mmol_per_litre / molar_gas_volume; }},
    {"4. 1/KH unitless", "1/KH dimensionless)", [](double x, double) { return 1 / x; }},
};

// Koc is 1.724 times Ksom, which in logarithms adds about 0.237. A Ksom of 100 and a log Ksom of 2
// thus both give a log Koc of about 2.237.
constexpr PropertyUnit koc_units[] = {
    {"1. Koc ", " Koc", logarithm},
    {"2. log Koc", " log Koc", unchanged, Scale::logarithmic},
    {"3. Ksom", " Ksom",
     [](double x, double) { return std::log10(x * organic_matter_per_carbon); }},
    {"4. log Ksom", " log Ksom",
     [](double x, double) { return x + std::log10(organic_matter_per_carbon); },
     Scale::logarithmic},
};

constexpr PropertyUnit bcf_units[] = {
    {"1. BCF ", " BCF", logarithm},
    {"2. log BCF", " log BCF", unchanged, Scale::logarithmic},
};

/// In the order of `Property`.
constexpr PropertyDescription descriptions[] = {
    {
        .property_units = vapour_pressure_units,
        .count_question = "Number of Vapor Pressure values to be entered  (Max. = 5) ",
        .entry_heading = "Enter vapor pressure and units from list",
        .options_title = "Vapor pressure unit options",
        .value_prompt = "Vap. Press.        --> ",
        .unit_prompt = "V. P. units        --> ",
        .review_heading = " ENTERED VAPOR PRESSURES",
        .unit_heading = "V.P. mm Hg",
        .edit_prompt = "NEW V. P. --> ",
        .value_row = 13,
    },
    {
        .property_units = solubility_units,
        .count_question = "Number of solubility values to be entered (Max =5) ",
        .entry_heading = "Enter solubility and units from list",
        .options_title = "Solubility options",
        .value_prompt = "Solubility         --> ",
        .unit_prompt = "Solubility units   --> ",
        .review_heading = "ENTERED SOLUBILITY VALUES",
        .unit_heading = "SOLUBILITY IN mg./L",
        .edit_prompt = "NEW SOL. --> ",
    },
    {
        .property_units = kow_units,
        .count_question = "Number of Kow values to be entered  (Max. = 5) ",
        .entry_heading = "Enter Kow and type from list ",
        .options_title = "Kow options",
        .value_prompt = "Kow                --> ",
        .unit_prompt = "Type Kow           --> ",
        .review_heading = "ENTERED Kow VALUES",
        .unit_heading = "log Kow",
        .edit_prompt = "NEW Kow. --> ",
    },
    {
        .property_units = henry_units,
        .count_question = "Enter number of KH values to be entered  (Max. = 5) ",
        .entry_heading = "Enter KH and units from list",
        .options_title = "KH unit options",
        .value_prompt = "KH value           --> ",
        .unit_prompt = "KH units           --> ",
        .review_heading = "ENTERED KH VALUES",
        .unit_heading = "UNITLESS KH",
        .edit_prompt = "NEW KH. --> ",
        .label_column = 35,
    },
    {
        .property_units = koc_units,
        .count_question = "Number of Koc/Ksom values to be entered  (Max. = 5) ",
        .entry_heading = "Enter Koc or Ksom and type from list",
        .options_title = "Koc options",
        .value_prompt = "Koc or Ksom       --> ",
        .unit_prompt = "Koc type          --> ",
        .review_heading = "ENTERED Koc VALUES",
        .unit_heading = "Log Koc",
        .edit_prompt = "NEW Koc --> ",
    },
    {
        .property_units = bcf_units,
        .count_question = "Number of BCF values to be entered  (Max. = 5) ",
        .entry_heading = "Enter BCF type from list",
        .options_title = "BCF options",
        .value_prompt = "BCF               --> ",
        .unit_prompt = "BCF type          --> ",
        .review_heading = "ENTERED BCF VALUES",
        .unit_heading = "Log BCF",
        .edit_prompt = "NEW BCF --> ",
    },
};
// Catches a missing or surplus description but not a wrong order, which would pair a property with
// another's units and texts.
static_assert(std::size(descriptions) == all_properties.size());

}  // namespace

// Counts the units whose scale is logarithmic: none for solubility, two for Koc.
bool PropertyDescription::has_logarithmic_unit() const {
    return std::ranges::count(property_units, Scale::logarithmic, &PropertyUnit::scale) > 0;
}

const PropertyDescription& description_of(Property property) {
    return descriptions[static_cast<std::size_t>(property)];
}

std::optional<Measurement> convert_property_value(Property property, float entered, int unit_code,
                                                  float molecular_weight) {
    // The code must lie between 1 and the number of the property's units, as unit() indexes
    // without a check.
    const PropertyUnit& unit = description_of(property).unit(unit_code);
    // A logarithm has no lower limit, since a log Kow of -1 is an ordinary value. The upper limit
    // applies to the number as entered, not to the result: a log Ksom of 20 passes and becomes
    // about 20.24, and a linear Kow is not held to it.
    if (unit.scale == Scale::linear ? entered <= 0 : entered > highest_logarithm) return {};
    const double converted = unit.to_working_unit(entered, molecular_weight);
    // Tested while still a double, before the cast below narrows it; a valid entry can still leave
    // the range through its conversion.
    if (!fits_single_precision(converted)) return {};
    // Keeps the number and unit as entered beside the converted value, on which the estimates
    // work.
    return Measurement{entered, unit_code, static_cast<float>(converted)};
}

}  // namespace vantorel::partitioning
