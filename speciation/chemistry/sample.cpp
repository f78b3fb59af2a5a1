/*
 * Brings an input record to the two scales that the later steps read, ppm and mol per kg of water,
 * and sums up its charges. prepare_sample sets the order: values are clamped and redox totals
 * settled first, then units are converted, and the charges come last because they need molalities.
 * A temperature out of range, or solutes that leave no water, end in an exception instead of a
 * Sample.
 */
#include "speciation/chemistry/sample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/network.h"

namespace vantorel::speciation {
namespace {

constexpr double placeholder_fulvic_gfw = 650;
constexpr double placeholder_humic_gfw = 2000;

/// Where one oxidation state is given, the other is the rest of the total, which is then dropped.
void settle_redox_partners(double& total, double& low_state, double& high_state) {
    // A total of 5 with a low state of 3 and no high state gives a high state of 2. A low state
    // above the total gives 0, not a negative rest. Where both states are given, they stand as
    // they are.
    if (total > 0) {
        if (high_state < negligible && low_state > 0) {
            high_state = std::max(0.0, total - low_state);
        } else if (high_state >= negligible && low_state < negligible) {
            low_state = std::max(0.0, total - high_state);
        }
    }
    // Once a state is known, keeping the total would count the same element twice. With neither
    // state given, the total stays for later.
    if (low_state > 0 || high_state > 0) total = 0;
}

void take_concentrations(const SpeciationInputRecord& record, Sample& sample) {
    PerSpecies<double>& input = sample.input_concentration;
    for (const auto [species, value] : record.concentrations) {
        // Clamping comes before the partners are settled, so that a negative entry cannot enlarge
        // the rest of a total.
        input[species] = std::max(value, 0.0);
        sample.negative_input_flag[species] = value < 0;
    }
    settle_redox_partners(input[FeTotal], input[Ferrous], input[Ferric]);
    settle_redox_partners(input[AsTotal], input[As3Total], input[As5Total]);
}

void convert_from_molality(const ThermodynamicData& data, Sample& sample) {
    sample.analytical_molality = sample.input_concentration;
    // The total must be known before any single species is converted, since ppm refers to the
    // whole solution and molality to its water alone.
    const double tds_ppm = dissolved_ppm(sample.analytical_molality, data);
    for (const Species species : all_species) {
        sample.input_concentration[species] = ppm_from_molality(sample.analytical_molality[species],
                                                                data.species_gfw[species], tds_ppm);
    }
}

void convert_from_mass(ConcentrationUnit unit, const ThermodynamicData& data, Sample& sample) {
    PerSpecies<double>& input = sample.input_concentration;
    for (const Species species : all_species) {
        if (input[species] == 0) continue;
        // Milliequivalents per litre become mg per litre: 2 meq/l of an ion with weight 40 and
        // charge 2 are 40 mg/l. A neutral species counts as charge 1, which avoids a division by
        // zero.
        if (unit == ConcentrationUnit::meq_l) {
            const int species_abs_charge = std::max(1, std::abs(data.species_charge[species]));
            input[species] *= data.species_gfw[species] / species_abs_charge;
        }
        // Every unit but ppm is per litre at this point, and the density turns it into a figure
        // per kg of solution.
        if (unit != ConcentrationUnit::ppm) input[species] /= sample.conditions.dens;
    }
    // Needs all species in ppm, hence the separate loop before it. Solutes of 10000 ppm leave a
    // water fraction of 0.99.
    const double water_fraction = 1 - std::accumulate(input.begin(), input.end(), 0.0) / 1e6;
    if (water_fraction <= 0) throw UncomputableSample{"its solutes come to a million ppm or more"};
    for (const Species species : all_species) {
        if (input[species] == 0) continue;
        sample.analytical_molality[species] =
            input[species] / water_fraction / (1000 * data.species_gfw[species]);
    }
}

void sum_up_charges(const ThermodynamicData& data, Sample& sample) {
    const PerSpecies<double> molality = sample.molality_before_speciation();
    double twice_the_strength = 0;
    for (const Species species : all_species) {
        if (molality[species] <= negligible) continue;
        const int charge = data.species_charge[species];
        sample.input_balance.add(molality[species], charge);
        // Each ion counts with the square of its charge: 0.01 mol/kg of Ca2+ with 0.02 of Cl- sum
        // to 0.06, a strength of 0.03.
        twice_the_strength += molality[species] * charge * charge;
    }
    sample.total_ionic_strength = static_cast<float>(twice_the_strength / 2);

    // When no OH is given, its share follows from the pH and the ionisation of water: pH 7 and a
    // log K of -14 give 1e-7.
    if (molality[OH] < negligible) {
        const double log_k =
            van_t_hoff(data.log_k_25[water_ionisation], data.delta_h[water_ionisation],
                       sample.solvent.temperature_k);
        sample.input_balance.anion_sum += power_of_ten(sample.conditions.ph + log_k);
    }
}

}  // namespace

void ChargeBalance::add(double molality, int charge) {
    (charge > 0 ? cation_sum : anion_sum) += molality * std::abs(charge);
}

double ChargeBalance::percent_difference() const {
    const double sum = cation_sum + anion_sum;
    // The difference is taken relative to the mean of both sums, hence 200 and not 100: 11 against
    // 9 gives 20. An excess of anions is negative.
    return sum == 0 ? 0 : 200 * (cation_sum - anion_sum) / sum;
}

bool ChargeBalance::is_poor() const {
    return std::abs(percent_difference()) > 30;
}

PerSpecies<double> Sample::molality_before_speciation() const {
    PerSpecies<double> molality = analytical_molality;
    molality[H] = power_of_ten(-conditions.ph);
    return molality;
}

double Sample::carbon_input() const {
    const PerSpecies<double>& m = analytical_molality;
    // As alkalinity, CO3 counts twice because it can take up two H+; as total carbon, each species
    // holds one atom.
    return conditions.coralk == Alkalinity::total_carbon ? m[H2CO3] + m[HCO3] + m[CO3]
                                                         : m[HCO3] + 2 * m[CO3];
}

double dissolved_ppm(const PerSpecies<double>& molality, const ThermodynamicData& data) {
    // For 0.1 mol/kg of a solute with weight 58.44 this is 5844 mg per kg of water, or about 5810
    // ppm of the solution.
    const double mg_per_kg_of_water =
        1000 * std::inner_product(molality.begin(), molality.end(), data.species_gfw.begin(), 0.0);
    return 1e6 * mg_per_kg_of_water / (mg_per_kg_of_water + 1e6);
}

Sample prepare_sample(const SpeciationInputRecord& record, ConcentrationUnit unit,
                      const ThermodynamicData& data) {
    const float celsius = record.conditions.temp;
    // Tested before solvent_at is asked for the properties of water at this temperature.
    if (kelvin(celsius) <= lowest_temperature_k || celsius > critical_temperature) {
        throw UncomputableSample{"its temperature is not between -76.16 and 374.11 C"};
    }
    Sample sample{.conditions = record.conditions, .solvent = solvent_at(celsius)};
    take_concentrations(record, sample);
    sample.fulvic_gfw_missing = sample.input_concentration[Fulvate] > 0 &&
                                data.species_gfw[Fulvate] == placeholder_fulvic_gfw;
    sample.humic_gfw_missing =
        sample.input_concentration[Humate] > 0 && data.species_gfw[Humate] == placeholder_humic_gfw;
    if (unit == ConcentrationUnit::molality) {
        convert_from_molality(data, sample);
    } else {
        convert_from_mass(unit, data, sample);
    }
    sum_up_charges(data, sample);
    return sample;
}

}  // namespace vantorel::speciation
