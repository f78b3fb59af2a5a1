// The pE that each redox couple of a water points to.
#pragma once

#include <optional>

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/sample.h"
#include "speciation/chemistry/solution.h"

namespace vantorel::speciation {

// Each gives nothing where the water lacks a partner of the couple.
std::optional<float> input_pe(const Sample& sample);
std::optional<float> pe_fe(const EquilibriumConstants& constants, const Solution& solution);
std::optional<float> pe_o2(OxygenCouple couple, float dox, const EquilibriumConstants& constants,
                           const Solution& solution);

struct Couple {
    std::optional<float> pe;
    float sigma = 0;  ///< of the pE; 0 if unknown
};

struct RedoxCouples {
    Couple input, fe, o2_sato, o2_calc, no3_no2, no3_nh4, so4_s, as;
};

RedoxCouples compute_redox_couples(const Sample& sample, const PerSpecies<double>& input_sigma,
                                   const EquilibriumConstants& constants, const Solution& solution);

}  // namespace vantorel::speciation
