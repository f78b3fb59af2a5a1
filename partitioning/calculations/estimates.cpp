/*
 * Derives a chemical's missing properties from its molecular weight, boiling and melting points
 * and entered measurements, then blends the estimates with the entered values into one log Koc,
 * log BCF and Henry constant. evaluate_properties drives it: estimates_for fills an Estimates,
 * weighted_mean merges that with the entered values, and only then is the chemical written. Koc
 * and BCF are handled as base-10 logarithms throughout, while solubility, vapour pressure and
 * Henry constants are linear.
 */
#include "partitioning/calculations/estimates.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

constexpr double zero_celsius = 273.15;
constexpr double ambient_c = 25;
constexpr double ambient_kelvin = zero_celsius + ambient_c;

struct Regression {
    double slope, intercept;

    // Takes a base-10 logarithm and gives one back. Passing a raw Kow or solubility would compile
    // but give a meaningless result.
    float operator()(double logarithm) const { return checked(slope * logarithm + intercept); }
};

constexpr struct {
    Regression koc_from_mg_per_litre{-0.55, 3.64};
    Regression koc_from_mole_fraction{-0.54, 0.44};
    Regression koc_from_micromoles{-0.557, 4.277};
    // Each line becomes one entry in a row of koc_from_kow. A log Kow of 2 gives 2.465, 1.868,
    // 1.79, 1.9, 1.878 and 1.903, and the row's mean of about 1.97 is what enters the weighted
    // mean.
    Regression koc_from_kow[6]{{0.544, 1.377}, {0.937, -0.006}, {1, -0.21},
                               {0.94, 0.02},   {1.029, -0.18},  {0.524, 0.855}};
    Regression bcf_from_kow{0.935, -1.495};
} regression_table;

// Rises with weight towards a ceiling of 1000 K: a weight of 100 gives 10^2.6, about 398 K or 125
// °C.
double boiling_point_kelvin(double molecular_weight) {
    return std::pow(10.0, 3 - 4 / std::sqrt(molecular_weight));
}

/// In mm Hg at 25 °C. A solid pays for its entropy of fusion.
float vapour_pressure(double boiling_point_c, double melting_point_c) {
    const double boiling_kelvin = boiling_point_c + zero_celsius;
    const double boiling = boiling_kelvin / ambient_kelvin;
    const double melting = (melting_point_c + zero_celsius) / ambient_kelvin;
    // At a boiling point of 25 °C the ratio is 1, both terms vanish and the result is exactly one
    // atmosphere, 760 mm Hg.
    double log_atmospheres =
        -(4.4 + std::log(boiling_kelvin)) * (1.803 * (boiling - 1) - 0.803 * std::log(boiling));
    // A melting point of 125 °C gives a ratio of 1.335 and cuts the pressure to about a tenth.
    // Liquids skip this, as the term would otherwise raise their pressure.
    if (melting_point_c > ambient_c) log_atmospheres -= 6.8 * (melting - 1);
    return checked(mm_hg_per_atmosphere * std::exp(log_atmospheres));
}

/// In mg/L.
float solubility_from_kow(double log_kow, const PropertySet& properties) {
    // Whatever is liquid at 25 °C counts as melting there, so the term never drops below 0.25.
    // With log Kow 2 and weight 100, a liquid gets 10^-1.49 mol/L, about 3236 mg/L.
    const double melting_term = 0.01 * std::max<double>(properties.melting_point_c, ambient_c);
    const double moles_per_litre = std::pow(10.0, 0.76 - log_kow - melting_term);
    return checked(moles_per_litre * properties.molecular_weight * 1000);
}

Values koc_from_solubility(double mg_per_litre, double molecular_weight) {
    // Moles of solute per mole of water, with 55.51 mol of water in a litre. The solute's own
    // moles are left out of the total, which suits dilute solutions.
    const double mole_fraction = mg_per_litre / (1000 * molecular_weight * 55.51);
    const double micromoles = mg_per_litre * 1000 / molecular_weight;
    return {regression_table.koc_from_mg_per_litre(std::log10(mg_per_litre)),
            regression_table.koc_from_mole_fraction(std::log10(mole_fraction)),
            regression_table.koc_from_micromoles(std::log10(micromoles))};
}

Values koc_from_kow(double log_kow) {
    Values log_koc;
    for (const Regression& line : regression_table.koc_from_kow) log_koc.push_back(line(log_kow));
    return log_koc;
}

/// The saturated vapour over the saturated solution, for each solubility.
Values henry_constants(double mm_hg, const PropertySet& properties) {
    // Stays empty when no solubility was entered. With 10 mm Hg, weight 100 and 100 mg/L the
    // constant is about 0.54, dimensionless.
    Values constants;
    for (const double solubility : properties.values(Property::solubility)) {
        constants.push_back(
            checked(16.04 * mm_hg * properties.molecular_weight / (solubility * ambient_kelvin)));
    }
    return constants;
}

