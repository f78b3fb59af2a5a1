#include "partitioning/calculations/plume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "partitioning/calculations/special_functions.h"

namespace vantorel::partitioning {
namespace {

constexpr AquiferCoefficients sand{1, 10, 1, 0.3F, 20, 1, 2000};
constexpr AquiferCoefficients retarding_sand{0.5F, 10, 2, 0.25F, 30, 3, 4};
constexpr AquiferCoefficients slow_sand{1, 10, 1, 0.3F, 20, 2, 50};
constexpr Source endless{10, 0, 0};

TransportModel model_of(AquiferCoefficients aquifer, Source source, TransportPoint point) {
    return {aquifer, {.sources = {source}, .source_count = 1}, point};
}

/// Adds up the Gaussian puffs that the source gave off, over the logarithm of their age.
double integrated_concentration(const TransportModel& model, double time_days) {
    const auto [v, al, at, porosity, thickness, r, half_life] = model.aquifer_coefficients;
    const Source source = model.source_table.sources[0];
    const auto [x, y] = model.transport_point;
    const double along = v * al / r;
    const double across = v * at / r;
    const double youngest = std::log(source.stop_day > 0 ? time_days - source.stop_day : 1e-9);
    const double oldest = std::log(time_days - source.start_day);
    constexpr int steps = 100'000;
    const double width = (oldest - youngest) / steps;
    double sum = 0;
    for (int step = 0; step < steps; ++step) {
        const double age = std::exp(youngest + (step + 0.5) * width);
        const double ahead = x - v * age / r;
        sum += std::exp(-ahead * ahead / (4 * along * age) - y * y / (4 * across * age)) *
               std::exp2(-age / (365 * half_life)) * width;
    }
    const double mg_per_day = source.mass_rate * 453'592.37;
    const double litres_per_square_foot = 28.316847 * thickness * porosity;
    return mg_per_day * sum /
           (4 * std::numbers::pi * std::sqrt(along * across) * r * litres_per_square_foot);
}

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

TEST(Plume, ASmallLongitudinalDispersivityTendsToTheLimitWithoutIt) {
    // Without longitudinal dispersion each puff reaches x at one age, R x / v, having spread only
    // across: C = q e^(-λ R x / v - y² / (4 α_T x)) / (n b v √(4π α_T x)), in lb/ft³.
    constexpr double transverse = 0.1;
    constexpr double x = 1000;
    const double decay = std::numbers::ln2 / (2000 * 365.0);
    for (const double y : {0, 10}) {
        const double mg_per_litre = 16016.9 * 10 *
                                    std::exp(-decay * x - y * y / (4 * transverse * x)) /
                                    (0.3 * 20 * std::sqrt(4 * std::numbers::pi * transverse * x));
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
    model.aquifer_coefficients.half_life_years = 1000.0F / 365;
    EXPECT_NEAR(compute_concentration_at_point(model, 10'000), 118.5, 0.1);
}

TEST(Plume, SpecialPlacesAndTimes) {
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {-1, 0}), 100), 0);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, {10, 100, 0}, {5, 0}), 100), 0);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {300, 0}), 1), 0);
    // Far ahead of a large plume, where the direct integral is below e^-900.
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, endless, {2000, 0}), 100), 0);
    EXPECT_NEAR(compute_concentration_at_point(model_of(sand, endless, {0, 0}), 1), 4004.225, 1e-3);
    EXPECT_EQ(compute_concentration_at_point(model_of(sand, {10, 0, 300}, {0, 0}), 1), 0);
}

TEST(Plume, AStoppedSourceNeverLeavesLessThanNothing) {
    for (const float x : {1.0F, 100.0F, 1000.0F}) {
        for (const CurvePoint point :
             concentration_curve(model_of(sand, {10, 0, 5}, {x, 0}), 0, 3000)) {
            ASSERT_GE(point.concentration, 0) << x << " ft, day " << point.time_days;
        }
    }
}

TEST(Plume, TheCurveHasItsStepsEvenWhereTheyAreLostInRounding) {
    const auto curve = concentration_curve(model_of(sand, endless, {100, 0}), 1e8F, 1e8F + 8);
    ASSERT_EQ(curve.size(), 101);
    EXPECT_EQ(curve.back().time_days, 1e8F + 8);
}

TEST(SpecialFunctions, AgreeWithTheStandardLibrary) {
    for (const float x : {0.01F, 0.5F, 1.0F, 1.9F, 2.1F, 3.7F, 3.8F, 8.0F, 30.0F}) {
        SCOPED_TRACE(x);
        const double exact = x;
        EXPECT_NEAR(BI0(x) / std::cyl_bessel_i(0, exact), 1, 1e-6);
        EXPECT_NEAR(BI0LOG(x), std::log(std::cyl_bessel_i(0, exact)), 1e-6);
        EXPECT_NEAR(BK0(x) / std::cyl_bessel_k(0, exact), 1, 1e-5);
        EXPECT_NEAR(BK0LOG(x), std::log(std::cyl_bessel_k(0, exact)), 1e-5);
        EXPECT_NEAR(E1LOG(x), std::log(-std::expint(-exact)), 1e-5);
        EXPECT_NEAR(ERFC(x), std::erfc(exact), 4e-7);
        EXPECT_NEAR(ERFC(-x), std::erfc(-exact), 4e-7);
    }
    EXPECT_NEAR(ERFC(8) / std::erfc(8), 1, 1e-6);
    EXPECT_THROW(BI0(-1), DomainError);
    EXPECT_THROW(BK0(0), DomainError);
    EXPECT_THROW(E1LOG(0), DomainError);
}

}  // namespace
}  // namespace vantorel::partitioning
