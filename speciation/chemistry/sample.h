// A sample made ready for the iteration: its units converted and its totals taken.
#pragma once

#include <stdexcept>

#include "speciation/chemistry/activity.h"
#include "speciation/chemistry/input_record.h"
#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {

/// Says why one sample has no result; the run goes on with the next.
class UncomputableSample : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// In eq/kg.
struct ChargeBalance {
    double cation_sum = 0;
    double anion_sum = 0;

    void add(double molality, int charge);
    double percent_difference() const;
    bool is_poor() const;
};

struct Sample {
    SampleConditions conditions;
    Solvent solvent;
    PerSpecies<double> input_concentration{};  ///< ppm
    PerSpecies<double> analytical_molality{};
    PerSpecies<bool> negative_input_flag{};  ///< such a value counts as 0
    ChargeBalance input_balance;
    float total_ionic_strength = 0;

    // Given, while the data base holds no more than a placeholder for their weight.
    bool fulvic_gfw_missing = false;
    bool humic_gfw_missing = false;

    /// The analytical molalities and that of H+.
    PerSpecies<double> molality_before_speciation() const;

    /// The alkalinity in eq/kg or, where the sample says so, the total carbon in mol/kg.
    double carbon_input() const;

    bool has_both_iron_states() const {
        return input_concentration[Ferrous] > 0 && input_concentration[Ferric] > 0;
    }
};

/// Throws `UncomputableSample`.
Sample prepare_sample(const SpeciationInputRecord& record, ConcentrationUnit unit,
                      const ThermodynamicData& data);

/// The total of solutes at these molalities.
double dissolved_ppm(const PerSpecies<double>& molality, const ThermodynamicData& data);

/// Of a solute in a water that holds `tds_ppm` in all.
constexpr double ppm_from_molality(double molality, double gfw, double tds_ppm) {
    return (1 - tds_ppm / 1e6) * molality * gfw * 1000;
}

}  // namespace vantorel::speciation