Estimates estimates_for(const PropertySet& properties) {
    const double boiling_kelvin = boiling_point_kelvin(properties.molecular_weight);
    // Uses the boiling and melting points held in the property set, not the ones estimated here
    // from the weight.
    const float pressure = vapour_pressure(properties.boiling_point_c, properties.melting_point_c);
    Estimates estimates{
        .estimated_boiling_point = checked(boiling_kelvin - zero_celsius),
        .estimated_melting_point = checked(0.5839 * boiling_kelvin - zero_celsius),
        .estimated_vapour_pressure = pressure,
        .henry_from_estimated_pressure = henry_constants(pressure, properties),
    };
    // The three lists grow together, so the same index in each belongs to the same entered Kow.
    for (const float log_kow : properties.values(Property::kow)) {
        estimates.solubility_from_kow.push_back(solubility_from_kow(log_kow, properties));
        estimates.koc_from_kow.push_back(koc_from_kow(log_kow));
        estimates.bcf_from_kow.push_back(regression_table.bcf_from_kow(log_kow));
    }
    for (const float solubility : properties.values(Property::solubility)) {
        estimates.koc_from_solubility.push_back(
            koc_from_solubility(solubility, properties.molecular_weight));
    }
    // Without a solubility each vapour pressure would add an empty row; returning here keeps
    // henry_from_pairs itself empty.
    if (properties.count(Property::solubility) == 0) return estimates;
    for (const float mm_hg : properties.values(Property::vapour_pressure)) {
        estimates.henry_from_pairs.push_back(henry_constants(mm_hg, properties));
    }
    return estimates;
}

double sum(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Reduces each row to one value, so a Kow counts once in the weighted mean and not six times, and
// a solubility once and not three times.
Values row_means(std::span<const Values> rows) {
    Values means;
    for (const Values& row : rows) means.push_back(mean(row));
    return means;
}

struct WeightedValues {
    double weight;
    Values values;
};

// The weight applies to each value, so a kind with more values pulls harder. Two entered values of
// 2.0 and 2.4 at weight 5, one of 2.7 at weight 1 and one of 2.0 at weight 4 give 32.7 / 15 =
// 2.18.
std::optional<float> weighted_mean(std::initializer_list<WeightedValues> kinds) {
    double total = 0;
    double divisor = 0;
    for (const auto& [weight, values] : kinds) {
        total += weight * sum(values);
        divisor += weight * static_cast<double>(values.size());
    }
    // Reached when no kind has both a value and a weight; the caller then chooses the fallback.
    if (divisor == 0) return std::nullopt;
    return checked(total / divisor);
}

}  // namespace

float mean(std::span<const float> values) {
    return static_cast<float>(sum(values) / static_cast<double>(values.size()));
}

Values flattened(std::span<const Values> rows) {
    Values all;
    for (const Values& row : rows) all.insert(all.end(), row.begin(), row.end());
    return all;
}

Estimates evaluate_properties(const PropertySet& properties, const MeanWeights& mean_weights,
                              Chemical& chemical) {
    Estimates estimates = estimates_for(properties);
    const Values entered_bcf = properties.values(Property::bcf);
    const auto log_koc = weighted_mean({
        {mean_weights.entered_koc, properties.values(Property::koc)},
        {mean_weights.koc_from_solubility, row_means(estimates.koc_from_solubility)},
        {mean_weights.koc_from_kow, row_means(estimates.koc_from_kow)},
    });
    const auto log_bcf = weighted_mean({
        {mean_weights.entered_bcf, entered_bcf},
        {mean_weights.bcf_from_kow, estimates.bcf_from_kow},
    });
    // Henry constants are averaged as they are, not as logarithms. Pairs are flattened, not
    // averaged by row, so two pressures with three solubilities count as six values.
    const auto henry_constant = weighted_mean({
        {mean_weights.entered_henry, properties.values(Property::henry_constant)},
        {mean_weights.henry_from_pairs, flattened(estimates.henry_from_pairs)},
        {mean_weights.henry_from_estimated_pressure, estimates.henry_from_estimated_pressure},
    });

    // Assignments come after all three means, so a value out of range in any of them leaves the
    // chemical untouched.
    chemical.log_koc = log_koc.value_or(chemical.log_koc);
    // Entered BCF values still count by their plain mean when the weights leave everything out;
    // log Koc has no such fallback. The argument of value_or is evaluated in any case, so the test
    // for empty must guard mean.
    chemical.log_bcf = log_bcf.value_or(entered_bcf.empty() ? chemical.log_bcf : mean(entered_bcf));
    // A mean of 0 is treated like no mean, and the chemical keeps its former constant.
    if (henry_constant.value_or(0) != 0) chemical.henry_constant = *henry_constant;
    return estimates;
}

}  // namespace vantorel::partitioning
