/*
 * Calculates from the mg/L of an analysis what can be derived from them: sums, balances, density,
 * carbonate equilibria, ratios and comparisons with measured values. The steps share one
 * DerivedValues and must run in the order of derive_values, since the later ones read the mmol/L,
 * meq/L, ionic strength and calculated TDS that the earlier ones leave there. Where an input is
 * missing, a step returns early, or the quotient that is not finite becomes 0 or no value.
 */
#include "evaluation/chemistry/derived_values.h"

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

using enum Constituent;

/// In cm, in the order of `major_ions`.
constexpr NumberedArray<Constituent, major_ions.size()> ion_size_table{
    {4e-8f, 3e-8f, 6e-8f, 8e-8f, 3e-8f, 4e-8f, 4e-8f, 5e-8f}};

struct DebyeHuckel {
    float a, b;
};

// At 25 °C, a is about 0.51 and b about 0.328e8. The factor 1e8 makes b fit ion sizes in cm.
DebyeHuckel debye_huckel_constants(float celsius) {
    return {.a = 0.48863f + 0.000748f * celsius + 3.85e-6f * square(celsius),
            .b = (0.32415f + 0.000165f * celsius + 2e-7f * square(celsius)) * 1e8f};
}

float charge_of(Constituent constituent) {
    return static_cast<float>(constituent_table[constituent].ion_charge);
}

/// Extended Debye-Hückel law; ionic strength in mol/L.
float log_activity_coefficient(Constituent ion, DebyeHuckel water, float ionic_strength) {
    const float root = std::sqrt(ionic_strength);
    // An ion of charge 2 and size 6e-8 in water of 0.01 mol/L at 25 °C gives -0.51 * 0.1 / 1.197 *
    // 4, about -0.17, and so a coefficient near 0.68. Without a charge the logarithm is 0 and the
    // coefficient 1.
    return -water.a * root / (1 + water.b * ion_size_table[ion] * root) * square(charge_of(ion));
}

/// CaCO3 = Ca++ + CO3--, after Plummer and Busenberg (1982).
float log_k_calcite(float kelvin) {
    // The temperature must be in kelvin; 298.15 gives about -8.48.
    return -171.9065f - 0.077993f * kelvin + 2839.319f / kelvin + 71.595f * log_of(kelvin);
}

/// HCO3- = H+ + CO3--, after Plummer and Busenberg (1982).
float log_k2_carbonate(float kelvin) {
    // At 298.15 K this is about -10.33.
    return -(107.8871f + 0.03252849f * kelvin - 5151.79f / kelvin - 38.92561f * log_of(kelvin) +
             563713.9f / square(kelvin));
}

float tds_of(const Concentrations& concentration_mg_l) {
    float sum = 0;
    for (const float mg_l : concentration_mg_l) add_to(sum, mg_l);
    return sum;
}

// A `whole` of 0 gives 0, so callers need not test for it.
float percent_of(float part, float whole) {
    return formed(part * 100 / whole);
}

// Relative to the measured value, and positive when that is the larger; 0 if nothing was measured.
float percent_difference(float measured, float calculated) {
    return formed((measured - calculated) / measured * 100);
}

void derive_ion_sums(const Analysis& analysis, DerivedValues& values) {
    float signed_meq_sum = 0;
    float ionic_sum = 0;
    for (const Constituent constituent : constituent_order) {
        const float charge = charge_of(constituent);
        const float mmol =
            analysis.mg_l(constituent) / constituent_table[constituent].formula_weight;
        const float meq = std::abs(mmol * charge);
        values.concentration_mmol_l[constituent] = mmol;
        values.concentration_meq_l[constituent] = meq;
        // An uncharged constituent takes the anion branch, but its meq are 0 and change no sum.
        add_to(charge > 0 ? values.sum_of_cations : values.sum_of_anions, meq);
        add_to(values.total_meq, meq);
        add_to(signed_meq_sum, mmol * charge);
        add_to(ionic_sum, mmol * charge * charge / 1000);
    }
    // The signed sum is cations less anions: 10 and 9 meq/L give 1 * 100 / 19, or about 5.3
    // percent.
    values.charge_balance_percent = percent_of(signed_meq_sum, values.total_meq);
    // Half the sum of concentration times charge squared: 10 mmol/L each of two ions of charge 1
    // and -1 give 0.02 / 2 = 0.01 mol/L.
    values.ionic_strength = ionic_sum / 2;

    if (values.sum_of_cations == 0 || values.sum_of_anions == 0) return;
    for (const Constituent constituent : constituent_order) {
        const float sum = charge_of(constituent) > 0 ? values.sum_of_cations : values.sum_of_anions;
        values.percent_meq[constituent] = percent_of(values.meq_l(constituent), sum);
    }
}

