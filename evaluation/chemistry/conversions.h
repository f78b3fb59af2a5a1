// Constituents and properties from other kinds of measurement.
#pragma once

#include <optional>

#include "evaluation/chemistry/arithmetic.h"
#include "evaluation/chemistry/derived_values.h"

namespace vantorel::evaluation {

/// In mg/L, from alkalinity or temporary hardness in mg/L as CaCO3.
constexpr float hco3_from_caco3(float caco3) {
    return caco3 * 61.016f / 50.044f;
}

/// The bicarbonate that has the alkalinity of both; all in mg/L.
constexpr float total_hco3(float hco3, float co3) {
    return co3 * 61.016f / 30.045f + hco3;
}

constexpr float silica_from_silicon(float silicon) {
    return silicon * 60.09f / 28.09f;
}

constexpr float celsius_from_fahrenheit(float fahrenheit) {
    return (5 * fahrenheit - 160) / 9;
}

/// The pH at which bicarbonate and carbonate stand in this molar ratio.
inline std::optional<float> ph_from_carbonate_ratio(float hco3_mmol_l, float co3_mmol_l) {
    constexpr float log_carbonate_k2 = -10.38f;
    return if_formed(log_of(co3_mmol_l / hco3_mmol_l) - log_carbonate_k2);
}

/// The mg/L of Ca or Mg that make up a hardness together with the mmol/L of the other.
constexpr float rest_of_hardness(Constituent wanted, float hardness, float other_mmol_l) {
    return (hardness / calcium_carbonate_weight - other_mmol_l) *
           constituent_table[wanted].formula_weight;
}

/// The mg/L of Na that would close the charge balance.
constexpr float sodium_by_difference(const DerivedValues& values) {
    return (values.sum_of_anions - values.sum_of_cations) *
           constituent_table[Constituent::Na].formula_weight;
}

}  // namespace vantorel::evaluation
