// The state of a water during and after the iteration.
#pragma once

#include <cmath>
#include <optional>

#include "speciation/chemistry/species.h"

namespace vantorel::speciation {

struct Solution {
    PerSpecies<double> molality{};
    PerSpecies<double> activity{};
    PerSpecies<double> activity_coefficient{};

    float ph = 0;
    float inverse_h_activity = 0;
    float ionic_strength = 0;
    float water_activity = 0;
    double log_water_activity = 0;

    /// From the measured Eh, the iron couple or dissolved oxygen.
    std::optional<float> pe_used;

    /// Only with a measured Eh or the iron couple: oxygen alone shifts no oxidation state.
    std::optional<float> electron_activity;

    /// Nothing for a species that is absent.
    std::optional<double> log_activity(Species species) const {
        if (activity[species] > 0) return std::log10(activity[species]);
        return std::nullopt;
    }

    /// Nothing for a pE far outside the range in which water is stable.
    std::optional<float> plausible_pe() const {
        return pe_used && std::abs(*pe_used) <= 19 ? pe_used : std::nullopt;
    }
};

}  // namespace vantorel::speciation