void derive_bulk_values(const Analysis& analysis, DerivedValues& values) {
    // Drying drives off half of the bicarbonate as water and carbon dioxide.
    constexpr float volatile_part_of_hco3 = 0.5082f;
    values.calculated_tds = tds_of(analysis.concentration_mg_l);
    values.tds_180 = formed(values.calculated_tds - analysis.mg_l(HCO3) * volatile_part_of_hco3);
    values.calculated_density = density_of(analysis.concentration_mg_l);
    values.calculated_hardness =
        formed((values.mmol_l(Ca) + values.mmol_l(Mg)) * calcium_carbonate_weight);

    const float alkaline_earths = values.meq_l(Ca) + values.meq_l(Mg);
    // Without sodium, or without calcium and magnesium, neither the adsorption ratio nor the
    // conductivity estimate is set.
    if (values.meq_l(Na) == 0 || alkaline_earths == 0) return;
    // 10 meq/L of Na with 8 of Ca and Mg together give 10 / sqrt(4) = 5.
    values.sodium_adsorption_ratio = formed(values.meq_l(Na) / std::sqrt(alkaline_earths / 2));
    values.estimated_conductivity = formed(values.sum_of_cations * 100);
}

void derive_carbonate_equilibria(const Analysis& analysis, DerivedValues& values) {
    const float celsius = analysis.property(Property::temperature);
    const float ph = analysis.property(Property::ph);
    // A pH of 0 was not measured, and without ions there is no ionic strength; the activity
    // coefficients are then not set either.
    if (values.ionic_strength == 0 || ph == 0) return;

    const DebyeHuckel water = debye_huckel_constants(celsius);
    Concentrations log_gamma;
    for (const Constituent ion : major_ions) {
        log_gamma[ion] = log_activity_coefficient(ion, water, values.ionic_strength);
        values.activity_coefficient[ion] = formed(ten_to(log_gamma[ion]));
    }
    if (analysis.mg_l(HCO3) == 0 || analysis.mg_l(Ca) == 0) return;

    const float kelvin = celsius + 273.15f;
    const float log_k2 = log_k2_carbonate(kelvin);
    const float log_ca = log_of(analysis.mg_l(Ca) / 40080);
    const float log_hco3 = log_of(analysis.mg_l(HCO3) / 61017.4f);

    // The second dissociation solved for carbonate, in logarithms. With all coefficients 1, 0.002
    // mol/L of bicarbonate at pH 8.33 and a log K2 of -10.33 give -2.70 - 10.33 + 8.33 = -4.70, or
    // 0.00002 mol/L.
    const float co3_mol_l = ten_to(log_hco3 + log_gamma[HCO3] + log_k2 + ph - log_gamma[CO3]);
    const float alkalinity_meq_l = values.mmol_l(HCO3) + 2 * values.mmol_l(CO3);
    values.calculated_co3 = formed(co3_mol_l * 60009.4f);
    // Bicarbonate is what carbonate leaves of the alkalinity. The 2000 turns mol/L into meq/L for
    // an ion of charge 2: 2 meq/L less 0.04 leave 1.96, about 119.6 mg/L.
    values.calculated_hco3 = formed((alkalinity_meq_l - 2000 * co3_mol_l) * 61.0174f);

    // The pH at which this calcium and bicarbonate would be in equilibrium with calcite. With
    // coefficients 1, 0.001 mol/L of Ca and 0.002 of HCO3 at 25 °C it is 10.33 - 8.48 + 3 + 2.70 =
    // 7.55, so water of pH 8 has an index of 0.45, above saturation.
    const float saturation_ph =
        -log_k2 + log_k_calcite(kelvin) - log_gamma[Ca] - log_gamma[HCO3] - log_ca - log_hco3;
    values.langelier_index = if_formed(ph - saturation_ph);
}

