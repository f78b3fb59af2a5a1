/*
 * Turns typed numbers and recorded analyses into sample values, reading 0 as not given where a
 * default exists. `with_entry_default` settles one typed number at a time, while
 * `sample_from_record` fills a sample from a whole record and changes mmol/L amounts to mg/L
 * together with the unit.
 */
#include "speciation_input/sample.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vantorel::speciation_input {
namespace {

// Both lie above 9, the limit beyond which an Eh counts as not measured.
constexpr float eh_not_typed = 9.9f;
constexpr float eh_not_recorded = 9.999f;

// Recorded iron enters as Fe2, not as the total, and boron as total boron. Values without a pair
// here, such as Al, get nothing from the record.
constexpr std::pair<Constituent, SampleValue> recorded_constituents[] = {
    {Constituent::Na, SampleValue::Na},     {Constituent::K, SampleValue::K},
    {Constituent::Ca, SampleValue::Ca},     {Constituent::Mg, SampleValue::Mg},
    {Constituent::Cl, SampleValue::Cl},     {Constituent::SO4, SampleValue::SO4},
    {Constituent::HCO3, SampleValue::HCO3}, {Constituent::CO3, SampleValue::CO3},
    {Constituent::SiO2, SampleValue::SiO2}, {Constituent::Li, SampleValue::Li},
    {Constituent::Sr, SampleValue::Sr},     {Constituent::Ba, SampleValue::Ba},
    {Constituent::Fe, SampleValue::Fe2},    {Constituent::NO3, SampleValue::NO3},
    {Constituent::F, SampleValue::F},       {Constituent::Br, SampleValue::Br},
    {Constituent::B, SampleValue::B_total},
};

float given_or(float value, float fallback) {
    return value == 0 ? fallback : value;
}

// A code of mmol/L falls through to mg/L, which holds only because the amounts are converted as
// well; the two must stay in step.
Unit unit_for(UnitCode code) {
    if (code == UnitCode::ppm) return Unit::ppm;
    return code == UnitCode::meq_l ? Unit::meq_l : Unit::mg_l;
}

/// Stays finite: an absurd amount is left for KELDRIX to refuse.
float mg_l_from_mmol_l(Constituent constituent, float mmol_l) {
    constexpr float largest = std::numeric_limits<float>::max();
    // At a formula weight of 40, 2 mmol/L give 80 mg/L. A product too large for a float becomes
    // infinite and is brought back to the largest float.
    return std::clamp(mmol_l * constituent_table[constituent].formula_weight, -largest, largest);
}

}  // namespace

float with_entry_default(SampleValue which, float typed) {
    // A typed -3 becomes 0 and then, for temperature, the default of 25. Eh is passed on as typed,
    // so -0.2 is kept.
    const float amount = typed > 0 ? typed : 0;
    switch (which) {
        case SampleValue::temperature: return given_or(amount, default_temperature);
        case SampleValue::ph: return given_or(amount, default_ph);
        case SampleValue::eh: return given_or(typed, eh_not_typed);
        default: return amount;
    }
}

Sample sample_from_record(const SampleRecord& record) {
    const Properties& properties = record.properties;
    const UnitCode code = unit_code(properties);
    const float density = properties[Property::density];
    Sample sample{.sample_title = record.designation.substr(0, max_title_length),
                  .unit = unit_for(code),
                  .density = density > 0 ? density : default_density};

    SampleValues& values = sample.sample_values;
    values[SampleValue::conductivity] = properties[Property::conductivity];
    values[SampleValue::tds] = properties[Property::tds];
    values[SampleValue::temperature] =
        given_or(properties[Property::temperature], default_temperature);
    values[SampleValue::ph] = given_or(properties[Property::ph], default_ph);
    values[SampleValue::eh] = eh_not_recorded;
    for (const auto& [constituent, which] : recorded_constituents) {
        const float amount = record.concentrations[constituent];
        values[which] = code == UnitCode::mmol_l ? mg_l_from_mmol_l(constituent, amount) : amount;
    }
    return sample;
}

}  // namespace vantorel::speciation_input
