/*
 * Computes log K and K of each reaction for one temperature and pH. `correct_log_k` first fills
 * both arrays by the van 't Hoff equation from the data base's log K and enthalpy. It then
 * replaces the constant of water by a formula of its own, and the reactions listed in the table by
 * their analytical expressions. The replacements must come second, or the general loop would
 * overwrite them.
 */
#include "speciation/chemistry/log_k.h"

#include <cmath>

#include "speciation/chemistry/network.h"

namespace vantorel::speciation {
namespace {

// clang-format off
constexpr AnalyticalExpression expressions[] = {
    { 12,  -171.9065,   -0.077993,   2839.319,            0,          0,     71.595},
    { 13,      6.368,   -0.016346,    -3405.9,            0,          0,          0},
    { 14,     39.478,   -0.065927,   -12355.1,            0,          0,          0},
    { 21,  -171.9773,   -0.077993,   2903.293,            0,          0,     71.595},
    { 24,      0.684,      0.0051,          0,            0,          0,          0},
    { 25,    28.6059,    0.012078,    1573.21,            0,          0,   -13.2248},
    { 26,     0.6322,   -0.001225,   -2835.76,            0,          0,          0},
    { 35,   356.3094,  0.06091964,  -21834.37,            0,    1684915,  -126.8339},
    { 62,     109.25,      0.0024,   -3120.98,     -4.9e-07,   -2088.47,  -37.62424},
    { 68,   107.8871,  0.03252849,   -5151.79,            0,   563713.9,  -38.92561},
    { 72,      3.106,           0,     -673.6,            0,          0,          0},
    { 73,      0.991,     0.00667,          0,            0,          0,          0},
    { 74,      2.319,   -0.011056,          0,  2.29812e-05,          0,          0},
    { 77,    1209.12,     0.31294,  -34765.05,            0,          0,   -478.782},
    { 78,  -1228.732,   -0.299444,   35512.75,            0,          0,    485.818},
    { 79,     -3.248,    0.014867,          0,            0,          0,          0},
    { 89,    -5.3505,   0.0183412,   557.2467,            0,          0,          0},
    { 91,      11.17,    -0.02386,      -3279,            0,          0,          0},
    {135,     -1.019,    0.012836,          0,            0,          0,          0},
    {142,   155.0305,           0,  -7239.594,            0,          0,  -56.58638},
    {157,          0,           0,          0,            0,          0,          0},
    {158,          0,           0,          0,            0,          0,          0},
    {220,      2.497,           0,      -3833,            0,          0,          0},
};
// clang-format on

constexpr Reaction boric_acid_dissociation = 25;
constexpr Reaction fluorite = 62;
constexpr Reaction strontium_carbonate_pairing = 135;
constexpr Reaction first_allophane = 157;
constexpr Reaction second_allophane = 158;

// At this temperature `van_t_hoff` returns the data base's log K unchanged.
constexpr float reference_temperature_k = 298.16f;
// Limits only the van 't Hoff values; those of the expressions are used whatever their size.
constexpr double largest_log_k = 75;

// Returns K and not its logarithm. The formula takes natural logarithms, unlike `evaluate`, and is
// undefined below 197 K because of the logarithm of t - 197. At 298.15 K it gives about 1e-14.
double ionisation_constant_of_water(double t) {
    return std::exp(28.7918 * std::log(t) + 5.4822 * std::log(t - lowest_temperature_k) +
                    800.18 / t - 0.066246 * t - 204.52);
}

// Reaction 24 at 300 K gives 0.684 + 0.0051 * 300 = 2.214, its other coefficients being zero.
double evaluate(const AnalyticalExpression& x, double t) {
    return x.a + x.b * t + x.c / t + x.d * t * t + x.e / (t * t) + x.f * std::log10(t);
}

/// A few reactions depart from the expression that is listed for them.
double log_k_of(AnalyticalExpression expression, double t, double ph, double k_152) {
    // The expression is passed by value, so a case may change a coefficient without touching the
    // table.
    switch (expression.reaction) {
        // The listed expression is for boric acid taking up OH, while the network writes H2BO3 as
        // the loss of a proton. Adding log K of water turns one into the other: at 298.15 K, about
        // 4.76 - 14.00 = -9.24.
        case boric_acid_dissociation: return evaluate(expression, t) + std::log10(k_152);
        // The table has no column for a term in 1 / sqrt(T), so it is added here.
        case fluorite: return evaluate(expression, t) - 298.4 / std::sqrt(t);
        case strontium_carbonate_pairing: expression.b = 0.012826; return evaluate(expression, t);
        // Both allophanes depend on the pH and not on the temperature: at pH 7 they give 6.06 and
        // 5.24. Their rows of zeros in the table are still needed, as only listed reactions reach
        // this function.
        case first_allophane: return 1.68 * ph - 5.7;
        case second_allophane: return 1.52 * ph - 5.4;
        default: return evaluate(expression, t);
    }
}

}  // namespace

// Gives the coefficients as listed, without the departures that `log_k_of` makes for some
// reactions. The view stays valid, since the table has static storage.
std::span<const AnalyticalExpression> analytical_expressions() {
    return expressions;
}

// A positive enthalpy raises log K above the reference temperature and lowers it below; an
// enthalpy of zero leaves it the same at any temperature. The temperature must not be zero.
double van_t_hoff(double log_k_25, double delta_h, float temperature_k) {
    const double t = temperature_k;
    return log_k_25 - delta_h * ((reference_temperature_k - t) /
                                 (t * ln10 * gas_constant * reference_temperature_k));
}

EquilibriumConstants correct_log_k(const ThermodynamicData& data, float temperature_k, float ph) {
    EquilibriumConstants constants;
    // These are references into `constants`, so writing to them fills the result.
    auto& [log_k_t, k_t] = constants;
    for (Reaction reaction = 0; names_reaction(reaction); ++reaction) {
        const double log_k =
            van_t_hoff(data.log_k_25[reaction], data.delta_h[reaction], temperature_k);
        log_k_t[reaction] = log_k;
        // Where the limit is reached K becomes 1, but `log_k_t` keeps the computed value.
        k_t[reaction] = std::abs(log_k) < largest_log_k ? power_of_ten(log_k) : 1;
    }
    // Needed before the loop below, because boric acid builds on it.
    const double k_152 = ionisation_constant_of_water(temperature_k);
    k_t[water_ionisation] = k_152;
    for (const AnalyticalExpression& expression : expressions) {
        log_k_t[expression.reaction] = log_k_of(expression, temperature_k, ph, k_152);
        k_t[expression.reaction] = power_of_ten(log_k_t[expression.reaction]);
    }
    return constants;
}

}  // namespace vantorel::speciation
