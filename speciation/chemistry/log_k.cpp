#include "speciation/chemistry/log_k.h"

#include <cmath>

#include "speciation/chemistry/network.h"

namespace vantorel::speciation {
namespace {

// clang-format off
constexpr AnalyticalExpression expressions[] = {
    { 12,  -171.9065f,   -0.077993f,   2839.319f,             0,          0,     71.595f},
    { 13,      6.368f,   -0.016346f,    -3405.9f,             0,          0,           0},
    { 14,     39.478f,   -0.065927f,   -12355.1f,             0,          0,           0},
    { 21,  -171.9773f,   -0.077993f,   2903.293f,             0,          0,     71.595f},
    { 24,      0.684f,      0.0051f,           0,             0,          0,           0},
    { 25,    28.6059f,    0.012078f,    1573.21f,             0,          0,   -13.2248f},
    { 26,     0.6322f,   -0.001225f,   -2835.76f,             0,          0,           0},
    { 35,   356.3094f,  0.06091964f,  -21834.37f,             0,    1684915,  -126.8339f},
    { 62,     109.25f,      0.0024f,   -3120.98f,     -4.9e-07f,  -2088.47f,  -37.62424f},
    { 68,   107.8871f,  0.03252849f,   -5151.79f,             0,  563713.9f,  -38.92561f},
    { 72,      3.106f,            0,     -673.6f,             0,          0,           0},
    { 73,      0.991f,     0.00667f,           0,             0,          0,           0},
    { 74,      2.319f,   -0.011056f,           0,  2.29812e-05f,          0,           0},
    { 77,    1209.12f,     0.31294f,  -34765.05f,             0,          0,   -478.782f},
    { 78,  -1228.732f,   -0.299444f,   35512.75f,             0,          0,    485.818f},
    { 79,     -3.248f,    0.014867f,           0,             0,          0,           0},
    { 89,    -5.3505f,   0.0183412f,   557.2467f,             0,          0,           0},
    { 91,      11.17f,    -0.02386f,       -3279,             0,          0,           0},
    {135,     -1.019f,    0.012836f,           0,             0,          0,           0},
    {142,   155.0305f,            0,  -7239.594f,             0,          0,  -56.58638f},
    {157,           0,            0,           0,             0,          0,           0},
    {158,           0,            0,           0,             0,          0,           0},
    {220,      2.497f,            0,       -3833,             0,          0,           0},
};
// clang-format on

constexpr Reaction boric_acid_dissociation = 25;
constexpr Reaction fluorite = 62;
constexpr Reaction strontium_carbonate_pairing = 135;
constexpr Reaction first_allophane = 157;
constexpr Reaction second_allophane = 158;

constexpr float reference_temperature_k = 298.16f;
constexpr double largest_log_k = 75;

double ionisation_constant_of_water(double t) {
    return std::exp(28.7918f * std::log(t) + 5.4822f * std::log(t - lowest_temperature_k) +
                    800.18f / t - 0.066246f * t - 204.52f);
}

double evaluate(const AnalyticalExpression& x, double t) {
    return x.a + x.b * t + x.c / t + x.d * t * t + x.e / (t * t) + x.f * std::log10(t);
}

/// A few reactions depart from the expression that is listed for them.
double log_k_of(AnalyticalExpression expression, double t, double ph, double k_152) {
    switch (expression.reaction) {
        case boric_acid_dissociation: return evaluate(expression, t) + std::log10(k_152);
        case fluorite: return evaluate(expression, t) - 298.4f / std::sqrt(t);
        case strontium_carbonate_pairing: expression.b = 0.012826f; return evaluate(expression, t);
        case first_allophane: return 1.68f * ph - 5.7f;
        case second_allophane: return 1.52f * ph - 5.4f;
        default: return evaluate(expression, t);
    }
}

}  // namespace

std::span<const AnalyticalExpression> analytical_expressions() {
    return expressions;
}

double van_t_hoff(double log_k_25, double delta_h, float temperature_k) {
    const double t = temperature_k;
    return log_k_25 - delta_h * ((reference_temperature_k - t) /
                                 (t * ln10 * gas_constant * reference_temperature_k));
}

EquilibriumConstants correct_log_k(const ThermodynamicData& data, float temperature_k, float ph) {
    EquilibriumConstants constants;
    auto& [log_k_t, k_t] = constants;
    for (Reaction reaction = 0; names_reaction(reaction); ++reaction) {
        const double log_k =
            van_t_hoff(data.log_k_25[reaction], data.delta_h[reaction], temperature_k);
        log_k_t[reaction] = log_k;
        k_t[reaction] = std::abs(log_k) < largest_log_k ? power_of_ten(log_k) : 1;
    }
    const double k_152 = ionisation_constant_of_water(temperature_k);
    k_t[water_ionisation] = k_152;
    for (const AnalyticalExpression& expression : expressions) {
        log_k_t[expression.reaction] = log_k_of(expression, temperature_k, ph, k_152);
        k_t[expression.reaction] = power_of_ten(log_k_t[expression.reaction]);
    }
    return constants;
}

}  // namespace vantorel::speciation
