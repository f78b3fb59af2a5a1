// Everything that follows from the mg/L and the properties of an analysis.
#pragma once

#include <optional>

#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// Na to CO3: the ions that have an activity coefficient.
inline constexpr auto major_ions = numbered_from_one<Constituent, 8>();

/// A value that could not be formed is 0.
struct DerivedValues {
    Concentrations concentration_mmol_l;
    Concentrations concentration_meq_l;  ///< without sign
    Concentrations percent_meq;          ///< of the cation or the anion sum

    float sum_of_cations = 0;  ///< meq/L, as are the next two
    float sum_of_anions = 0;
    float total_meq = 0;
    float charge_balance_percent = 0;
    float ionic_strength = 0;  ///< mol/L

    float calculated_tds = 0;  ///< mg/L
    float tds_180 = 0;         ///< the residue at 180 degrees C, in mg/L
    float calculated_density = 0;
    float calculated_hardness = 0;  ///< mg/L as CaCO3
    float sodium_adsorption_ratio = 0;
    float estimated_conductivity = 0;  ///< umho/cm

    // These need a pH.
    Concentrations activity_coefficient;
    float calculated_co3 = 0;  ///< mg/L
    float calculated_hco3 = 0;
    std::optional<float> langelier_index;

    // Sums and ratios of ions.
    float na_cl_mmol = 0;
    float ca_so4_mmol = 0;
    float ca_mg_mmol = 0;
    float na_k_minus_cl = 0;  ///< meq/L
    float na_na_cl_ratio = 0;
    float ca_ca_so4_ratio = 0;
    float na_percent = 0;  ///< of Na + Cl
    float ca_percent = 0;  ///< of Ca + SO4
    float k_percent = 0;   ///< of Na + K
    float mg_percent = 0;  ///< of Ca + Mg
    float silica_na_k_cl_ratio = 0;
    float silica_hco3_ratio = 0;

    // Measured against calculated.
    float hardness_difference_percent = 0;
    float tds_difference_percent = 0;
    float tds180_difference_percent = 0;
    float conductivity_cation_ratio = 0;
    float tds_conductivity_ratio = 0;
    float calc_tds_conductivity_ratio = 0;

    float mmol_l(Constituent which) const { return concentration_mmol_l[which]; }
    float meq_l(Constituent which) const { return concentration_meq_l[which]; }

    /// Of the activity in mol/L.
    std::optional<float> log_activity(Constituent ion) const;
};

inline constexpr float calcium_carbonate_weight = 100.088f;

DerivedValues derive_values(const Analysis& analysis);

/// In g/cm3, from the partial molal volumes of what is dissolved.
float density_of(const Concentrations& concentration_mg_l);

/// Whether the measured carbonate is at odds with the one that pH and bicarbonate call for:
/// in mg/L, and judged by their difference as a share of their sum.
bool carbonate_deviates(float measured_co3, float calculated_co3);

}  // namespace vantorel::evaluation
