// The computation of a sample, apart from its files and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "speciation/chemistry/activity.h"
#include "speciation/chemistry/balance.h"
#include "speciation/chemistry/network.h"
#include "speciation/chemistry/redox.h"
#include "speciation/chemistry/sample_result.h"
#include "speciation/chemistry/summary.h"
#include "speciation/chemistry/uncertainty.h"
#include "speciation/files/data_files.h"
#include "tests/speciation/sample_block.h"
#include "tests/support/sandbox.h"

namespace vantorel::speciation {
namespace {

using enum ConcentrationUnit;

/// The well water, with these values added or replaced.
Analysis well_water_with(Analysis changes) {
    changes.insert(well_water.begin(), well_water.end());
    return changes;
}

class Chemistry : public testing::Test {
protected:
    SampleResult compute(const Analysis& analysis, const SampleConditions& conditions = {},
                         ConcentrationUnit unit = ppm) const {
        SpeciationInputRecord record{.conditions = conditions, .unit = unit};
        for (const auto& [species, value] : analysis)
            record.concentrations.push_back({species, value});
        return compute_sample(record, store);
    }

    test::Sandbox sandbox;
    SpeciationStore store{.data = load_thermo_tables()};
};

/// How many units of `component` a species holds, by its formula.
int units_in(Species species, Species component) {
    if (species == component) return 1;
    const auto complex = std::ranges::find(complexes(), species, &Complex::species);
    if (complex == complexes().end()) return 0;
    int units = 0;
    for (const auto [factor, power] : complex->factors)
        units += power * units_in(factor, component);
    return units;
}

double total_of(Species component, const Solution& solution) {
    double total = 0;
    for (const Species species : all_species) {
        total += units_in(species, component) * solution.molality[species];
    }
    return total;
}

void expect_mass_action(const Complex& complex, const SampleResult& result) {
    const Solution& solution = result.solution();
    const auto [inverse_h, water, electrons] = complex.medium;
    if (electrons != 0 && !solution.electron_activity) {
        EXPECT_EQ(solution.molality[complex.species], 0) << complex.species;
        return;
    }
    const double log_k = result.constants.log_k_t[complex.reaction];
    double expected = (complex.law == Law::dissociation ? -log_k : log_k) +
                      inverse_h * solution.ph + water * solution.log_water_activity -
                      electrons * solution.pe_used.value_or(0);
    for (const auto [factor, power] : complex.factors) {
        expected += power * solution.log_activity(factor).value();
    }
    if (complex.law == Law::logarithmic) {
        // Its ratio to the free ion, which is cut to 0 below 1e-70.
        const Species free_ion = complex.factors.begin()->species;
        const double ratio_exponent = expected - solution.log_activity(free_ion).value() -
                                      std::log10(solution.activity_coefficient[complex.species]);
        if (std::abs(ratio_exponent + 70) < 0.01) return;  // a pass behind, it may fall either way
        if (ratio_exponent < -70) {
            EXPECT_EQ(solution.molality[complex.species], 0) << complex.species;
            return;
        }
    }

    // The further atoms of a complex with several of one metal lag a pass behind.
    const double tolerance = 0.002 * complex.factors.begin()->power;
    EXPECT_NEAR(solution.log_activity(complex.species).value_or(0), expected, tolerance)
        << complex.species;
}

TEST_F(Chemistry, AWaterWithEverythingClosesItsBalancesAndObeysMassAction) {
    const Analysis everything = well_water_with({
        {CO3, 1},    {NH4, 0.5}, {BTotal, 0.3}, {PO4, 0.4},   {Al, 0.05},   {F, 0.8},
        {H2S, 0.5},  {Cs, 0.01}, {Li, 0.05},    {Sr, 0.5},    {Ba, 0.1},    {Rb, 0.01},
        {I, 0.05},   {Br, 0.3},  {Mn, 0.2},     {Cu, 0.01},   {Zn, 0.05},   {Cd, 0.002},
        {Pb, 0.005}, {NO2, 0.1}, {Ni, 0.02},    {Ag, 0.0001}, {Fulvate, 2}, {Humate, 1},
    });
    const struct {
        float eh;
        Analysis redox_elements;
    } cases[] = {
        {0.1f, {{FeTotal, 0.5}, {AsTotal, 0.02}}},
        {-0.1f, {{FeTotal, 0.5}, {AsTotal, 0.02}}},
        {9.9f, {{Ferrous, 0.4}, {Ferric, 0.1}, {As3Total, 0.01}, {As5Total, 0.01}}},
        {9.9f, {{Ferrous, 0.5}, {As3Total, 0.01}, {As5Total, 0.01}}},
    };
    for (auto [eh, analysis] : cases) {
        SCOPED_TRACE(analysis.size());
        analysis.insert(everything.begin(), everything.end());
        const auto result = compute(
            analysis, {.temp = 12, .ph = 7.4f, .ehm = eh, .coralk = Alkalinity::total_carbon});
        ASSERT_TRUE(result.iteration.converged());

        const auto expect_total = [&](std::vector<Species> components,
                                      std::vector<Species> inputs) {
            double found = 0;
            double given = 0;
            for (const Species component : components)
                found += total_of(component, result.solution());
            for (const Species input : inputs) given += result.sample.analytical_molality[input];
            EXPECT_NEAR(found / given, 1, convergence_tolerance) << components.front();
        };
        for (const Species ion :
             {Ca, Mg, Na, K,  Cl, SO4, NH4, PO4, Al, F,  NO3, Cs,      Li,     Sr,
              Ba, Rb, I,  Br, Mn, Cu,  Zn,  Cd,  Pb, Ni, Ag,  Fulvate, Humate, NO2}) {
            expect_total({ion}, {ion});
        }
        expect_total({CO3}, {HCO3, CO3});
        expect_total({HS}, {H2S});
        expect_total({H4SiO4}, {SiO2Total});
        expect_total({H3BO3}, {BTotal});
        expect_total({Ferrous, Ferric}, {FeTotal, Ferrous, Ferric});
        expect_total({H3AsO3, H3AsO4}, {AsTotal, As3Total, As5Total});

        const bool has_ferric = result.solution().molality[Ferric] > 0;
        for (const Complex& complex : complexes()) {
            if (has_ferric || !units_in(complex.species, Ferric))
                expect_mass_action(complex, result);
        }
        if (analysis.contains(FeTotal)) {
            expect_mass_action(iron_oxidation, result);
            expect_mass_action(arsenic_oxidation, result);
        }
    }
}

TEST_F(Chemistry, SeaWaterIsSupersaturatedWithCalciteButNotWithGypsum) {
    const auto sea = compute({{Ca, 412},
                              {Mg, 1284},
                              {Na, 10784},
                              {K, 399},
                              {Cl, 19353},
                              {SO4, 2712},
                              {HCO3, 142},
                              {Br, 67},
                              {Sr, 8},
                              {BTotal, 4.5},
                              {F, 1.3}},
                             {.ph = 8.2f});
    const auto index = [&](Reaction phase) {
        return sea.log_ap[phase].value() - sea.constants.log_k_t[phase];
    };
    EXPECT_NEAR(sea.solution().ionic_strength, 0.67, 0.03);
    EXPECT_NEAR(index(12), 0.75, 0.15);
    EXPECT_NEAR(index(18), -0.7, 0.2);
}

TEST_F(Chemistry, ConstantsFollowTheTemperature) {
    store.data.log_k_25[30] = 2;
    store.data.delta_h[30] = 10;
    store.data.log_k_25[32] = -80;
    const auto at_25 = correct_log_k(store.data, kelvin(25), 7);
    EXPECT_EQ(at_25.log_k_t[30], 2);
    EXPECT_EQ(at_25.k_t[32], 1);
    EXPECT_NEAR(at_25.k_t[water_ionisation], 1.0027e-14, 1e-18);
    EXPECT_NEAR(at_25.log_k_t[12], -8.48, 0.005);   // calcite
    EXPECT_NEAR(at_25.log_k_t[25], -9.24, 0.005);   // boric acid
    EXPECT_NEAR(at_25.log_k_t[62], -10.95, 0.005);  // fluorite
    EXPECT_NEAR(at_25.log_k_t[157], 6.06, 0.0001);  // 1.68 pH - 5.7
    EXPECT_NEAR(correct_log_k(store.data, kelvin(50), 7).log_k_t[30], 2.567, 0.001);

    EXPECT_NEAR(solvent_at(25).debye_huckel_a, 0.51, 0.002);
    EXPECT_NEAR(solvent_at(25).debye_huckel_b, 0.329, 0.002);
    // Above the boiling point the dielectric constant takes its second law: 43.83 at 150 degrees
    // C (423.16 K), where the first would give 44.29. With a density of 0.91693, by hand,
    // A = 0.69180 and B = 0.35362; the first law would make A 0.68091.
    EXPECT_NEAR(solvent_at(150).debye_huckel_a, 0.69180, 0.0005);
    EXPECT_NEAR(solvent_at(150).debye_huckel_b, 0.35362, 0.0005);
}

TEST_F(Chemistry, ActivityCoefficientsFollowTheirFittedLaws) {
    // Half a mole of sodium chloride: I = 0.5, r = 0.7071068. With A = 0.5 and B = 0.33 the major
    // ions follow log γ = -A z² r / (1 + a B r) + b I, with sizes a and slopes b: Ca 5.0 and 0.165,
    // Mg 5.5 and 0.2, Na 4.0 and 0.075, K and Cl 3.5 and 0.015, SO4 5.0 and -0.04, Sr 5.26 and
    // 0.121. Dissolved CO2 is salted out by (28.81 / T + 0.0003641 T - 0.2108) I² + (170.01 / T +
    // 0.0013935 T - 0.8798) I at T = 298.16 K, the strontium carbonate pair by -0.5 I. The water's
    // activity is 1 - 0.017 × 1 mol.
    Solution solution;
    solution.molality[Na] = 0.5;
    solution.molality[Cl] = 0.5;
    compute_activity_coefficients(
        store.data, {.temperature_k = 298.16f, .debye_huckel_a = 0.5f, .debye_huckel_b = 0.33f},
        solution);
    EXPECT_FLOAT_EQ(solution.ionic_strength, 0.5f);
    EXPECT_NEAR(solution.water_activity, 0.983, 1e-6);
    const struct {
        Species species;
        double log_gamma;
    } cases[] = {
        {Ca, -0.570196},  {Mg, -0.519346}, {Na, -0.145368},   {K, -0.187112}, {Cl, -0.187112},
        {SO4, -0.672696}, {Sr, -0.574418}, {H2CO3, 0.051538}, {SrCO3, -0.25},
    };
    for (const auto [species, log_gamma] : cases)
        EXPECT_NEAR(std::log10(solution.activity_coefficient[species]), log_gamma, 2e-6) << species;
}

TEST_F(Chemistry, EachIonConductsByItsOwnConstants) {
    // 1000 × ppm × equivalents per ppm × (limiting conductance - slope × r / (1 + r)), at I = 0.25
    // where r / (1 + r) = 1/3; H+ and OH- come from their molality of 0.001, as 1 and 17 ppm.
    store.data.species_gfw[H] = 1;
    store.data.species_gfw[OH] = 17;
    const struct {
        Species ion;
        double ppm;
        double conductivity;
    } cases[] = {
        {Ca, 100, 105.46},    // 100 × 4.99E-05 × (59.5 - 115.1 / 3)
        {Mg, 100, 136.55},    // 100 × 8.226E-05 × (53.0 - 109.2 / 3)
        {Na, 100, 157.33},    // 100 × 4.35E-05 × (50.1 - 41.8 / 3)
        {K, 100, 147.79},     // 100 × 2.557E-05 × (73.5 - 47.1 / 3)
        {Cl, 100, 170.44},    // 100 × 2.821E-05 × (76.35 - 47.8 / 3)
        {SO4, 100, 73.633},   // 100 × 2.082E-05 × (80.0 - 133.9 / 3)
        {HCO3, 100, 50.809},  // 100 × 1.639E-05 × (44.5 - 40.5 / 3)
        {NO3, 100, 90.156},   // 100 × 1.613E-05 × (71.46 - 46.7 / 3)
        {H, 0, 310.52},       // 1 × 0.00099209 × (349.8 - 110.42 / 3)
        {OH, 0, 172.99},      // 17 × 5.88E-05 × (198.3 - 75.73 / 3)
    };
    for (const auto [ion, ppm, conductivity] : cases) {
        Sample sample;
        sample.input_concentration[ion] = ppm;
        Solution solution{.ionic_strength = 0.25f};
        if (ion == H || ion == OH) solution.molality[ion] = 0.001;
        const Summary summary = summarise(sample, store.data, {}, solution);
        EXPECT_NEAR(summary.calculated_conductivity / conductivity, 1, 5e-5) << ion;
    }
}

TEST_F(Chemistry, GasPressuresComeFromTheActivitiesAndTheSalting) {
    // At 25 °C and I = 0.5, with an activity of 0.001 for both H2CO3 and HCO3-:
    // log pCO2 = -3 + 14.0184 - 0.015264 × 298.16 - 2385.73 / 298.16
    //          + (0.119 - 0.000833 × 25 + 6.66E-06 × 25²) × 0.5 = -1.483055;
    // log pCH4 = log K(94) - 8 pE - 9 pH - 3 log aH2O + log aHCO3 = 27 + 24 - 63 + 0.03 - 3.
    Sample sample;
    sample.solvent.temperature_k = 298.16f;
    Solution solution{.ph = 7, .ionic_strength = 0.5f, .log_water_activity = -0.01, .pe_used = -3};
    solution.activity[H2CO3] = 0.001;
    solution.activity[HCO3] = 0.001;
    EquilibriumConstants constants{};
    constants.k_t[94] = 1e27;
    const Summary summary = summarise(sample, store.data, constants, solution);
    EXPECT_NEAR(std::log10(summary.pco2), -1.483055, 5e-6);
    EXPECT_NEAR(std::log10(summary.pch4), -14.97, 1e-5);
}

TEST_F(Chemistry, EveryUnitDescribesTheSameBrine) {
    store.data.species_gfw[Ca] = 40;
    store.data.species_gfw[Cl] = 35;
    const double per_kg = 1 / 1.11;  // a kilogram of water holds 110 g of salt
    const std::pair<ConcentrationUnit, Analysis> cases[] = {
        {molality, {{Ca, 1}, {Cl, 2}}},
        {ppm, {{Ca, 40'000 * per_kg}, {Cl, 70'000 * per_kg}}},
        {mg_l, {{Ca, 45'000 * per_kg}, {Cl, 78'750 * per_kg}}},
        {meq_l, {{Ca, 2250 * per_kg}, {Cl, 2250 * per_kg}}},
    };
    for (const auto& [unit, analysis] : cases) {
        const Sample sample = compute(analysis, {.dens = 1.125f}, unit).sample;
        EXPECT_NEAR(sample.analytical_molality[Ca], 1, 1e-9);
        EXPECT_NEAR(sample.input_concentration[Cl], 70'000 * per_kg, 1e-6);
        EXPECT_NEAR(sample.total_ionic_strength, 3, 1e-6);
    }
}

TEST_F(Chemistry, TheTotalOfIronOrArsenicMakesUpAMissingState) {
    const struct {
        Analysis given;
        double total, ferrous, ferric;
    } cases[] = {
        {{{FeTotal, 1}}, 1, 0, 0},
        {{{FeTotal, 1}, {Ferrous, 0.25}}, 0, 0.25, 0.75},
        {{{FeTotal, 1}, {Ferric, 0.25}}, 0, 0.75, 0.25},
        {{{FeTotal, 1}, {Ferric, 2}}, 0, 0, 2},
        {{{FeTotal, 9}, {Ferrous, 1}, {Ferric, 2}}, 0, 1, 2},
    };
    for (const auto& [given, total, ferrous, ferric] : cases) {
        const auto input = compute(given).sample.input_concentration;
        EXPECT_EQ(std::tuple(input[FeTotal], input[Ferrous], input[Ferric]),
                  std::tuple(total, ferrous, ferric));
    }
    // Arsenic's two states likewise.
    const auto arsenic = compute({{AsTotal, 0.02}, {As3Total, 0.005}}).sample.input_concentration;
    EXPECT_EQ(std::tuple(arsenic[AsTotal], arsenic[As3Total], arsenic[As5Total]),
              std::tuple(0.0, 0.005, 0.015));
}

TEST_F(Chemistry, TheAlkalinityOptionSaysWhatTheCarbonateInputCounts) {
    const auto water = [&](Alkalinity coralk, double boron) {
        return compute({{K, 4e-3}, {HCO3, 1e-3}, {CO3, 1e-3}, {BTotal, boron}},
                       {.ph = 10, .coralk = coralk}, molality)
            .summary;
    };
    const Summary titrated = water(Alkalinity::total, 1e-3);
    EXPECT_NEAR(titrated.noncarbonate_alkalinity, 1e-3, 5e-5);
    EXPECT_NEAR(titrated.uncombined_co2 + titrated.noncarbonate_alkalinity, 3e-3, 3e-6);
    EXPECT_NEAR(water(Alkalinity::carbonate, 1e-3).uncombined_co2, 3e-3, 3e-6);
    EXPECT_NEAR(water(Alkalinity::total_carbon, 1e-3).total_co2, 2e-3, 2e-6);
    EXPECT_EQ(water(Alkalinity::total, 1e-2).total_co2, 0);
}

// Carbonate starts at its split among H2CO3, HCO3- and CO3-- alone, so that all the first pass
// finds missing is what calcium binds. By hand, with Davies' coefficients at I = 0.003 (0.942 and
// 0.787): m(HCO3) = 1.636e-3 and m(Ca) = 0.983e-3 give m(CaHCO3+) = 10^1.106 · 7.74e-4 · 1.541e-3
// / 0.942 = 1.62e-5, and with a(CO3) = 7.2e-7, m(CaCO3) = 10^3.224 · 7.74e-4 · 7.2e-7 = 9.4e-7.
TEST_F(Chemistry, TheFirstPassMissesOnlyTheCarbonateThatTheMetalsBind) {
    const auto result = compute({{Ca, 1e-3}, {HCO3, 2e-3}},
                                {.ph = 7, .coralk = Alkalinity::total_carbon}, molality);
    const Solution& solution = result.solution();
    const double bound = solution.molality[CaHCO3] + solution.molality[CaCO3];
    EXPECT_NEAR(bound, 1.71e-5, 0.05e-5);
    EXPECT_NEAR(result.iteration.residuals.front().front() / bound, 1, 0.05);
}

// The first pass guesses each ligand from its acids and bases alone. The constants are chosen so
// that at pH 6 every ratio is a round number: a(HCO3) = 200 a(CO3), a(H2CO3) = 0.04 a(HCO3), and
// per unit activity of F-, with the further F of HF2- and H2F2 at its analytical activity of 2e-3,
// m(HF) = 0.25, m(HF2) = 0.5 and m(H2F2) = 0.5.
TEST(FirstLigandGuess, CountsEachSpeciesByWhatTheTotalMeasures) {
    EquilibriumConstants constants{};
    constants.k_t[68] = 2e8;
    constants.k_t[35] = 4e4;
    constants.k_t[202] = 2.5e5;
    constants.k_t[203] = 2e8;
    constants.k_t[537] = 2.5e14;
    const auto start = [] {
        Solution solution{.ph = 6, .inverse_h_activity = 1e6, .water_activity = 1};
        solution.activity_coefficient.fill(1);
        solution.activity_coefficient[CO3] = 0.5;
        solution.activity_coefficient[HCO3] = 0.8;
        solution.activity_coefficient[F] = 0.8;
        solution.activity_coefficient[HF2] = 0.8;
        solution.molality[F] = 2.5e-3;
        return solution;
    };
    // Per unit a(CO3) the molalities are CO3 2, HCO3 250 and H2CO3 8: the alkalinity counts
    // 2·2 + 250 = 254 of them, the total carbon 260. Fluoride counts HF2- and H2F2 once:
    // m(F) = 2.5e-3 / (1.25·0.8 + 1).
    const struct {
        const char* what;
        Balance balance;
        double total;
        Analysis molalities;
    } cases[] = {
        {"alkalinity",
         balance_of(CO3).by_alkalinity(2).without_metals(),
         2.54e-3,
         {{CO3, 2e-5}, {HCO3, 2.5e-3}, {H2CO3, 8e-5}}},
        {"total carbon",
         balance_of(CO3).without_metals(),
         2.6e-3,
         {{CO3, 2e-5}, {HCO3, 2.5e-3}, {H2CO3, 8e-5}}},
        {"fluoride",
         balance_of(F).without_metals(),
         2.5e-3,
         {{F, 1.25e-3}, {HF, 2.5e-4}, {HF2, 5e-4}, {H2F2, 5e-4}}},
    };
    for (const auto& [what, balance, total, molalities] : cases) {
        Solution solution = start();
        balance.distribute(total, constants, solution);
        for (const auto& [species, expected] : molalities) {
            EXPECT_NEAR(solution.molality[species] / expected, 1, 1e-6) << what << ' ' << species;
            EXPECT_DOUBLE_EQ(solution.activity[species],
                             solution.molality[species] * solution.activity_coefficient[species]);
        }
        EXPECT_NEAR(balance.sum(solution) / total, 1, 1e-12) << what;
    }
}

TEST_F(Chemistry, ThePeComesFromTheEhTheIronCoupleOrOxygen) {
    const Analysis plain = well_water_with({{Mn, 1}, {FeTotal, 1}});
    const Analysis both_irons = well_water_with({{Mn, 1}, {Ferrous, 1}, {Ferric, 0.1}});
    const struct {
        const Analysis& analysis;
        SampleConditions conditions;
        Couple RedoxCouples::*source;
        bool shifts_states;
    } cases[] = {
        {plain, {.ehm = 0.2f, .dox = 8}, &RedoxCouples::input, true},
        {plain, {.dox = 8}, &RedoxCouples::o2_sato, false},
        {plain, {.dox = 8, .empox = OxygenCouple::calc}, &RedoxCouples::o2_calc, false},
        {plain, {.ehm = 9.5f}, &RedoxCouples::input, false},
        {both_irons, {.dox = 8}, &RedoxCouples::fe, true},
        {both_irons, {.ehm = 0.5f}, &RedoxCouples::input, true},
        {both_irons, {.ehm = 0.5f, .ehopt = EhOption::iron_couple}, &RedoxCouples::fe, true},
    };
    for (const auto& [analysis, conditions, source, shifts_states] : cases) {
        const auto result = compute(analysis, conditions);
        EXPECT_EQ(result.solution().pe_used, (result.couples.*source).pe);
        EXPECT_EQ(result.solution().molality[Manganic] > 0, shifts_states);
        EXPECT_EQ(result.solution().molality[Ferric] > 0, shifts_states);
    }
    EXPECT_NEAR(compute(plain, {.ehm = 0.2f}).couples.input.pe.value(), 3.38, 0.005);
}

TEST(RedoxCouples, EachCountsItsProtonsAndWatersInABrine) {
    // pH 8, log aH2O -0.1 (a brine, aH2O 0.79) and 8 mg/L of oxygen, so log d = log 2.5E-4.
    // Each pE is worked by hand from its half-reaction, with the log K set here:
    //   Fe+3 + e- = Fe+2, K(0) -13 of the reverse:  -(-4 - 13 + 6) = 11
    //   0.5 H2O = 0.25 O2 + H+ + e-, K(136) -20.8:   -(-20.8 - 0.25 log d + 8 + 0.5 (-0.1))
    //   the same with K(151) -21.5
    //   NO3- + 2H+ + 2e- = NO2- + H2O, K(400) 28.6:  (28.6 - 16 - 3 + 5 + 0.1) / 2 = 7.35
    //   NO3- + 10H+ + 8e- = NH4+ + 3H2O, K(127) -119.2 of the reverse:
    //                                               (119.2 - 80 - 3 + 4 + 0.3) / 8 = 5.0625
    //   SO4-2 + 10H+ + 8e- = H2S + 4H2O, K(90) 40.6: (40.6 - 80 - 2 + 6 + 0.4) / 8 = -4.375
    //   H3AsO4 + 2H+ + 2e- = H3AsO3 + H2O, K(487) -18.9 of the reverse:
    //                                               (18.9 - 16 - 5 + 7 + 0.1) / 2 = 2.5
    Sample sample{.conditions = {.ph = 8, .dox = 8}, .solvent = {298.16f, 0.5f, 0.33f}};
    Solution brine{.ph = 8, .water_activity = 0.794328f, .log_water_activity = -0.1};
    for (const auto& [species, log_activity] : {std::pair{Ferrous, -4},
                                                {Ferric, -6},
                                                {NO3, -3},
                                                {NO2, -5},
                                                {NH4, -4},
                                                {SO4, -2},
                                                {H2S, -6},
                                                {H3AsO4, -5},
                                                {H3AsO3, -7}}) {
        brine.activity[species] = std::pow(10.0, log_activity);
    }
    EquilibriumConstants constants{};
    for (const auto& [reaction, log_k] : {std::pair{0, -13.0},
                                          {136, -20.8},
                                          {151, -21.5},
                                          {400, 28.6},
                                          {127, -119.2},
                                          {90, 40.6},
                                          {487, -18.9}}) {
        constants.log_k_t[reaction] = log_k;
        constants.k_t[reaction] = std::pow(10.0, log_k);
    }
    const double log_d = std::log10(8 / 32000.0);
    const struct {
        const char* name;
        Couple RedoxCouples::*couple;
        double pe;
    } cases[] = {
        {"Fe3/Fe2", &RedoxCouples::fe, 11},
        {"H2O2/O2 Sato", &RedoxCouples::o2_sato, 20.8 + 0.25 * log_d - 8 + 0.05},
        {"H2O2/O2 Calc", &RedoxCouples::o2_calc, 21.5 + 0.25 * log_d - 8 + 0.05},
        {"NO3/NO2", &RedoxCouples::no3_no2, 7.35},
        {"NO3/NH4", &RedoxCouples::no3_nh4, 5.0625},
        {"SO4/S=", &RedoxCouples::so4_s, -4.375},
        {"As5/As3", &RedoxCouples::as, 2.5},
    };
    const RedoxCouples couples = compute_redox_couples(sample, {}, constants, brine);
    for (const auto& [name, couple, pe] : cases) {
        EXPECT_NEAR((couples.*couple).pe.value(), pe, 1e-4) << name;
    }
}

TEST(IonActivityProducts, AreSumsOfLogarithmsAndHaveNoValueWhereOneIsMissing) {
    // Every activity is 0.01, the pH 9.2, the pE 5, that of arsenic 2, and log aH2O -0.1.
    Solution full{.ph = 9.2f, .log_water_activity = -0.1, .pe_used = 5};
    full.activity.fill(0.01);
    const auto without = [&](std::initializer_list<Species> absent) {
        Solution solution = full;
        for (const Species species : absent) solution.activity[species] = 0;
        return solution;
    };
    Solution wild_pe = full;
    wild_pe.pe_used = 25;
    const struct {
        Reaction phase;
        double log_ap;
        Solution lacking;
    } cases[] = {
        {11, -8, without({Mg})},
        {48, -12 - 18.4 + 1.2 + 0.33 * std::log10(0.12), without({Na, K, Mg})},
        {56, -12 + 0.85 + 0.5 * std::log10(0.02), without({Na, K})},
        {115, -12.06 + 1 + 0.83 * std::log10(0.03), without({Ferric})},
        {116, -12.16 + 0.76 * 9.2 + 0.92 + 0.83 * std::log10(0.03), without({Ferric})},
        {114, -6 + 18.4 + 10, wild_pe},
        {157, 3.006 * 9.2 - 2, without({H4SiO4})},  // holds a mere -0.002 of silica at this pH
        {224, -4, wild_pe},
        {501, -4 - 18.4 + 0.3 - 2, full},
        {536, -2 - 1.868 * 2 - 0.066 * 2 + 9.2, wild_pe},
    };
    const LogAps log_ap = compute_ion_activity_products(full, 2);
    for (const auto& [phase, expected, lacking] : cases) {
        EXPECT_NEAR(log_ap[phase].value(), expected, 1e-4) << phase;
        EXPECT_EQ(compute_ion_activity_products(lacking, {})[phase], std::nullopt) << phase;
    }
    EXPECT_EQ(phases().size() + allophanes(7).size(), 280);
}

TEST_F(Chemistry, UncertaintiesAddInSquaresAndStayUnknownIfOneIs) {
    const Analysis analysis = well_water_with({{Ferrous, 1}, {Ferric, 1}});
    for (const auto& [species, log_sigma] : Analysis{{Ca, 0.03}, {HCO3, 0.04}, {Ferrous, 0.06}}) {
        store.input_sigma[species] = log_sigma * analysis.at(species) * std::log(10);
    }
    const auto result = compute(analysis, {.dox = 8, .sigmdo = 0.7368f, .sigmph = 0.05f});
    EXPECT_NEAR(result.log_ap_sigma[12], 0.05, 1e-6);  // CO3 takes after HCO3
    EXPECT_NEAR(result.log_ap_sigma[419], 0.5, 1e-6);  // 0.06 + 2 * 0.12 of iron, and 8 * 0.05
    EXPECT_FALSE(std::isfinite(result.log_ap_sigma[11]));
    EXPECT_NEAR(result.couples.o2_sato.sigma, std::hypot(0.05, 0.04), 1e-5);
    EXPECT_EQ(result.couples.fe.sigma, 0);
}

TEST(Uncertainties, WeighEachInputByItsShareInTheProduct) {
    // Each input at 1 / ln 10 ppm, so that its log uncertainty is its sigma: K 0.01, Mg 0.02,
    // Al 0.03, SiO2 0.04, Na 0.05, Ca 0.06, Fe+++ 0.07, and pH 0.1. For instance illite, 45:
    // √((0.6 × 0.01)² + (0.25 × 0.02)² + (2.3 × 0.03)² + (3.5 × 0.04)² + (1.2 × 0.1)²); albite's
    // sodium and potassium, 54, count as one: (0.5 × (0.05 + 0.01))².
    Sample sample;
    sample.conditions.sigmph = 0.1f;
    PerSpecies<double> input_sigma{};
    for (const auto& [species, sigma] : {std::pair{K, 0.01},
                                         {Mg, 0.02},
                                         {Al, 0.03},
                                         {SiO2Total, 0.04},
                                         {Na, 0.05},
                                         {Ca, 0.06},
                                         {Ferric, 0.07}}) {
        sample.input_concentration[species] = 1 / std::log(10.0);
        input_sigma[species] = sigma;
    }
    const auto log_ap_sigma = compute_sigmas(sample, input_sigma);
    const struct {
        Reaction phase;
        double sigma;
    } cases[] = {
        {45, 0.197032992},  {54, 0.127279221},  // √(0.03² + (3 × 0.04)² + 0.03²)
        {63, 0.257946991},                      // 0.167 Ca, 2.33 Al, 3.67 SiO2, 2 pH
        {115, 0.167982843},  // 0.277 Na, K and pH, 0.29 Mg, 0.23 Fe+++, 1.58 Al, 3.93 SiO2
        {116, 0.180784057},  // 0.277 Na, K and pH, 0.45 Mg, 0.34 Fe+++, 1.47 Al, 3.82 SiO2, 0.76 pH
    };
    for (const auto [phase, sigma] : cases) EXPECT_NEAR(log_ap_sigma[phase], sigma, 2e-8) << phase;
}

}  // namespace
}  // namespace vantorel::speciation
