// Equilibrium constants at the temperature of a sample.
#pragma once

#include <span>

#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {

/// log K = a + b T + c / T + d T² + e / T² + f log T, with T in kelvin.
struct AnalyticalExpression {
    Reaction reaction;
    double a, b, c, d, e, f;
};

/// The reactions that ignore the data base's log K and dH, in ascending order.
std::span<const AnalyticalExpression> analytical_expressions();

/// At or below this temperature the ionisation of water is undefined.
inline constexpr float lowest_temperature_k = 197;

double van_t_hoff(double log_k_25, double delta_h, float temperature_k);

struct EquilibriumConstants {
    PerReaction<double> log_k_t;
    PerReaction<double> k_t;  ///< 1 where log K is 75 or more in magnitude
};

EquilibriumConstants correct_log_k(const ThermodynamicData& data, float temperature_k, float ph);

}  // namespace vantorel::speciation
