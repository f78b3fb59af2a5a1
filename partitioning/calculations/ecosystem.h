// The equilibrium distribution of a load of a chemical over a model landscape.
#pragma once

#include "partitioning/calculations/chemical.h"

namespace vantorel::partitioning {

inline constexpr double micrograms_per_kg = 1e9;
inline constexpr float default_load_kg = 200;

struct EcosystemParameters {
    float area_m2 = 1'000'000;
    float air_height_m = 10'000;
    float percent_under_water = 30;
    float water_depth_m = 10;
    float sediment_thickness_cm = 5;
    float sediment_carbon_percent = 4;
    float suspended_sediment_ppm = 10;
    float fish_ppm = 1;
    float soil_depth_cm = 7.5F;
    float soil_carbon_percent = 2;
    float ecosystem_load = static_cast<float>(default_load_kg * micrograms_per_kg);  ///< µg
};

struct Compartment {
    float volume = 0;  ///< m³
    float volume_percent = 0;
    float solute_percent = 0;
    float concentration = 0;  ///< µg/m³ in air, else ppm
};

/// Land with a lake under a column of air. The air includes that of the soil, and the sediment
/// what is suspended in the lake.
struct Landscape {
    Compartment air, water, soil_solids, soil_water, sediment, fish;

    float percent_in_water() const { return water.solute_percent + soil_water.solute_percent; }
    float percent_on_solids() const { return soil_solids.solute_percent + sediment.solute_percent; }
};

/// Percentages of the landscape's volume below the atmosphere.
struct GroundShares {
    float water, soil, sediment, suspended_sediment, fish;
};

/// The soil alone over the whole area: by volume half solids, a quarter each water and air.
struct TerrestrialModel {
    Compartment air, water, solids;
};

/// The lake alone over the whole area, closed to the air.
struct PondModel {
    Compartment water, sediment, suspended_sediment, fish;
};

struct MiniEcosystems {
    TerrestrialModel terrestrial;
    PondModel pond;
};

struct EcosystemModel {
    Landscape landscape;
    GroundShares ground_shares;
    MiniEcosystems mini;
};

EcosystemModel compute_ecosystem_model(const EcosystemParameters& parameters,
                                       const Chemical& chemical);

}  // namespace vantorel::partitioning
