/*
 * Spreads a load of a chemical over air, water, soil, sediment and fish as it would lie at
 * equilibrium. The chemical and the site's carbon contents give one set of affinities, the site
 * gives the volumes, and distribute turns both into compartments. This is done three times with
 * the same affinities and the full load each time: for the whole landscape, for land alone and for
 * a pond alone. The volume shares of the ground are worked out apart, without the chemical.
 */
#include "partitioning/calculations/ecosystem.h"

#include <array>
#include <cstddef>

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

constexpr double solids_density = 2.5;  // g/cm³
constexpr double grams_per_m3_of_water = 1e6;
constexpr double grams_per_m3_of_solids = solids_density * grams_per_m3_of_water;

/// Each is the amount in a volume of the phase over that in the same volume of water.
struct Affinities {
    double air, soil, sediment, fish;
};

// A Koc of 100 L/kg and 2 % carbon in the soil give 100 * 2 / 100 * 2.5 = 5: the density turns an
// amount per mass of solids into one per volume. A Henry constant of 0 leaves the air with none of
// the chemical.
Affinities affinities_of(const Chemical& chemical, const EcosystemParameters& site) {
    const double koc = checked_power_of_ten(chemical.log_koc);
    return {
        .air = chemical.henry_constant,
        .soil = koc * site.soil_carbon_percent / 100 * solids_density,
        .sediment = koc * site.sediment_carbon_percent / 100 * solids_density,
        .fish = checked_power_of_ten(chemical.log_bcf),
    };
}

struct Phase {
    double volume;
    double affinity;
    double size;  // what the concentration refers to: m³ of air, or grams
};

Phase air_phase(double volume, double affinity) {
    return {volume, affinity, volume};
}

// Water is the measure, hence the default affinity of 1. Fish are passed through here as well, at
// the density of water.
Phase watery_phase(double volume, double affinity = 1) {
    return {volume, affinity, volume * grams_per_m3_of_water};
}

Phase solid_phase(double volume, double affinity) {
    return {volume, affinity, volume * grams_per_m3_of_solids};
}

/// At equilibrium each phase holds the load in proportion to its volume times its affinity.
template <std::size_t Count>
std::array<Compartment, Count> distribute(double load, double whole_volume,
                                          const Phase (&phases)[Count]) {
    // Ten m³ of water at affinity 1 and 2 m³ of solids at 5 both add 10 to a capacity of 20, so
    // each holds half the load.
    double capacity = 0;
    for (const Phase& phase : phases) capacity += phase.volume * phase.affinity;

    std::array<Compartment, Count> compartments;
    for (std::size_t i = 0; i < Count; ++i) {
        const Phase& phase = phases[i];
        const double share = phase.volume * phase.affinity / capacity;
        // A phase that is absent, such as the water of a site with none, has size 0 and gets a
        // concentration of 0 instead of a division of 0 by 0.
        compartments[i] = {
            .volume = checked(phase.volume),
            .volume_percent = checked(100 * phase.volume / whole_volume),
            .solute_percent = checked(100 * share),
            .concentration = phase.size == 0 ? 0 : checked(share * load / phase.size),
        };
    }
    return compartments;
}

/// In m³, with a given percentage of the area under water. The soil includes its pores.
struct Volumes {
    // Ppm is by weight: 1000 m³ of water at 25 ppm carries 25,000 g, which at 2.5 million g/m³ is
    // 0.01 m³ of suspended sediment.
    Volumes(const EcosystemParameters& site, double percent_under_water)
        : air{double{site.area_m2} * site.air_height_m},
          water{percent_under_water / 100 * site.area_m2 * site.water_depth_m},
          soil{(100 - percent_under_water) / 100 * site.area_m2 * site.soil_depth_cm / 100},
          sediment{percent_under_water / 100 * site.area_m2 * site.sediment_thickness_cm / 100},
          suspended_sediment{water * site.suspended_sediment_ppm / grams_per_m3_of_solids},
          fish{water * site.fish_ppm / grams_per_m3_of_water} {}

    double ground() const { return water + soil + sediment + suspended_sediment + fish; }

    // Members are set in this order, whatever the order of the initialisers, so water must stay
    // ahead of the suspended sediment and fish that are computed from it.
    double air, water, soil, sediment, suspended_sediment, fish;
};

Landscape landscape_of(const Volumes& volumes, const Affinities& affinity, double load) {
    Phase all_sediment = solid_phase(volumes.sediment, affinity.sediment);
    all_sediment.volume += volumes.suspended_sediment;
    // Soil is taken as half solids, a quarter water and a quarter air. The pore air joins the open
    // air, while the pore water stays a compartment of its own. The names on the left must follow
    // the order of the phases.
    const auto [air, water, soil_solids, soil_water, sediment, fish] = distribute(
        load, volumes.air + volumes.ground(),
        {air_phase(volumes.air + volumes.soil / 4, affinity.air), watery_phase(volumes.water),
         solid_phase(volumes.soil / 2, affinity.soil), watery_phase(volumes.soil / 4), all_sediment,
         watery_phase(volumes.fish, affinity.fish)});
    return {air, water, soil_solids, soil_water, sediment, fish};
}

GroundShares ground_shares_of(const Volumes& volumes) {
    const auto percent = [&](double volume) { return checked(100 * volume / volumes.ground()); };
    return {percent(volumes.water), percent(volumes.soil), percent(volumes.sediment),
            percent(volumes.suspended_sediment), percent(volumes.fish)};
}

TerrestrialModel terrestrial_model_of(const EcosystemParameters& site, const Affinities& affinity) {
    // With nothing under water the whole area is soil. The air above it is left out, so the volume
    // shares come to 25, 25 and 50 %.
    const double soil = Volumes{site, 0}.soil;
    const auto [air, water, solids] =
        distribute(site.ecosystem_load, soil,
                   {air_phase(soil / 4, affinity.air), watery_phase(soil / 4),
                    solid_phase(soil / 2, affinity.soil)});
    return {air, water, solids};
}

PondModel pond_model_of(const EcosystemParameters& site, const Affinities& affinity) {
    const Volumes pond{site, 100};
    auto [water, sediment, suspended_sediment, fish] =
        distribute(site.ecosystem_load, pond.water,
                   {watery_phase(pond.water), solid_phase(pond.sediment, affinity.sediment),
                    solid_phase(pond.suspended_sediment, affinity.sediment),
                    watery_phase(pond.fish, affinity.fish)});
    // The water is given as a part of water and bed; what floats in it, by its weight.
    water.volume_percent = checked(100 * pond.water / (pond.water + pond.sediment));
    suspended_sediment.volume_percent = site.suspended_sediment_ppm / 10'000;
    return {water, sediment, suspended_sediment, fish};
}

MiniEcosystems compute_mini_ecosystems(const EcosystemParameters& site,
                                       const Affinities& affinity) {
    return {terrestrial_model_of(site, affinity), pond_model_of(site, affinity)};
}

}  // namespace

EcosystemModel compute_ecosystem_model(const EcosystemParameters& parameters,
                                       const Chemical& chemical) {
    const Affinities affinity = affinities_of(chemical, parameters);
    const Volumes volumes{parameters, parameters.percent_under_water};
    return {landscape_of(volumes, affinity, parameters.ecosystem_load), ground_shares_of(volumes),
            compute_mini_ecosystems(parameters, affinity)};
}

}  // namespace vantorel::partitioning
