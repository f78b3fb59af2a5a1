/*
 * Works out the activity coefficients of the species from the molalities of a solution. The
 * solvent's constants depend on temperature alone and come first; then the molalities give the
 * ionic strength and the activity of water. The Davies law is applied to all species, after which
 * better laws overwrite the values of those that have one. The results hold for the molalities at
 * the time of the call, so they must be computed again when these change.
 */
#include "speciation/chemistry/activity.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace vantorel::speciation {
namespace {

/// An ion whose Debye-Hückel law has been fitted to strong solutions with a linear term.
struct FittedIon {
    Species species;
    int charge;
    float ion_size;
    // Multiplied by the ionic strength and added to the logarithm; a negative slope, as for SO4,
    // lowers the coefficient further.
    float slope;
};

constexpr FittedIon fitted_ions[] = {
    {Ca, 2, 5.0f, 0.165f},  {Mg, 2, 5.5f, 0.2f},     {Na, 1, 4.0f, 0.075f},  {K, 1, 3.5f, 0.015f},
    {Cl, -1, 3.5f, 0.015f}, {SO4, -2, 5.0f, -0.04f}, {Sr, 2, 5.26f, 0.121f},
};

/// These follow the extended Debye-Hückel law if the data base gives their size.
constexpr Species sized_ions[] = {
    HCO3, CO3, H,  SrHCO3, SrOH,           CuPolysulfide1, CuPolysulfide2,  S2,
    S3,   S4,  S5, S6,     AgPolysulfide1, AgPolysulfide2, AgHSPolysulfide,
};

/// In g/cm³.
double density_of_water(float celsius) {
    // The distance below the critical point. At zero the formula leaves 1 / 3.1975, about 0.31
    // g/cm³; above the critical temperature the fractional power of a negative number gives NaN.
    const double t = critical_temperature - celsius;
    const double c = std::pow(t, 0.333333f);
    return (1 + 0.1342489f * c - 0.0039462629f * t) /
           (3.1975f - 0.31515479f * c - 0.001203374f * t + 7.4890799e-13f * t * t * t * t);
}

// Takes kelvins, unlike the density. Two fits meet at 100 °C, and the value at 25 °C is about 78.
double dielectric_constant_of_water(double t) {
    if (t < kelvin(100)) {
        return 2727.5859f + 0.62241071f * t - 466.9151f * std::log(t) - 52000.871f / t;
    }
    return 5321 / t + 233.76f - 0.9297f * t + 0.001417f * t * t - 8.292e-07f * t * t * t;
}

/// The laws that give a logarithmic activity coefficient, at one ionic strength.
class CoefficientLaws {
public:
    CoefficientLaws(const Solvent& solvent, float ionic_strength)
        : a_{solvent.debye_huckel_a},
          b_{solvent.debye_huckel_b},
          t_{solvent.temperature_k},
          strength_{ionic_strength},
          root_{std::sqrt(ionic_strength)} {}

    /// An uncharged species is salted out instead.
    double davies(int charge) const {
        // The logarithm grows with the ionic strength, so the coefficient exceeds 1: at a strength
        // of 0.5 it is 10^0.05, about 1.12.
        if (charge == 0) return 0.1f * strength_;
        // The charge is squared, so its sign does not matter. With a = 0.5, charge 2 and strength
        // 0.25 the bracket is 0.5 / 1.5 - 0.075 = 0.258, the logarithm -0.517 and the coefficient
        // about 0.30.
        return -a_ * charge * charge * (root_ / (1 + root_) - 0.3f * strength_);
    }

    double debye_huckel(int charge, double ion_size) const {
        return -a_ * charge * charge * root_ / (1 + ion_size * b_ * root_);
    }

    double fitted(const FittedIon& ion) const {
        return debye_huckel(ion.charge, ion.ion_size) + ion.slope * strength_;
    }

    // A polynomial in the ionic strength without a constant term, so the coefficient becomes 1 in
    // pure water. Its factors vary with the temperature in kelvins.
    double carbonic_acid() const {
        return (28.81f / t_ + 0.0003641f * t_ - 0.2108f) * strength_ * strength_ +
               (170.01f / t_ + 0.0013935f * t_ - 0.8798f) * strength_;
    }

