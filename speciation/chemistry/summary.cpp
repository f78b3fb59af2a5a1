/*
 * Condenses a solved water into its bulk figures: dissolved solids, conductivity, charge balance,
 * gas pressures and carbon dioxide totals. Control enters at summarise, which calls the helpers
 * and gathers their results in a Summary. The helpers keep no state and change nothing, so the
 * molalities, activities and ionic strength of the solution must be final before the call.
 */
#include "speciation/chemistry/summary.h"

#include <cmath>

#include "speciation/chemistry/balance.h"
#include "speciation/chemistry/iteration.h"

namespace vantorel::speciation {
namespace {

struct Conductor {
    Species ion;
    float limiting_conductance;  ///< S cm²/eq
    float slope;
    float equivalents_per_ppm;
};

constexpr Conductor conductors[] = {
    {Ca, 59.5f, 115.1f, 4.99e-05f},    {Mg, 53.0f, 109.2f, 8.226e-05f},
    {Na, 50.1f, 41.8f, 4.35e-05f},     {K, 73.5f, 47.1f, 2.557e-05f},
    {Cl, 76.35f, 47.8f, 2.821e-05f},   {SO4, 80.0f, 133.9f, 2.082e-05f},
    {HCO3, 44.5f, 40.5f, 1.639e-05f},  {NO3, 71.46f, 46.7f, 1.613e-05f},
    {H, 349.8f, 110.42f, 0.00099209f}, {OH, 198.3f, 75.73f, 5.88e-05f},
};

constexpr Reaction oxygen_from_water = 93;
constexpr Reaction methane_from_bicarbonate = 94;

// Sums the equivalent conductances, each lowered from its limit as the ionic strength rises. At an
// ionic strength of 0.01 the root is 0.1, so Ca drops from 59.5 to 59.5 - 115.1 * 0.1 / 1.1 =
// 49.04, and 40 ppm of it adds 1000 * 40 * 4.99e-05 * 49.04, about 98 µS/cm.
double conductivity(const Sample& sample, const ThermodynamicData& data, const Solution& solution,
                    double tds_ppm) {
    const double root = std::sqrt(solution.ionic_strength);
    double sum = 0;
    for (const auto [ion, limiting_conductance, slope, equivalents_per_ppm] : conductors) {
        // H and OH come from the solved molalities; the other ions count with their analysed ppm,
        // whatever part of them is bound in complexes.
        const double ppm = ion == H || ion == OH ? ppm_from_molality(solution.molality[ion],
                                                                     data.species_gfw[ion], tds_ppm)
                                                 : sample.input_concentration[ion];
        sum += ppm * equivalents_per_ppm * (limiting_conductance - slope * root / (1 + root));
    }
    // Equivalents per litre times S cm²/eq gives mS/cm, hence the 1000 for µS/cm; a kilogram is
    // taken as a litre.
    return 1000 * sum;
}

ChargeBalance charge_balance(const ThermodynamicData& data, const Solution& solution) {
    ChargeBalance balance;
    for (const Species species : all_species) {
        if (solution.molality[species] == 0 || !is_solute(species)) continue;
        balance.add(solution.molality[species], data.species_charge[species]);
    }
    return balance;
}

double oxygen_pressure(const EquilibriumConstants& constants, const Solution& solution) {
    const auto pe = solution.plausible_pe();
    if (!pe) return 0;
    // The reaction frees a quarter of an O2 per electron, so its logarithm is multiplied by 4: a
    // pe higher by 0.1 raises the pressure by 10^0.4, about 2.5 times.
    return power_of_ten(4 * (std::log10(constants.k_t[oxygen_from_water]) +
                             solution.log_water_activity / 2 + solution.ph + *pe));
}

double methane_pressure(const EquilibriumConstants& constants, const Solution& solution) {
    const auto pe = solution.plausible_pe();
    const auto bicarbonate = solution.log_activity(HCO3);
    if (!pe || !bicarbonate) return 0;
    // The factors are the stoichiometry of HCO3 + 9 H + 8 e = CH4 + 3 H2O, solved for the gas. The
    // constants are held as K, not log K, hence the log10.
    return power_of_ten(std::log10(constants.k_t[methane_from_bicarbonate]) - 8.0 * *pe -
                        9.0 * solution.ph - 3 * solution.log_water_activity + *bicarbonate);
}

/// Henry's law, with the salting out of the gas.
double carbon_dioxide_pressure(const Sample& sample, const Solution& solution) {
    const auto carbonic_acid = solution.log_activity(H2CO3);
    if (!carbonic_acid) return 0;
    const double t = sample.solvent.temperature_k;
    const double celsius = sample.conditions.temp;
    const double salting = 0.119f - 0.000833f * celsius + 6.66e-06f * celsius * celsius;
    // At 25 °C the temperature terms come to 1.466, so a log activity of -5 in very dilute water
    // gives 10^-3.53 atm. The kelvin and Celsius values come from different members of the sample
    // and must describe the same temperature.
    return power_of_ten(*carbonic_acid + 14.0184f - 0.015264f * t - 2385.73f / t +
                        salting * solution.ionic_strength);
}

}  // namespace

Summary summarise(const Sample& sample, const ThermodynamicData& data,
                  const EquilibriumConstants& constants, const Solution& solution) {
    const double tds_ppm = dissolved_ppm(sample.analytical_molality, data);
    // Designated initialisers must keep the order in which Summary declares its members.
    return {
        .tds_ppm = tds_ppm,
        .calculated_tds_ppm = dissolved_ppm(solution.molality, data),
        .calculated_conductivity = conductivity(sample, data, solution, tds_ppm),
        .calculated_balance = charge_balance(data, solution),
        .po2 = oxygen_pressure(constants, solution),
        .pco2 = carbon_dioxide_pressure(sample, solution),
        .pch4 = methane_pressure(constants, solution),
        .total_co2 = balance_of(CO3).sum(solution),
        .uncombined_co2 = 2 * solution.molality[CO3] + solution.molality[HCO3],
        .noncarbonate_alkalinity = noncarbonate_alkalinity(solution),
    };
}

}  // namespace vantorel::speciation
