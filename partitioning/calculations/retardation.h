// How much sorption on the solids of an aquifer holds a chemical back.
#pragma once

namespace vantorel::partitioning {

/// A 0 is a value that is not given.
struct AquiferSolids {
    float porosity = 0;      ///< fraction
    float bulk_density = 0;  ///< g/cm³
    float organic_carbon_percent = 0;
};

/// g/cm³
inline constexpr float particle_density = 2.65F;

struct Retardation {
    float coefficient;
    float percent_in_water;
    float percent_on_solids;
};

/// Derives a missing porosity or bulk density from the other, for grains of 2.65 g/cm³. A porosity
/// outside 0 to 1 is `ValueOutOfRange`.
AquiferSolids completed(AquiferSolids solids);

/// For a linear isotherm, with all sorption on the organic carbon.
Retardation retardation_of(float log_koc, const AquiferSolids& solids);

}  // namespace vantorel::partitioning