    double strontium_carbonate() const { return -0.5 * strength_; }

private:
    double a_;
    double b_;
    double t_;
    double strength_;
    double root_;
};

void sum_up_solutes(const ThermodynamicData& data, Solution& solution) {
    double total_molality = 0;
    double twice_the_strength = 0;
    for (const Species species : all_species) {
        const double molality = solution.molality[species];
        // Species that are not solutes must count neither towards the strength nor towards the
        // water activity.
        if (molality == 0 || !is_solute(species)) continue;
        const int charge = data.species_charge[species];
        total_molality += molality;
        twice_the_strength += molality * charge * charge;
    }
    // For 0.1 molal Ca and 0.2 molal Cl the sum is 0.1 * 4 + 0.2 * 1 = 0.6, which gives a strength
    // of 0.3. The total of 0.3 molal lowers the water activity to 0.9949.
    solution.ionic_strength = static_cast<float>(twice_the_strength / 2);
    solution.water_activity = static_cast<float>(1 - 0.017f * total_molality);
    // Above roughly 58.8 molal in total the linear formula falls below zero, where there is no
    // logarithm; 0 takes its place.
    solution.log_water_activity =
        solution.water_activity > 0 ? std::log10(double{solution.water_activity}) : 0;
}

/// Hundreds of species share a handful of charges, whose values are worked out once.
void apply_davies_law(const CoefficientLaws& laws, const PerSpecies<int>& species_charge,
                      PerSpecies<double>& activity_coefficient) {
    // Indexed by the size of the charge, 0 to 4. A larger charge is worked out for its species
    // directly, so the table does not limit the data.
    std::array<double, 5> by_charge{};
    for (std::size_t charge = 0; charge < by_charge.size(); ++charge) {
        by_charge[charge] = power_of_ten(laws.davies(static_cast<int>(charge)));
    }
    for (const Species species : all_species) {
        const int charge = std::abs(species_charge[species]);
        activity_coefficient[species] =
            charge < std::ssize(by_charge) ? by_charge[charge] : power_of_ten(laws.davies(charge));
    }
}

}  // namespace

Solvent solvent_at(float celsius) {
    const float temperature_k = kelvin(celsius);
    const double root_of_density = std::sqrt(density_of_water(celsius));
    // Both constants need the product of dielectric constant and temperature. At 25 °C they come
    // to about 0.51 for a and 0.33 for b.
    const double eps_t = dielectric_constant_of_water(temperature_k) * temperature_k;
    return {
        .temperature_k = temperature_k,
        .debye_huckel_a = static_cast<float>(1824600 * root_of_density / std::pow(eps_t, 1.5)),
        .debye_huckel_b = static_cast<float>(50.29f * root_of_density / std::sqrt(eps_t)),
    };
}

void compute_activity_coefficients(const ThermodynamicData& data, const Solvent& solvent,
                                   Solution& solution) {
    // Must run first, because the laws take the ionic strength that it sets.
    sum_up_solutes(data, solution);
    const CoefficientLaws laws{solvent, solution.ionic_strength};
    PerSpecies<double>& gamma = solution.activity_coefficient;
    // Fills in every species, so the assignments below have to follow it or they would be lost.
    apply_davies_law(laws, data.species_charge, gamma);
    for (const FittedIon& ion : fitted_ions) gamma[ion.species] = power_of_ten(laws.fitted(ion));
    for (const Species ion : sized_ions) {
        // Without a positive size the ion keeps its Davies value.
        if (const double size = data.species_ion_size[ion]; size > 0) {
            gamma[ion] = power_of_ten(laws.debye_huckel(data.species_charge[ion], size));
        }
    }
    gamma[H2CO3] = power_of_ten(laws.carbonic_acid());
    gamma[SrCO3] = power_of_ten(laws.strontium_carbonate());
}

}  // namespace vantorel::speciation