void derive_ion_ratios(DerivedValues& values) {
    const Concentrations& mmol = values.concentration_mmol_l;
    const Concentrations& meq = values.concentration_meq_l;
    values.na_cl_mmol = mmol[Na] + mmol[Cl];
    values.ca_so4_mmol = mmol[Ca] + mmol[SO4];
    values.ca_mg_mmol = mmol[Ca] + mmol[Mg];
    values.na_k_minus_cl = meq[Na] + meq[K] - meq[Cl];
    values.na_na_cl_ratio = formed(meq[Na] / (meq[Na] + meq[Cl]));
    values.ca_ca_so4_ratio = formed(meq[Ca] / (meq[Ca] + meq[SO4]));
    values.na_percent = percent_of(mmol[Na], values.na_cl_mmol);
    values.ca_percent = percent_of(mmol[Ca], values.ca_so4_mmol);
    values.k_percent = percent_of(mmol[K], mmol[Na] + mmol[K]);
    values.mg_percent = percent_of(mmol[Mg], values.ca_mg_mmol);
    // The difference can be 0 or negative: 0 gives a ratio of 0, while a negative one gives a
    // negative ratio.
    values.silica_na_k_cl_ratio = formed(mmol[SiO2] / values.na_k_minus_cl);
    values.silica_hco3_ratio = formed(mmol[SiO2] / meq[HCO3]);
}

void compare_with_measurements(const Analysis& analysis, DerivedValues& values) {
    const float tds = analysis.property(Property::tds);
    const float conductivity = analysis.property(Property::conductivity);
    const float hardness = analysis.property(Property::hardness);
    if (hardness > 0) {
        values.hardness_difference_percent =
            percent_difference(hardness, values.calculated_hardness);
    }
    values.tds_difference_percent = percent_difference(tds, values.calculated_tds);
    values.tds180_difference_percent = percent_difference(tds, values.tds_180);
    // These ratios have no tests of their own: a divisor of 0 makes the quotient infinite or
    // undefined, and `formed` turns it into 0.
    values.conductivity_cation_ratio = formed(conductivity / values.sum_of_cations);
    values.tds_conductivity_ratio = formed(tds / conductivity);
    values.calc_tds_conductivity_ratio = formed(values.calculated_tds / conductivity);
}

}  // namespace

std::optional<float> DerivedValues::log_activity(Constituent ion) const {
    // The division by 1000 takes mmol/L to mol/L. An ion that is absent, or has a coefficient of
    // 0, has no logarithm and so no activity.
    return if_formed(log_of(mmol_l(ion) * activity_coefficient[ion] / 1000));
}

DerivedValues derive_values(const Analysis& analysis) {
    DerivedValues values;
    derive_ion_sums(analysis, values);
    derive_bulk_values(analysis, values);
    derive_carbonate_equilibria(analysis, values);
    derive_ion_ratios(values);
    compare_with_measurements(analysis, values);
    return values;
}

float density_of(const Concentrations& concentration_mg_l) {
    float volume_sum = 0;
    for (const Constituent constituent : constituent_order) {
        const ConstituentFacts& facts = constituent_table[constituent];
        const float mmol = concentration_mg_l[constituent] / facts.formula_weight;
        add_to(volume_sum, mmol * facts.partial_molal_volume / 1000);
    }
    // In a litre, 1000 g of water lose the volume the ions take up, in cm3, and gain their mass in
    // grams. A volume of 1.66 and 5844 mg/L give (1000 - 1.66 + 5.844) / 1000, about 1.0042; no
    // constituents at all give 1.
    return (1000 - volume_sum + tds_of(concentration_mg_l) / 1000) / 1000;
}

bool carbonate_deviates(float measured_co3, float calculated_co3) {
    if (calculated_co3 < 1) return false;
    // Small amounts are allowed more. The deviation is taken against the sum of both: 4 calculated
    // and 1 measured give 60 percent, over the 50 allowed, and 8 against 7 give 6.7, within the
    // 10. A measured 0 gives 100 percent and so deviates.
    const float allowed_deviation = calculated_co3 < 5 ? 50 : 10;
    const float deviation =
        percent_of(calculated_co3 - measured_co3, calculated_co3 + measured_co3);
    return std::abs(deviation) > allowed_deviation;
}

}  // namespace vantorel::evaluation
