// Estimates of a chemical's properties from one another, and their weighted means.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/property_set.h"

namespace vantorel::partitioning {

inline constexpr float mm_hg_per_atmosphere = 760;

/// The weight of each single value of a kind; 0 leaves the kind out.
struct MeanWeights {
    float entered_koc = 5;
    float koc_from_solubility = 1;
    float koc_from_kow = 4;
    float entered_bcf = 5;
    float bcf_from_kow = 5;
    float entered_henry = 5;
    float henry_from_pairs = 4;
    float henry_from_estimated_pressure = 0;
};

/// In the working units. As constructed, it holds no estimate at all.
struct Estimates {
    std::optional<float> estimated_boiling_point;    ///< °C
    std::optional<float> estimated_melting_point;    ///< °C
    std::optional<float> estimated_vapour_pressure;  ///< at 25 °C
    Values solubility_from_kow;
    std::vector<Values> koc_from_solubility;  ///< three regressions for each solubility
    std::vector<Values> koc_from_kow;         ///< six regressions for each Kow
    Values bcf_from_kow;
    std::vector<Values> henry_from_pairs;  ///< for each vapour pressure, with each solubility
    Values henry_from_estimated_pressure;  ///< with each solubility

    /// Whether the estimated vapour pressure is that of a gas, and so means nothing.
    bool boils() const { return estimated_vapour_pressure > mm_hg_per_atmosphere; }
};

/// `values` must not be empty.
float mean(std::span<const float> values);

Values flattened(std::span<const Values> rows);

/// Gives `chemical` the weighted means of log Koc, log BCF and KH, where any value has a weight.
/// After `ValueOutOfRange` it is as it was.
Estimates evaluate_properties(const PropertySet& properties, const MeanWeights& mean_weights,
                              Chemical& chemical);

}  // namespace vantorel::partitioning
