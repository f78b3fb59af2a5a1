/*
 * Converts between first-order rate constants and half-lives, derives them from measurements and
 * predicts later concentrations; chloride, taken not to decay, accounts for dilution between two
 * samples.
 */
#include "partitioning/calculations/decay.h"

#include <cmath>
#include <numbers>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {

float rate_constant_of(float half_life_days) {
    return checked(std::numbers::ln2 / half_life_days);
}

std::optional<float> half_life_of(float rate_constant) {
    if (rate_constant <= 0) return std::nullopt;
    return checked(std::numbers::ln2 / rate_constant);
}

float rate_constant_between(float initial, float remaining, float days) {
    // A concentration that has risen gives a negative rate, for which half_life_of returns
    // nothing.
    return checked(std::log(double{initial} / remaining) / days);
}

float rate_constant_between(const FieldSample& first, const FieldSample& second) {
    // If chloride falls from 100 to 50, the water was diluted twofold, so a second reading of 4
    // counts as 8.
    const float undiluted = checked(double{second.substance} * first.chloride / second.chloride);
    const auto days = static_cast<float>(count_elapsed_days(first.date, second.date));
    return rate_constant_between(first.substance, undiluted, days);
}

std::optional<float> half_life_from_bod(float fraction_used, float days) {
    if (fraction_used <= 0 || fraction_used >= 1 || days <= 0) return std::nullopt;
    // Half the demand used in 5 days gives ln 0.5 = -0.693 and so a half-life of 5 days.
    return checked(0.693 * days / -std::log1p(-double{fraction_used}));
}

float predicted_concentration(const FieldSample& first, const FieldSample& second,
                              float rate_constant) {
    const double days = count_elapsed_days(first.date, second.date);
    return checked(first.substance * std::exp(-rate_constant * days) * second.chloride /
                   first.chloride);
}

}  // namespace vantorel::partitioning
