/*
 * Holds the computed concentrations against a direct numerical integral, which serves as the
 * reference, or against limits that can be worked out by hand. Fixed cases aim at each way of
 * computing and at the borders between them, and random plumes look for what lies between. A model
 * is built from an aquifer, one or two sources and a point, then both results are compared as a
 * ratio, so that 1 % means the same for large and tiny values. The last tests cover places and
 * times where the answer must be exactly 0, must not turn negative or is threatened by rounding.
 */
#include "partitioning/calculations/plume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "tests/partitioning/point_source_integral.h"
#include "tests/support/fuzzing.h"

namespace vantorel::partitioning {
namespace {

// The values are, in order, velocity, longitudinal and transverse dispersivity, effective
// porosity, thickness, retardation and half-life in years.
constexpr AquiferCoefficients sand{1, 10, 1, 0.3F, 20, 1, 2000};
constexpr AquiferCoefficients retarding_sand{0.5F, 10, 2, 0.25F, 30, 3, 4};
constexpr AquiferCoefficients slow_sand{1, 10, 1, 0.3F, 20, 2, 50};
// Mass rate, start day and stop day. A stop day of 0 means that the source never stops.
constexpr Source endless{10, 0, 0};

// The count has to go with the sources, as the table has a fixed number of places and the unused
// ones are zeros.
TransportModel model_of(AquiferCoefficients aquifer, Source source, TransportPoint point) {
    return {aquifer, {.sources = {source}, .source_count = 1}, point};
}

// On the axis β is x / (2 α_L), and 20 parts the small from the large: with α_L = 10, 399 ft gives
// 19.95 and 1000 ft gives 50. The labels tell which way of computing a case is meant to reach, so
// a changed point or time can quietly move it to another.
TEST(Plume, AgreesWithDirectIntegration) {
    const struct {
        const char* reaches;
        AquiferCoefficients aquifer;
        Source source;
        TransportPoint point;
        float time_days;
    } cases[] = {
        {"series, u > 1", sand, endless, {1, 0}, 0.01F},
        {"series, u < 1", sand, endless, {1, 0.3F}, 2},
        {"series, terms that cancel", sand, endless, {0.1F, 0}, 30'000},
        {"series, steady state", sand, endless, {0.01F, 0}, 100'000},
        {"quadrature, behind the front", sand, endless, {100, 5}, 150},
        {"quadrature, ahead of the front", sand, endless, {100, 5}, 40},
        {"quadrature, small beta", sand, endless, {3, 0}, 20},
        {"quadrature, beta just below 20", sand, endless, {399, 0}, 380},
        {"large beta, just ahead of the front", sand, endless, {1000, 20}, 800},
        {"large beta, just behind the front", sand, endless, {1000, 20}, 1100},
        {"large beta, steady state", sand, endless, {1000, 0}, 10'000},
        {"large beta, well ahead of the front", sand, endless, {12'000, 0}, 10'500},
        {"large beta, far ahead of the front", sand, endless, {20'000, 0}, 16'730},
        {"far ahead, decay and retardation", slow_sand, endless, {20'000, 0}, 33'400},
        {"far ahead of a stopped source", slow_sand, {10, 0, 3000}, {20'000, 0}, 33'400},
        {"decay and retardation", retarding_sand, endless, {200, 15}, 1500},
        {"decay and retardation, large beta", retarding_sand, endless, {800, 15}, 4500},
        {"late start and stop", retarding_sand, {10, 100, 700}, {200, 15}, 1800},
        {"stop, large beta", sand, {10, 0, 300}, {1000, 0}, 1150},
    };
    for (const auto& [reaches, aquifer, source, point, time_days] : cases) {
        const TransportModel model = model_of(aquifer, source, point);
        EXPECT_NEAR(compute_concentration_at_point(model, time_days) /
                        integrated_concentration(model, time_days),
                    1, 0.01)
            << reaches;
    }
}

TEST(Plume, AStoppedSourceAgreesWithDirectIntegration) {
    // A half-life of 1e30 years stands for no decay, as the factor stays at 1 for any time tested
    // here.
    constexpr AquiferCoefficients lasting_sand{1, 10, 1, 0.3F, 20, 1, 1e30F};
    constexpr Source first_year{1, 0, 365};
    const struct {
        const char* reaches;
        AquiferCoefficients aquifer;
        TransportPoint point;
        float time_days;
        std::vector<Source> sources;
    } cases[] = {
        // The direct integral is 3.136E-03 and 4.4E-05 mg/L.
        {"large beta, the tail", lasting_sand, {500, 0}, 1400, {first_year}},
        {"large beta, the end of the tail", lasting_sand, {500, 0}, 1600, {first_year}},
        {"large beta, the peak passing", lasting_sand, {500, 0}, 700, {first_year}},
        // Far ahead of the front at β = 39.5, where the well function itself is below 1e-32 and
        // yet the direct integral, and Simpson's rule over the ages alike, give 1.669E-15 mg/L.
        {"large beta, far ahead of a running source", lasting_sand, {790, 0}, 230, {first_year}},
        {"large beta, off the axis", sand, {1000, 80}, 1800, {{10, 50, 400}}},
        {"small beta, just stopped", sand, {100, 0}, 101, {{10, 0, 100}}},
        {"small beta, the tail", sand, {100, 0}, 600, {{10, 0, 100}}},
        {"small beta, off the axis", sand, {150, 30}, 900, {{10, 20, 300}}},
        {"near the source", sand, {2, 0.5F}, 160, {{10, 0, 100}}},
        {"decay and retardation", retarding_sand, {200, 15}, 4000, {{10, 100, 700}}},
        {"decay and retardation, large beta", slow_sand, {1000, 0}, 3500, {{10, 0, 500}}},
        {"two sources", sand, {300, 10}, 900, {{10, 0, 200}, {5, 150, 500}}},
        {"two sources, one still running", slow_sand, {600, 10}, 1500, {{10, 0, 200}, {5, 150, 0}}},
    };
    for (const auto& [reaches, aquifer, point, time_days, sources] : cases) {
        // Only the count is set at first, leaving the places empty; the sources are copied in
        // afterwards because their number differs from case to case.
        TransportModel model{aquifer, {.source_count = static_cast<int>(sources.size())}, point};
        std::ranges::copy(sources, model.source_table.sources.begin());
        EXPECT_NEAR(compute_concentration_at_point(model, time_days) /
                        integrated_concentration(model, time_days),
                    1, 0.01)
            << reaches;
    }
}

/// A number between `low` and `high`, evenly spread in its logarithm.
float spread_between(Random& random, double low, double high) {
    // The share is at least 0 and below 1, so `low` can come out and `high` is only approached.
    // Between 0.1 and 10 a share of one half gives 1. Both bounds must be above 0.
    constexpr int steps = 1 << 30;
    const double share = static_cast<double>(random.below(steps)) / steps;
    return static_cast<float>(low * std::pow(high / low, share));
}

struct RandomPlume {
    TransportModel model;
    float time_days;
};

/// Up to two sources in any aquifer, mostly at some time after they stopped.
RandomPlume random_plume(Random& random) {
    // Values in braces are drawn from left to right, so a seed gives the same plume each time;
    // drawing them in another order would change what every seed stands for. Half of the aquifers
    // do not retard, and half have no decay to speak of.
    AquiferCoefficients aquifer{
        .velocity = spread_between(random, 0.01, 10),
        .longitudinal_dispersivity = spread_between(random, 0.1, 100),
        .effective_porosity = spread_between(random, 0.05, 0.5),
        .aquifer_thickness = spread_between(random, 1, 200),
        .retardation = random.below(2) == 0 ? 1 : spread_between(random, 1, 20),
        .half_life_years = random.below(2) == 0 ? 1e30F : spread_between(random, 0.1, 1000)};
    // Set afterwards because it is a share, from a hundredth to the whole, of the longitudinal
    // value drawn above.
    aquifer.transverse_dispersivity =
        aquifer.longitudinal_dispersivity * spread_between(random, 0.01, 1);
    // From far inside β = 20 to far beyond it.
    const float x = aquifer.longitudinal_dispersivity * spread_between(random, 0.01, 3000);
    // A third of the points lie on the axis, the others at most as far off it as they are down
    // gradient.
    const float y = random.below(3) == 0 ? 0 : x * spread_between(random, 0.001, 1);
    TransportModel model{aquifer, {.source_count = 1 + random.below(2)}, {x, y}};
    // The age at which the middle of a puff reaches x. Times are drawn as multiples of it, so that
    // slow and fast aquifers are both looked at around the passing of the front.
    const float travel_time = aquifer.retardation * x / aquifer.velocity;
    float last_stop = 0;
    // Both places are filled even when only one counts. The spare one may still push `last_stop`
    // back, which does no more than make the day later.
    for (Source& source : std::span{model.source_table.sources}.first(2)) {
        source.mass_rate = spread_between(random, 0.01, 100);
        source.start_day = random.below(2) == 0 ? 0 : spread_between(random, 1, 1000);
        // One source in four keeps its stop day of 0 and runs on.
        if (random.below(4) != 0) {
            source.stop_day = source.start_day + spread_between(random, 1, 3000);
        }
        last_stop = std::max(last_stop, source.stop_day);
    }
    // A quarter of the times are counted from day 0 and may fall before a start or while a source
    // runs; the rest are counted from the last stop.
    const float time_days = random.below(4) == 0
                                ? travel_time * spread_between(random, 0.05, 20)
                                : last_stop + travel_time * spread_between(random, 0.01, 20);
    return {model, time_days};
}

/// Within 1 % of the direct integral wherever that is at least a millionth of the steady state,
/// and never below 0.
testing::AssertionResult agrees_with_direct_integration(const RandomPlume& plume) {
    const float shown = compute_concentration_at_point(plume.model, plume.time_days);
    // Kept in long double, as the integral may be far smaller than a float can hold.
    const long double expected = integrated_concentration(plume.model, plume.time_days);
    // Single precision holds 1 % down to its smallest normal number.
    const bool visible = expected >= 1e-6L * steady_concentration(plume.model) &&
                         expected >= std::numeric_limits<float>::min();
    // Where the integral is too small to matter, any result from 0 up will do. A result that is
    // not a number fails either way, since both comparisons are then false.
    if (visible ? std::abs(shown / expected - 1) <= 0.01 : shown >= 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "day " << plume.time_days << ": " << shown << " for " << expected << " mg/L";
}

TEST(Plume, AgreesWithDirectIntegrationWhereverItShowsMoreThanAMillionthOfTheSteadyState) {
    test::for_each_seed(300, [](Random& random) {
        EXPECT_TRUE(agrees_with_direct_integration(random_plume(random)));
    });
}

TEST(Plume, ASmallLongitudinalDispersivityTendsToTheLimitWithoutIt) {
    // Without longitudinal dispersion each puff reaches x at one age, R x / v, having spread only
    // across: C = q e^(-λ R x / v - y² / (4 α_T x)) / (n b v √(4π α_T x)), in lb/ft³.
    constexpr double transverse = 0.1;
    constexpr double x = 1000;
    // Decay per day, with 365 days to the year.
    const double decay = std::numbers::ln2 / (2000 * 365.0);
    for (const double y : {0, 10}) {
        // Velocity and retardation are 1 here and drop out of the formula, and 16016.9 turns
        // lb/ft³ into mg/L. That gives about 752 mg/L on the axis and, with e^-0.25 for y = 10,
        // about 586.
        const double mg_per_litre = 16016.9 * 10 *
                                    std::exp(-decay * x - y * y / (4 * transverse * x)) /
                                    (0.3 * 20 * std::sqrt(4 * std::numbers::pi * transverse * x));
        // The smallest value makes x / (2 α_L) 5e32, whose square is beyond a float, so the limit
        // has to be reached without forming it. Day 10'000 is ten travel times on, late enough for
        // the steady state.
        for (const float longitudinal : {1e-3F, 1e-4F, 1e-5F, 1e-6F, 1e-7F, 1e-12F, 1e-30F}) {
            const AquiferCoefficients aquifer{1, longitudinal, transverse, 0.3F, 20, 1, 2000};
            const TransportModel model =
                model_of(aquifer, endless, {static_cast<float>(x), static_cast<float>(y)});
            EXPECT_NEAR(compute_concentration_at_point(model, 10'000) / mg_per_litre, 1, 0.01)
                << longitudinal << " ft, y " << y;
        }
    }
}

TEST(Plume, AHalfLifeOfTheTravelTimeLeavesHalf) {
    TransportModel model = model_of(sand, endless, {1000, 0});
    EXPECT_NEAR(compute_concentration_at_point(model, 10'000), 237.3, 0.2);
    // The front takes 1000 days over 1000 ft at 1 ft/day, so the half-life is set to 1000 days,
    // given in years. The result is a little less than half of 237.3 because dispersion lets the
    // puffs arrive at different ages.
    model.aquifer_coefficients.half_life_years = 1000.0F / 365;
    EXPECT_NEAR(compute_concentration_at_point(model, 10'000), 118.5, 0.1);
}

TEST(Plume, SpecialPlacesAndTimes) {
    // Up gradient of the source, on the very day it starts and far ahead of the front the result
    // is exactly 0, not merely small, so these checks allow no tolerance.
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {-1, 0}), 100), 0);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, {10, 100, 0}, {5, 0}), 100), 0);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {300, 0}), 1), 0);
    // Far ahead of a large plume, where the direct integral is below e^-900.
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {2000, 0}), 100), 0);
    // Just ahead of the front at β = 19.95, where the well function W(68.6, 19.95) is 5.4E-33
    // (by Simpson's rule in ln y) and so counts as none, though e^(xs/2) W is 2.5E-24.
    const TransportModel front{model_of(sand, endless, {399, 0})};
    EXPECT_EQ(compute_concentration_at_point(front, 58), 0);
    // Shows that the 0 above comes from the cut-off and is not the true concentration.
    EXPECT_GT(integrated_concentration(front, 58), 0);
    EXPECT_NEAR(compute_concentration_at_point(model_of(sand, endless, {0, 0}), 1), 4004.225, 1e-3);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, {10, 0, 300}, {0, 0}), 1), 0);
}

TEST(Plume, AStoppedSourceNeverLeavesLessThanNothing) {
    // Long after a stop on day 5 little is left at any of these distances, and a small rounding
    // error would be enough to bring the result below 0.
    for (const float x : {1.0F, 100.0F, 1000.0F}) {
        for (const CurvePoint point :
             concentration_curve(model_of(sand, {10, 0, 5}, {x, 0}), 0, 3000)) {
            ASSERT_GE(point.concentration, 0) << x << " ft, day " << point.time_days;
        }
    }
}

TEST(Plume, TheCurveHasItsStepsEvenWhereTheyAreLostInRounding) {
    // Floats near 1e8 are 8 apart, so the whole span is a single step between neighbours. Its
    // hundredth part, 0.08 days, is lost when added to 1e8; a curve that counted on the time
    // moving forward would never end. There must still be 101 points, the last exactly on the
    // final day.
    const auto curve = concentration_curve(model_of(sand, endless, {100, 0}), 1e8F, 1e8F + 8);
    ASSERT_EQ(curve.size(), 101);
    EXPECT_EQ(curve.back().time_days, 1e8F + 8);
}

}  // namespace
}  // namespace vantorel::partitioning
