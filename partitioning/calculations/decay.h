// First-order decay: half-lives from rates and measurements, and what is left after a time.
#pragma once

#include <optional>

#include "partitioning/calculations/calendar.h"

namespace vantorel::partitioning {

/// The substance and chloride, which tells dilution from decay, each in any one unit.
struct FieldSample {
    float substance = 0;
    float chloride = 0;
    Date date{};
};

/// Per day.
float rate_constant_of(float half_life_days);

/// In days. Nothing unless the rate is one of decay.
std::optional<float> half_life_of(float rate_constant);

/// The rate, per day, that takes `initial` to `remaining`.
float rate_constant_between(float initial, float remaining, float days);

/// The same for two samples of one water, corrected for dilution.
float rate_constant_between(const FieldSample& first, const FieldSample& second);

/// From the fraction of the theoretical oxygen demand that was used in so many days. Nothing
/// unless some of it was used and some is left.
std::optional<float> half_life_from_bod(float fraction_used, float days);

/// The substance to be expected at the date and the chloride of `second`.
float predicted_concentration(const FieldSample& first, const FieldSample& second,
                              float rate_constant);

}  // namespace vantorel::partitioning
