// An organic chemical, as far as its fate in the environment goes.
#pragma once

#include <string>

namespace vantorel::partitioning {

inline constexpr float days_per_year = 365;

/// A 0 is a value that is not given.
struct Chemical {
    float log_koc = 0;         ///< organic-carbon partition coefficient, L/kg
    float log_bcf = 0;         ///< bioconcentration factor, L/kg
    float henry_constant = 0;  ///< concentration in air over that in water
    float half_life_days = 0;
    std::string chemical_name;
};

}  // namespace vantorel::partitioning
