// The thermodynamic data base, and the physical constants and small formulas used throughout.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "speciation/chemistry/species.h"

namespace vantorel::speciation {

inline constexpr std::size_t species_name_width = 8;
inline constexpr std::size_t reaction_name_width = 12;

/// A slot that the data files do not name keeps the value given here.
struct ThermodynamicData {
    PerSpecies<std::string> species_name =
        filled_with<PerSpecies<std::string>>(std::string(species_name_width, ' '));
    PerSpecies<int> species_charge = filled_with<PerSpecies<int>>(1);
    PerSpecies<double> species_gfw = filled_with<PerSpecies<double>>(1);       ///< g/mol
    PerSpecies<double> species_ion_size = filled_with<PerSpecies<double>>(1);  ///< ångström

    PerReaction<std::string> reaction_name =
        filled_with<PerReaction<std::string>>(std::string(reaction_name_width, ' '));
    PerReaction<double> delta_h = filled_with<PerReaction<double>>(1);  ///< kcal/mol
    PerReaction<double> log_k_25 = filled_with<PerReaction<double>>(1);
    PerReaction<double> min_log_k = filled_with<PerReaction<double>>(1);  ///< 0 if unknown
    PerReaction<double> max_log_k = filled_with<PerReaction<double>>(1);  ///< 0 if unknown
    PerReaction<double> log_k_error = filled_with<PerReaction<double>>(0.1);

    std::vector<Reaction> phase_order_list;   ///< the rows of the saturation-index table
    std::vector<Species> species_order_list;  ///< the rows of the species table
};

inline constexpr float ln10 = 2.3025851f;
inline constexpr float faraday = 23.0603f;          ///< kcal per volt-equivalent
inline constexpr float gas_constant = 0.00198719f;  ///< kcal per mol and kelvin

/// A value below this counts as none.
inline constexpr double negligible = 1e-78;

inline double power_of_ten(double exponent) {
    return std::exp(exponent * std::numbers::ln10);
}

/// Eh is in volts.
constexpr float eh_from_pe(float pe, float temperature_k) {
    return pe * ln10 * gas_constant * temperature_k / faraday;
}

constexpr float pe_from_eh(float eh, float temperature_k) {
    return eh * faraday / (ln10 * gas_constant * temperature_k);
}

}  // namespace vantorel::speciation
