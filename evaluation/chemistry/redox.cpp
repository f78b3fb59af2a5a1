/*
 * Converts between pe and the concentrations or pressures of redox pairs, in both directions. The
 * `pe_of_...` functions bring their inputs to an oxidised-over-reduced ratio and leave the
 * equilibrium to `pe_of`, which also reports what is lacking. `redox_state_at` goes the other way:
 * `ratio_of` gives the ratio at a chosen pe, from which each amount is worked out. Both directions
 * read the same table of couples.
 */
#include "evaluation/chemistry/redox.h"

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

/// oxidised + `protons` H+ + `electrons` e- = reduced
struct RedoxCouple {
    // Kept as float so that protons over electrons is a true quotient, such as 12 / 10 = 1.2.
    float electrons;
    float protons;
    float pe0;
};

constexpr RedoxCouple dissolved_o2_h2o{4, 4, 21.5f};
constexpr RedoxCouple fe3_fe2{1, 0, 13.0f};
constexpr RedoxCouple hydroxide_fe2{1, 3, 16.06f};
constexpr RedoxCouple limonite_fe2{1, 3, 15.98f};
constexpr RedoxCouple mno2_mn2{2, 4, 20.8f};
constexpr RedoxCouple two_no3_n2{10, 12, 21.0f};
constexpr RedoxCouple so4_h2s{8, 10, 5.75f};
constexpr RedoxCouple co2_ch4{8, 8, 2.87f};
constexpr RedoxCouple no3_nh4{8, 10, 15.0f};

// In mg/mol.
constexpr float o2_mass = 32000;
constexpr float fe_mass = 55847;
constexpr float mn_mass = 54938;
constexpr float no3_mass = 62004;
constexpr float nh4_mass = 18039;
constexpr float so4_mass = 96060;

/// `ratio` is oxidised over reduced.
PeEstimate pe_of(const RedoxCouple& couple, float ratio, float ph) {
    // A pH of 0 means unknown. The ferric-ferrous couple takes up no protons, so it does without
    // one.
    if (couple.protons != 0 && ph == 0) return {RedoxLack::ph};
    const float pe =
        couple.pe0 + log_of(ratio) / couple.electrons - couple.protons / couple.electrons * ph;
    // Rounds to the nearest tenth, halves upward. Oxygen at 8 mg/L and pH 7 has a ratio of
    // 0.00025, so pe is 21.5 - 0.90 - 7 = 13.6.
    const std::optional<float> rounded = if_formed(std::floor(pe * 10 + 0.5f) / 10);
    if (!rounded) return {RedoxLack::concentration};
    return {.pe = *rounded};
}

/// Oxidised over reduced. A ratio near the limits of single precision stands in as 10^±30.
float ratio_of(const RedoxCouple& couple, float pe, float ph) {
    // The equation of `pe_of` solved for the logarithm of the ratio: for oxygen at pe 13.6 and pH
    // 7 it is 54.4 - 86 + 28 = -3.6.
    const float exponent =
        couple.electrons * pe - couple.electrons * couple.pe0 + couple.protons * ph;
    return ten_to(std::abs(exponent) > 35 ? std::copysign(30.0f, exponent) : exponent);
}

}  // namespace

RedoxWater redox_water_of(const Analysis& analysis) {
    RedoxWater water{analysis.property(Property::ph), analysis.mg_l(Constituent::SO4)};
    water.inputs[RedoxInput::ferrous_iron] = analysis.mg_l(Constituent::Fe);
    water.inputs[RedoxInput::nitrate] = analysis.mg_l(Constituent::NO3);
    return water;
}

PeEstimate pe_of_oxygen(const RedoxWater& water) {
    return pe_of(dissolved_o2_h2o, water.inputs[RedoxInput::oxygen] / o2_mass, water.ph);
}

PeEstimate pe_of_ferric_iron(const RedoxWater& water, float ferric_mg_l) {
    // Both are mg/L of iron, so the molar mass cancels.
    return pe_of(fe3_fe2, ferric_mg_l / water.inputs[RedoxInput::ferrous_iron], water.ph);
}

PeEstimate pe_of_ferric_hydroxide(const RedoxWater& water) {
    // The solid does not enter the ratio, which is therefore 1 over the moles of ferrous iron per
    // litre.
    return pe_of(hydroxide_fe2, fe_mass / water.inputs[RedoxInput::ferrous_iron], water.ph);
}

PeEstimate pe_of_limonite(const RedoxWater& water) {
    return pe_of(limonite_fe2, fe_mass / water.inputs[RedoxInput::ferrous_iron], water.ph);
}

PeEstimate pe_of_manganese_dioxide(const RedoxWater& water) {
    return pe_of(mno2_mn2, mn_mass / water.inputs[RedoxInput::manganese], water.ph);
}

PeEstimate pe_of_ammonium(const RedoxWater& water, float ammonium_mg_l) {
    const float nitrate_mol_l = water.inputs[RedoxInput::nitrate] / no3_mass;
    // Nitrate and ammonium differ in molar mass, so each is turned into mol/L before the division.
    return pe_of(no3_nh4, nitrate_mol_l / (ammonium_mg_l / nh4_mass), water.ph);
}

PeEstimate pe_of_sulfide(const RedoxWater& water, float h2s_atmospheres) {
    // With no pH either, the call below reports the pH as the first thing lacking.
    if (water.ph != 0 && water.sulfate == 0) return {RedoxLack::sulfate};
    return pe_of(so4_h2s, water.sulfate / so4_mass / h2s_atmospheres, water.ph);
}

PeEstimate pe_of_methane(const RedoxWater& water, float methane_percent) {
    // The two gases are taken to make up 100 percent: 20 percent methane gives a ratio of 4.
    return pe_of(co2_ch4, (100 - methane_percent) / methane_percent, water.ph);
}

float pe_from_eh(float volts) {
    return formed(16.9f * volts);
}

RedoxState redox_state_at(float pe, const RedoxWater& water) {
    const auto ratio = [&](const RedoxCouple& couple) { return ratio_of(couple, pe, water.ph); };
    const auto percent_reduced = [&](const RedoxCouple& couple) {
        // The reduced share of a pair is 1 / (ratio + 1), so a ratio of 3 gives 25 percent.
        return formed(100 / (ratio(couple) + 1));
    };
    constexpr float atmospheres_per_mg_l_of_oxygen = 0.024157f;
    const float oxygen_mg_l = formed(ratio(dissolved_o2_h2o) * o2_mass);

    RedoxState state{
        .oxygen_pressure = oxygen_mg_l * atmospheres_per_mg_l_of_oxygen,
        .oxygen_mg_l = oxygen_mg_l,
        .ferrous_percent = percent_reduced(fe3_fe2),
        .ferrous_mg_l_with_hydroxide = formed(fe_mass / ratio(hydroxide_fe2)),
        .ferrous_mg_l_with_limonite = formed(fe_mass / ratio(limonite_fe2)),
        .manganese_mg_l = formed(mn_mass / ratio(mno2_mn2)),
        .ammonium_percent = percent_reduced(no3_nh4),
        .methane_percent = percent_reduced(co2_ch4),
    };
    if (const float nitrate = water.inputs[RedoxInput::nitrate]; nitrate > 0) {
        // The couple takes two nitrates for one N2, hence the square.
        state.nitrogen_pressure = formed(square(nitrate / no3_mass) / ratio(two_no3_n2));
    }
    if (water.sulfate != 0) state.h2s_pressure = formed(water.sulfate / so4_mass / ratio(so4_h2s));
    return state;
}

}  // namespace vantorel::evaluation
