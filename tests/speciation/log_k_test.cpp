// The equilibrium constants at a sample's temperature, each worked out here from its own formula in
// long double, so that no coefficient of any reaction can change unnoticed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "speciation/chemistry/activity.h"
#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/network.h"

namespace vantorel::speciation {
namespace {

using Real = long double;

/// log K = A + B T + C / T + D T² + E / T² + F log T, T in kelvin, as the listing of the data base
/// prints them.
struct Expression {
    Reaction reaction;
    Real a, b, c, d, e, f;
};

// clang-format off
constexpr Expression listed[] = {
    { 12, -171.9065L,   -0.077993L,   2839.319L,  0,            0,          71.595L},
    { 13,     6.368L,   -0.016346L,    -3405.9L,  0,            0,               0},
    { 14,    39.478L,   -0.065927L,   -12355.1L,  0,            0,               0},
    { 21, -171.9773L,   -0.077993L,   2903.293L,  0,            0,          71.595L},
    { 24,     0.684L,      0.0051L,          0,   0,            0,               0},
    { 25,   28.6059L,    0.012078L,    1573.21L,  0,            0,        -13.2248L},
    { 26,    0.6322L,   -0.001225L,   -2835.76L,  0,            0,               0},
    { 35,  356.3094L,  0.06091964L,  -21834.37L,  0,     1684915.L,      -126.8339L},
    { 62,    109.25L,      0.0024L,   -3120.98L, -4.9e-07L,  -2088.47L,  -37.62424L},
    { 68,  107.8871L,  0.03252849L,   -5151.79L,  0,      563713.9L,      -38.92561L},
    { 72,     3.106L,           0,      -673.6L,  0,            0,               0},
    { 73,     0.991L,     0.00667L,          0,   0,            0,               0},
    { 74,     2.319L,   -0.011056L,          0,   2.29812e-05L, 0,               0},
    { 77,   1209.12L,     0.31294L,  -34765.05L,  0,            0,        -478.782L},
    { 78, -1228.732L,   -0.299444L,   35512.75L,  0,            0,         485.818L},
    { 79,    -3.248L,    0.014867L,          0,   0,            0,               0},
    { 89,   -5.3505L,   0.0183412L,   557.2467L,  0,            0,               0},
    { 91,     11.17L,    -0.02386L,      -3279.L, 0,            0,               0},
    {135,    -1.019L,    0.012836L,          0,   0,            0,               0},
    {142,  155.0305L,           0,   -7239.594L,  0,            0,       -56.58638L},
    {157,         0,           0,           0,   0,            0,               0},
    {158,         0,           0,           0,   0,            0,               0},
    {220,     2.497L,           0,       -3833.L, 0,            0,               0},
};
// clang-format on

/// K of the ionisation of water, by its own formula.
Real water_k(Real t) {
    return std::exp(28.7918L * std::log(t) + 5.4822L * std::log(t - 197) + 800.18L / t -
                    0.066246L * t - 204.52L);
}

/// The computation departs from the listed expression for five reactions: the strontium carbonate
/// pair has its slope 0.012826, fluorite a further term in 1 / √T, boric acid's K is a product
/// with the K of water, and the two allophanes follow the pH alone.
Real log_k_of(const Expression& x, Real t, Real ph) {
    const Real b = x.reaction == 135 ? 0.012826L : x.b;
    Real log_k = x.a + b * t + x.c / t + x.d * t * t + x.e / (t * t) + x.f * std::log10(t);
    if (x.reaction == 62) log_k -= 298.4L / std::sqrt(t);
    if (x.reaction == 25) log_k += std::log10(water_k(t));
    if (x.reaction == 157) log_k = 1.68L * ph - 5.7L;
    if (x.reaction == 158) log_k = 1.52L * ph - 5.4L;
    return log_k;
}

/// log K - dH (298.16 - T) / (T ln 10 R 298.16), with the constants and 298.16 in single precision
/// as the temperature is, so that the correction vanishes at 25 C.
Real van_t_hoff_log_k(Real log_k_25, Real delta_h, float temperature_k) {
    const Real t = temperature_k;
    const Real reference = 298.16f;
    const Real ln_10 = 2.3025851f;
    const Real r = 0.00198719f;
    return log_k_25 - delta_h * (reference - t) / (t * ln_10 * r * reference);
}

constexpr float celsius_worked[] = {0, 25, 70};

TEST(LogK, EachAnalyticalExpressionGivesItsOwnConstantAtEachTemperature) {
    std::vector<Reaction> computed, expected;
    for (const AnalyticalExpression& x : analytical_expressions()) computed.push_back(x.reaction);
    for (const Expression& x : listed) expected.push_back(x.reaction);
    EXPECT_EQ(computed, expected);

    const ThermodynamicData data;
    for (const float celsius : celsius_worked) {
        for (const float ph : {6.5f, 8.25f}) {
            const float t = kelvin(celsius);
            const EquilibriumConstants constants = correct_log_k(data, t, ph);
            for (const Expression& x : listed) {
                SCOPED_TRACE(testing::Message() << "reaction " << x.reaction << " at " << celsius
                                                << " C and pH " << ph);
                const Real log_k = log_k_of(x, t, ph);
                EXPECT_NEAR(constants.log_k_t[x.reaction], log_k, 1e-9);
                EXPECT_NEAR(constants.k_t[x.reaction] / std::pow(10.0L, log_k), 1, 1e-11);
            }
        }
    }
}

TEST(LogK, WaterHasAConstantOfItsOwnAndKeepsTheDataBasesLogK) {
    ThermodynamicData data;
    data.log_k_25[water_ionisation] = -14;
    data.delta_h[water_ionisation] = 13.362;
    for (const float celsius : celsius_worked) {
        SCOPED_TRACE(celsius);
        const float t = kelvin(celsius);
        const EquilibriumConstants constants = correct_log_k(data, t, 7);
        EXPECT_NEAR(constants.k_t[water_ionisation] / water_k(t), 1, 1e-12);
        EXPECT_NEAR(constants.log_k_t[water_ionisation], van_t_hoff_log_k(-14, 13.362, t), 1e-11);
    }
    // About 1.0027E-14 at 25 C, 1.14E-15 at 0 C and 1.6E-13 at 70 C.
    EXPECT_NEAR(correct_log_k(data, kelvin(25), 7).k_t[water_ionisation], 1.0027e-14, 1e-18);
}

TEST(LogK, EveryOtherReactionFollowsVanTHoffAndOnlyAModerateOneHasAK) {
    const struct {
        Real log_k_25, delta_h;
    } reactions[] = {
        {2, 10}, {-3.5, -25}, {0, 50}, {-74.9, 0}, {74.99, 0}, {-75, 0}, {75, 0}, {-80, 0},
    };
    constexpr std::size_t first = 40;  // 40 to 47 have no expression of their own
    ThermodynamicData data;
    for (std::size_t i = 0; i < std::size(reactions); ++i) {
        data.log_k_25[first + i] = static_cast<double>(reactions[i].log_k_25);
        data.delta_h[first + i] = static_cast<double>(reactions[i].delta_h);
    }
    for (const float celsius : celsius_worked) {
        const float t = kelvin(celsius);
        const EquilibriumConstants constants = correct_log_k(data, t, 7);
        for (std::size_t i = 0; i < std::size(reactions); ++i) {
            const auto [log_k_25, delta_h] = reactions[i];
            SCOPED_TRACE(testing::Message() << "log K " << log_k_25 << " and dH " << delta_h
                                            << " at " << celsius << " C");
            const Real log_k = van_t_hoff_log_k(log_k_25, delta_h, t);
            EXPECT_NEAR(constants.log_k_t[first + i], log_k, 1e-11);
            if (std::abs(log_k) < 75) {
                EXPECT_NEAR(constants.k_t[first + i] / std::pow(10.0L, log_k), 1, 1e-12);
            } else {
                EXPECT_EQ(constants.k_t[first + i], 1);
            }
        }
    }
    // At 25 C nothing moves: 2 stays 2, and dH 10 adds 0.567 at 50 C.
    EXPECT_EQ(correct_log_k(data, kelvin(25), 7).log_k_t[first], 2);
    EXPECT_NEAR(correct_log_k(data, kelvin(50), 7).log_k_t[first], 2.567, 0.001);
}

}  // namespace
}  // namespace vantorel::speciation
