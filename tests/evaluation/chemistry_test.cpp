/*
 * Checks the chemistry of a water analysis against figures worked out by hand. Readings go in
 * through water() in a chosen unit and come out in milligrams per litre; derive_values then forms
 * the sums, ratios and indices that judge_source_rock takes over. Temperatures are estimated from
 * the analysis itself, while mass balances take bare concentrations, mixtures three analyses and
 * the redox functions a water of their own. The tests share no state. Several are tables run by
 * one loop, so a new case is usually a new row.
 */
#include <gmock/gmock.h>

#include "evaluation/chemistry/geothermometers.h"
#include "evaluation/chemistry/mass_balance.h"
#include "evaluation/chemistry/mixture.h"
#include "evaluation/chemistry/redox.h"
#include "evaluation/chemistry/source_rock.h"
#include "tests/evaluation/samples.h"

namespace vantorel::test {
namespace {

using namespace evaluation;
using enum Constituent;
using enum UnitCode;

// Two of each unit. Code 1 leaves the number alone, 2 multiplies by the density, 2 × 1.02 = 2.04,
// 3 takes the mass for one charge, 2 × 40.08 / 2 = 40.08, and 4 the whole molar mass, 2 × 40.08 =
// 80.16. Silica has no charge, so code 3 takes its full 60.09 and gives 120.18. Codes 0 and 7 name
// no unit and count as code 1.
TEST(UnitConversion, GivesMilligramsPerLitre) {
    const struct {
        float unit_code;
        Constituent constituent;
        float expected;
    } cases[] = {{1, Ca, 2},      {2, Ca, 2.04f}, {3, Ca, 40.08f}, {3, SiO2, 120.18f},
                 {4, Ca, 80.16f}, {0, Ca, 2},     {7, Ca, 2}};
    for (const auto& row : cases) {
        const Analysis analysis = water({{Property::units, row.unit_code},
                                         {Property::density, 1.02},
                                         {Property::tds, 100},
                                         {row.constituent, 2}});
        SCOPED_TRACE(row.unit_code);
        EXPECT_FLOAT_EQ(analysis.mg_l(row.constituent), row.expected);
        EXPECT_FLOAT_EQ(analysis.property(Property::tds), row.unit_code == 2 ? 102 : 100);
        // The analysis keeps the code it came with, even an unknown one, although its numbers are
        // now in mg/L. The way back to the entered 2 depends on it.
        EXPECT_EQ(analysis.property(Property::units), row.unit_code);
        EXPECT_FLOAT_EQ(in_entry_units(row.expected, row.constituent, analysis), 2);
    }
}

// An implausible density is set aside and one is worked out from the ions instead. The 16.6 is the
// volume of both ions in cm3/mol, -1.5 for sodium and 18.1 for chloride.
TEST(UnitConversion, CalculatesTheDensityOfABrineGivenInPpm) {
    // One mole of NaCl a kilogram adds 58.444 - 16.6 g to each kilogram: 1 / (1 - 0.041844).
    for (const double implausible : {0.0, 0.9, 1.4}) {
        const Analysis brine =
            water({{Property::density, implausible}, {Na, 22991}, {Cl, 35453}}, ppm);
        EXPECT_NEAR(brine.property(Property::density), 1.04367, 0.00001);
        EXPECT_NEAR(brine.mg_l(Na), 22991 * 1.04367, 0.5);
        // Written back as entered and converted once more, the brine must give exactly the same
        // floats, so that saving and reloading cannot shift it little by little.
        EXPECT_EQ(convert_entry_units(record_as_entered(brine)).concentration_mg_l,
                  brine.concentration_mg_l);
    }
}

TEST(UnitConversion, FallsBackToDensityOneIfItNeverSettles) {
    // 2,000,000 ppm would be two kilograms of sodium in one kilogram of water, and 3e38 lies just
    // under the largest float, 3.4e38. With density 1, ppm and mg/L are the same number, which is
    // why sodium must come back unchanged.
    for (const double sodium : {2e6, -2e6, 3e38}) {
        const Analysis analysis = water({{Na, sodium}}, ppm);
        EXPECT_TRUE(analysis.density_unsettled);
        EXPECT_FLOAT_EQ(analysis.mg_l(Na), sodium);
    }
}

TEST(DerivedValues, AgreeWithAHandCalculation) {
    const DerivedValues values = derive_values(convert_entry_units(hard_water()));
    EXPECT_NEAR(values.sum_of_cations, 7.2364, 0.0001);
    EXPECT_NEAR(values.charge_balance_percent, 0.738, 0.001);
    EXPECT_NEAR(values.percent_meq[SO4], 17.52, 0.01);
    EXPECT_NEAR(values.tds_180, 402.62, 0.01);
    EXPECT_NEAR(values.calculated_hardness, 282.11, 0.01);
    EXPECT_NEAR(values.sodium_adsorption_ratio, 0.9068, 0.0001);
    EXPECT_NEAR(values.ionic_strength, 0.010627, 0.000001);
    EXPECT_NEAR(values.activity_coefficient[Ca], 0.6746, 0.0001);
    EXPECT_NEAR(values.activity_coefficient[HCO3], 0.9010, 0.0001);
    EXPECT_NEAR(values.calculated_co3, 0.333, 0.001);
    EXPECT_NEAR(values.langelier_index.value(), 0.1156, 0.0002);
}

// Sodium as an example: 1000 less -1.5 leaves 1001.5 g of water, and 22.991 g of the ion make it
// 1.024491 kg. A volume wrong by 0.1 cm3 moves the density by 0.0001, a hundred times the
// tolerance, so two volumes changed over cannot pass.
TEST(DerivedValues, EachIonTakesItsOwnVolume) {
    // A mole per litre of one salt ion alone: (1000 - its partial molal volume + the grams) / 1000.
    const struct {
        Constituent ion;
        double mg_l;
        double density;
    } cases[] = {
        {Na, 22991, 1.024491},    // -1.5 cm3/mol
        {K, 39102, 1.030402},     // 8.7 cm3/mol
        {Ca, 40080, 1.057780},    // -17.7 cm3/mol
        {Mg, 24312, 1.045212},    // -20.9 cm3/mol
        {Cl, 35453, 1.017353},    // 18.1 cm3/mol
        {SO4, 96060, 1.081560},   // 14.5 cm3/mol
        {HCO3, 61016, 1.037016},  // 24 cm3/mol
        {CO3, 60008, 1.063708},   // -3.7 cm3/mol
        {Li, 6939, 1.040939},     // -34 cm3/mol
        {Sr, 87620, 1.105820},    // -18.2 cm3/mol
        {Ba, 137340, 1.149640},   // -12.3 cm3/mol
        {NO3, 62004, 1.032704},   // 29.3 cm3/mol
        {F, 18998, 1.021098},     // -2.1 cm3/mol
        {Br, 79909, 1.054909},    // 25 cm3/mol
    };
    for (const auto& [ion, mg_l, density] : cases)
        EXPECT_NEAR(derive_values(water({{ion, mg_l}})).calculated_density, density, 1e-6) << mg_l;
}

TEST(DerivedValues, LeaveOutWhatCannotBeFormed) {
    const DerivedValues cations_only = derive_values(water({{Na, 10}, {Ca, 10}}));
    // Without anions the balance is still defined, (cations - 0) / (cations + 0) = 100 %. The
    // shares and activity coefficients, however, stay at zero throughout, even for the two ions
    // that are present.
    EXPECT_EQ(cations_only.charge_balance_percent, 100);
    EXPECT_EQ(cations_only.percent_meq, Concentrations{});
    EXPECT_EQ(cations_only.activity_coefficient, Concentrations{});
    EXPECT_EQ(cations_only.calculated_co3, 0);
    const DerivedValues without_calcium =
        derive_values(water({{Property::ph, 8}, {Na, 23}, {HCO3, 61}}));
    EXPECT_EQ(without_calcium.calculated_co3, 0);
    EXPECT_FALSE(without_calcium.langelier_index);
    EXPECT_EQ(derive_values({}).calculated_density, 1);

    // The sodium adsorption ratio and the conductivity estimated from it need sodium and an
    // alkaline earth both.
    for (const Analysis& analysis : {water({{Ca, 40}, {Cl, 71}}), water({{Na, 23}, {Cl, 35.5}})}) {
        const DerivedValues values = derive_values(analysis);
        EXPECT_EQ(values.sodium_adsorption_ratio, 0);
        EXPECT_EQ(values.estimated_conductivity, 0);
    }

    // A concentration below zero has no logarithm. It has to be turned down beforehand, or the
    // index would hold a NaN that passes for a result.
    const DerivedValues negative = derive_values(water({{Property::ph, 7}, {Ca, -1}, {HCO3, 90}}));
    EXPECT_FALSE(negative.langelier_index);
    EXPECT_FALSE(negative.log_activity(Ca));
}

// The allowance is neither one difference nor one ratio. 26 against 20 deviates by 6, while 9
// against 0.5 passes with 8.5; 1.5 passes at half of 3, while 26 fails at 1.3 times 20. A measured
// 0 counts as a value and deviates.
TEST(DerivedValues, CarbonateDeviatesOnlyWhereTheTwoValuesDiffer) {
    const struct {
        float measured, calculated;
        bool deviates;
    } cases[] = {{20, 20, false}, {23, 20, false}, {26, 20, true}, {0, 20, true},  {200, 20, true},
                 {1.5, 3, false}, {0.5, 3, true},  {12, 3, true},  {9, 0.5, false}};
    for (const auto& row : cases) {
        EXPECT_EQ(carbonate_deviates(row.measured, row.calculated), row.deviates) << row.measured;
    }
}

TEST(Geothermometers, AgreeWithAHandCalculation) {
    const Temperatures simple = estimate_temperatures(water({{Na, 100}, {K, 10}, {SiO2, 100}}));
    EXPECT_NEAR(simple.na_k_fournier_temperature, 217.1, 0.1);
    EXPECT_NEAR(simple.na_k_truesdell_temperature, 187.7, 0.1);
    EXPECT_NEAR(simple.quartz_temperature, 137.3, 0.1);
    EXPECT_NEAR(simple.quartz_steam_loss_temperature, 132.9, 0.1);
    EXPECT_NEAR(simple.chalcedony_temperature, 110.6, 0.1);
    // Silica given in ppm is taken in ppm, whatever the brine's density.
    const Analysis brine = water({{Na, 22991}, {Cl, 35453}, {SiO2, 100}}, ppm);
    // The next check rests on this one. If the density were near 1, the 100 ppm and the mg/L they
    // convert to, here about 104, would be one number, and the estimate could use either
    // unnoticed.
    ASSERT_GT(brine.conversion_density, 1.04);
    EXPECT_NEAR(estimate_temperatures(brine).chalcedony_temperature, 110.6, 0.1);
    EXPECT_EQ(simple.na_k_ca_low_temperature, 0);
    EXPECT_EQ(simple.mg_li_temperature, 0);

    // Only magnesium varies. Its share is counted in equivalents of magnesium, calcium and
    // potassium: 5 mg/L is 0.411 meq/L beside 0.699 and 1.483, and 0.411 / 2.593 = 16 %.
    const auto spring = [](double mg) {
        return estimate_temperatures(water({{Na, 600}, {K, 58}, {Ca, 14}, {Mg, mg}, {Li, 5.2}}));
    };
    EXPECT_NEAR(spring(0.4).na_k_ca_low_temperature, 227.4, 0.1);
    EXPECT_NEAR(spring(0.4).mg_li_temperature, 210.0, 0.1);
    EXPECT_NEAR(spring(0.4).na_li_temperature, 286.6, 0.1);
    EXPECT_EQ(spring(0).na_li_temperature, 0);
    // Magnesium makes up 1.5 %, 16 % and 65 %.
    EXPECT_NEAR(spring(0.4).na_k_ca_mg_corrected_temperature, 205.4, 0.1);
    // The corrected temperature does not simply fall as magnesium rises: it is 205.4 at 0.4 mg/L,
    // 114.1 at 5 and 206.3 at 50, so one point cannot stand for the others.
    EXPECT_NEAR(spring(5).na_k_ca_mg_corrected_temperature, 114.1, 0.1);
    EXPECT_NEAR(spring(50).na_k_ca_mg_corrected_temperature, 206.3, 0.1);
    // To the hundredth, where every term of the correction counts: 1.5 %, 4.8 % and 16 %.
    const std::pair<double, double> corrected[] = {
        {0.4, 205.4203}, {1.35, 181.8379}, {5, 114.1426}};
    for (const auto& [mg, celsius] : corrected)
        EXPECT_NEAR(spring(mg).na_k_ca_mg_corrected_temperature, celsius, 0.005) << mg;

    const Analysis no_potassium = water({{Na, 600}, {Ca, 100}, {Mg, 0.4}});
    EXPECT_EQ(estimate_temperatures(no_potassium).na_k_ca_mg_corrected_temperature, 0);
}

// A verdict can depend on more than its own ratio. A sodium share below 0.5 is read by the
// dissolved solids: 9 and 10 mmol/L make 561 mg/L, over 500, and mean reverse softening or sea
// water; 1 and 2 make 94 and get no verdict; chloride alone at 35 lies under 50 and may be rain.
// Likewise equal calcium and magnesium mean dolomite at a bicarbonate to silica ratio of 40, are
// ambiguous at 7 and point to ferromagnesian minerals where neither was given.
TEST(SourceRock, GivesEachVerdictInItsRange) {
    using Found = SourceRockFindings;
    const auto mmol = [](std::initializer_list<Given> values) { return water(values, mmol_l); };
    const struct {
        Finding Found::*row;
        Analysis analysis;
        // Compared to the letter, including line breaks, indents and the blank that ends one of
        // the two spellings of Ambiguous. An empty text is an expectation too: the ratio was
        // judged and no verdict applies.
        std::string_view verdict;
    } cases[] = {
        {&Found::silica_mmol, mmol({{SiO2, 0.6}}), "Volcanic glass or hydrothermal water possible"},
        {&Found::hco3_silica_ratio, mmol({}), "SiO2 not analysed\nHCO3 not analysed"},
        {&Found::hco3_silica_ratio, mmol({{SiO2, 1}, {HCO3, 7}}), "Ambiguous"},
        {&Found::hco3_silica_ratio, mmol({{SiO2, 1}, {HCO3, 9.9}}), "Ambiguous"},
        {&Found::hco3_silica_ratio, mmol({{SiO2, 1}, {HCO3, 4}}), "Silicate weathering"},
        {&Found::silica_na_k_cl_ratio, mmol({{SiO2, 1.5}, {Na, 1}}), "albite"},
        {&Found::silica_na_k_cl_ratio, mmol({{SiO2, 2}, {Na, 1}}), ""},
        {&Found::silica_na_k_cl_ratio, mmol({{SiO2, 3}, {K, 1}}), "Ferromagnesian minerals"},
        {&Found::silica_na_k_cl_ratio, mmol({{SiO2, 1}, {Cl, 1}}), "Cl > (Na+K)"},
        {&Found::plagioclase_ratio, mmol({{Na, 1}, {Ca, 1}}), "Plagioclase weathering possible"},
        {&Found::na_na_cl_ratio, mmol({{Na, 1}, {Cl, 1}}), "Halite dissolution"},
        {&Found::na_na_cl_ratio, mmol({{Na, 9}, {Cl, 10}}), "Reverse softening, sea water"},
        {&Found::na_na_cl_ratio, mmol({{Na, 1}, {Cl, 2}}), ""},
        {&Found::na_na_cl_ratio, mmol({{Cl, 1}}), "Rain water possible"},
        {&Found::mg_fraction, mmol({{Ca, 1}, {Mg, 1}, {HCO3, 4}, {SiO2, 0.1}}),
         "Dolomite weathering"},
        {&Found::mg_fraction, mmol({{Ca, 2}, {Mg, 1}, {HCO3, 4}, {SiO2, 0.1}}),
         "Limestone-dolomite weathering"},
        {&Found::mg_fraction, mmol({{Ca, 1}, {Mg, 2}, {HCO3, 4}, {SiO2, 0.1}}),
         "Dolomite dissoln and calcite pptn or sea water"},
        {&Found::mg_fraction, mmol({{Ca, 1}, {Mg, 1}, {HCO3, 7}, {SiO2, 1}}), "Ambiguous "},
        {&Found::mg_fraction, mmol({{Ca, 1}, {Mg, 1}}), "Ferromagnesian minerals"},
        {&Found::mg_fraction, mmol({{Ca, 2}, {Mg, 1}}), "Granitic weathering"},
        {&Found::ca_ca_so4_ratio, mmol({{Ca, 1}, {SO4, 1}}), "Gypsum dissolution"},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 4}, {SO4, 1}}), "Pyrite oxidation"},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 5.5}, {SO4, 1}}), ""},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 7}, {SO4, 1}}),
         "Ca removal\n   ion exchange or calcite precipitation"},
        {&Found::ca_ca_so4_ratio, mmol({{Ca, 2}, {SO4, 1}}),
         "Ca source other than gypsum\n   carbonates or silicates"},
        {&Found::calculated_tds, mmol({{Na, 1}}), "Silicate weathering possible"},
        {&Found::calculated_tds, mmol({{Cl, 20}}),
         "Carbonate weathering, brine,\n   evaporites or sea water"},
        {&Found::ca_mg_so4_ratio, mmol({{Ca, 1}, {Mg, 1}, {SO4, 2}}), "Dedolomitization likely"},
        {&Found::cl_anion_fraction, mmol({{Cl, 1}}), "Sea water, brine or evaporites possible"},
        {&Found::hco3_anion_fraction, mmol({{HCO3, 1}}), "Silicate or carbonate weathering"},
        {&Found::hco3_anion_fraction, mmol({{Cl, 1}}), "Rain water"},
        {&Found::hco3_anion_fraction, mmol({{Cl, 2}}), "Sea water, brine, or evaporites"},
        // Sulfate carries 0.84 and 0.78 of the anions' charge.
        {&Found::hco3_anion_fraction, mmol({{SO4, 0.42}, {Cl, 0.16}}), "Gypsum dissolution"},
        {&Found::hco3_anion_fraction, mmol({{SO4, 0.39}, {Cl, 0.22}}), "Rain water"},
        // Sulfate carries 4 of the 10 meq/L of anions.
        {&Found::hco3_anion_fraction, mmol({{SO4, 2}, {Cl, 6}}), "Sea water, brine, or evaporites"},
        {&Found::langelier_index, mmol({{Property::ph, 6}, {Ca, 1}, {HCO3, 2}}),
         "Undersaturated with respect to calcite"},
        // At 25 degrees C this water is saturated at pH 7.675.
        {&Found::langelier_index,
         mmol({{Property::temperature, 25}, {Property::ph, 7.67}, {Ca, 1}, {HCO3, 2}}),
         "Near saturation with respect to calcite"},
        {&Found::langelier_index, mmol({{Property::ph, 9}, {Ca, 1}, {HCO3, 2}}),
         "Oversaturated with respect to calcite"},
        // Within half a percent of a limit, on the side of it that the verdict names.
        {&Found::silica_mmol, mmol({{SiO2, 0.503}}),
         "Volcanic glass or hydrothermal water possible"},
        {&Found::plagioclase_ratio, mmol({{Na, 0.201}, {Ca, 0.799}}),
         "Plagioclase weathering possible"},
        {&Found::plagioclase_ratio, mmol({{Na, 0.803}, {Ca, 0.197}}),
         "Plagioclase weathering unlikely"},
        {&Found::na_na_cl_ratio, mmol({{Na, 0.502}, {Cl, 0.498}}), "Albite or ion exchange"},
        {&Found::ca_ca_so4_ratio, mmol({{Ca, 0.452}, {SO4, 0.548}}), "Gypsum dissolution"},
        {&Found::ca_ca_so4_ratio, mmol({{Ca, 0.553}, {SO4, 0.447}}),
         "Ca source other than gypsum\n   carbonates or silicates"},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 5.48}, {SO4, 1}}), "Pyrite oxidation"},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 5.52}, {SO4, 1}}),
         "Ca removal\n   ion exchange or calcite precipitation"},
        {&Found::ca_mg_so4_ratio, mmol({{Ca, 0.803}, {SO4, 1}}), "Dedolomitization likely"},
        {&Found::ca_mg_so4_ratio, mmol({{Ca, 1.197}, {SO4, 1}}), "Dedolomitization likely"},
        {&Found::ca_mg_so4_ratio, mmol({{Ca, 1.203}, {SO4, 1}}), "Dedolomitization unlikely"},
        {&Found::cl_anion_fraction, mmol({{Cl, 0.201}, {HCO3, 0.799}}),
         "Sea water, brine or evaporites possible"},
        {&Found::hco3_anion_fraction, mmol({{HCO3, 0.803}, {Cl, 0.197}}),
         "Silicate or carbonate weathering"},
        {&Found::hco3_anion_fraction, mmol({{HCO3, 0.201}, {Cl, 0.799}}), ""},
        {&Found::mg_fraction, mmol({{Ca, 1}, {Mg, 1}, {HCO3, 10.5}, {SiO2, 1}}),
         "Dolomite weathering"},
        {&Found::mg_fraction, mmol({{Ca, 0.503}, {Mg, 0.497}}), "Granitic weathering"},
        // Exactly 0.45 and 0.55, which are neither inside the gypsum range nor beyond it.
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 7}, {Ca, 9}, {SO4, 11}}), ""},
        {&Found::ca_ca_so4_ratio, mmol({{Property::ph, 7}, {Ca, 11}, {SO4, 9}}), ""},
        // Exactly 50 mg/L, which is neither above nor below the limit.
        {&Found::hco3_anion_fraction, water({{Cl, 50}}), ""},
        {&Found::na_na_cl_ratio, water({{Na, 10}, {Cl, 40}}), ""},
        // 499.5 and 500.5 mg/L of chloride.
        {&Found::calculated_tds, mmol({{Cl, 14.089}}), "Silicate weathering possible"},
        {&Found::calculated_tds, mmol({{Cl, 14.117}}),
         "Carbonate weathering, brine,\n   evaporites or sea water"},
    };
    for (const auto& row : cases) {
        // The pH is handed over beside the derived values. With sulfate but no calcium it decides
        // alone: pyrite below 5.5, lost calcium above, and nothing at exactly 5.5.
        const Found found =
            judge_source_rock(derive_values(row.analysis), row.analysis.property(Property::ph));
        EXPECT_EQ((found.*row.row).verdict, row.verdict) << "case " << &row - cases;
    }
}

auto amount(std::string_view phase, float expected) {
    return ::testing::FieldsAre(::testing::StartsWith(std::string{phase}),
                                ::testing::FloatNear(expected, 0.00002f));
}

TEST(MassBalance, AccountsForTheWaterWithEitherSetOfPhases) {
    const Concentrations mmol =
        sample({{Na, 10}, {Ca, 3}, {Mg, 1.5}, {SO4, 2}, {HCO3, 4}, {CO3, 1}, {Cl, 8}})
            .concentrations;
    // Chloride takes 8 of the 10 sodium as halite. The other 2 come from ion exchange, which
    // removes 1 calcium for them. Sulfate makes 2 gypsum and magnesium 1.5 dolomite, so calcite
    // has to supply 3 - 2 - 1.5 + 1 = 0.5 calcium. Of the 4 + 1 = 5 carbon, calcite gives 0.5 and
    // dolomite 2 × 1.5, which leaves 1.5 for the gas.
    EXPECT_THAT(solve_mass_balance(MassBalanceMode::carbonate, mmol),
                ElementsAre(amount("HALITE", 8), amount("CALCITE", 0.5), amount("DOLOMITE", 1.5),
                            amount("GYPSUM", 2), amount("ION EXCH", 1), amount("CO2 GAS", 1.5)));
    const PhaseAmounts silicates = solve_mass_balance(MassBalanceMode::silicate, mmol);
    // Albite now supplies the 2 sodium and no calcium is exchanged, so anorthite gets 3 - 1.5 - 2
    // = -0.5. A negative amount is a valid result, a phase that leaves the water, and must not be
    // cut off at 0.
    EXPECT_THAT(silicates,
                ElementsAre(amount("HALITE", 8), amount("ALBITE", 2), amount("ANORTHIT", -0.5),
                            amount("DIOPSIDE", 1.5), amount("GYPSUM", 2), amount("CO2 GAS", -2)));
    EXPECT_FLOAT_EQ(balance_silica(silicates, 0).silica_estimate_1, 300.45f);
    EXPECT_FLOAT_EQ(balance_silica(silicates, 0).silica_estimate_2, 420.63f);
}

TEST(MassBalance, KeepsLargeAmountsAndLetsTracesDissolve) {
    const PhaseAmounts amounts =
        solve_mass_balance(MassBalanceMode::carbonate,
                           sample({{Na, 1500}, {Cl, 1500}, {SO4, -0.00005}}).concentrations);
    // Neighbouring floats near 1500 lie 0.00012 apart, wider than the matcher's tolerance, so
    // nothing but 1500 itself passes.
    EXPECT_THAT(amounts[0], amount("HALITE", 1500));
    // A sulfate of -0.00005 comes out as +0.0001 of gypsum, which the tolerance tells from 0 and
    // from the number that went in. The indexes rely on the order of the phases, gypsum being
    // fourth.
    EXPECT_THAT(amounts[3], amount("GYPSUM", 0.0001f));
}

TEST(Mixture, FindsTheSourcesInAnyOrder) {
    const auto salt = [](double na, double cl) { return water({{Na, na}, {Cl, cl}}, meq_l); };
    // The totals are 2, 20 and 6.5 meq/L. The middle one is the mixture, and the share of the
    // stronger water is (6.5 - 2) / (20 - 2) = 0.25. Applied to sodium it gives 1.5 + 0.25 × 10.5
    // = 4.125, beside the 4.5 that was entered.
    const auto mixture =
        std::get<Mixture>(calculate_mixture({salt(1.5, 0.5), salt(12, 8), salt(4.5, 2)}));
    EXPECT_FLOAT_EQ(mixture.mixing_fraction, 0.25);
    EXPECT_FLOAT_EQ(mixture.calculated_meq_l[Na], 4.125);
    EXPECT_NEAR(mixture.correlation, 1, 0.0001);
    EXPECT_EQ(mixture.ion_count, 2);

    const auto correlation = [](const std::array<Analysis, 3>& analyses) {
        return std::get<Mixture>(calculate_mixture(analyses)).correlation;
    };
    // Two ions lie on a straight line as soon as they differ at all, so even 47 against 47.03
    // correlates fully. On the next line sodium equals chloride, there is no spread to divide by,
    // and 0 stands in for the quotient.
    EXPECT_FLOAT_EQ(correlation({salt(100, 100.1), salt(2, 2), salt(47, 47.03)}), 1);
    EXPECT_EQ(correlation({salt(3, 3), salt(7, 7), salt(5.9, 5.9)}), 0);
    EXPECT_EQ(std::get<NoMixture>(calculate_mixture({salt(1, 1), salt(2, 2), salt(0, 0)})),
              NoMixture::zero_analysis);
    EXPECT_EQ(std::get<NoMixture>(calculate_mixture({salt(1, 1), salt(2, 2), salt(1, 1)})),
              NoMixture::identical_analyses);
}

// With two equal waters and an empty one both reasons hold, but only one can be returned. The
// order in which the pairs are checked settles which, so it is part of the result.
TEST(Mixture, RefusesForTheFirstPairThatFailsOfOneTwoTwoThreeAndThreeOne) {
    const auto salt = [](double na, double cl) { return water({{Na, na}, {Cl, cl}}, meq_l); };
    const Analysis zero = salt(0, 0);
    const Analysis spring = salt(2, 2);
    const std::pair<std::array<Analysis, 3>, NoMixture> cases[] = {
        {{spring, spring, zero}, NoMixture::identical_analyses},        // 1-2 before 2-3 and 3-1
        {{zero, spring, spring}, NoMixture::zero_analysis},             // 1-2 before 2-3
        {{spring, zero, spring}, NoMixture::zero_analysis},             // 1-2 before 3-1
        {{spring, salt(5, 1), spring}, NoMixture::identical_analyses},  // 3-1 in the end
        {{zero, zero, spring}, NoMixture::zero_analysis},  // a zero before a pair's equal totals
    };
    for (int row = 1; const auto& [analyses, refusal] : cases) {
        EXPECT_EQ(std::get<NoMixture>(calculate_mixture(analyses)), refusal) << "row " << row;
        ++row;
    }
}

TEST(Redox, EstimatesPeFromEachPair) {
    const RedoxWater neutral{
        .ph = 7, .sulfate = 96.06f, .inputs = {{8, 1, 0, 5.4938f, 6.2004f, 0}}};
    // The estimates carry one decimal. Methane shows the effect of the electrons: from 1 % to 99 %
    // the ratio changes by about 10^4, and 4 shared by 8 electrons moves pe by 0.5, from -3.9 to
    // -4.4.
    const std::pair<PeEstimate, float> cases[] = {
        {pe_of_oxygen(neutral), 13.6f},           {pe_of_ferric_iron(neutral, 0.001f), 10},
        {pe_of_ferric_hydroxide(neutral), -0.2f}, {pe_of_limonite(neutral), -0.3f},
        {pe_of_manganese_dioxide(neutral), 8.8f}, {pe_of_ammonium(neutral, 0.1f), 6.4f},
        {pe_of_sulfide(neutral, 0.001f), -3},     {pe_of_methane(neutral, 1), -3.9f},
        {pe_of_methane(neutral, 99), -4.4f}};
    for (const auto& [estimate, pe] : cases) EXPECT_FLOAT_EQ(estimate.pe, pe);

    EXPECT_EQ(pe_of_ammonium(neutral, 0).lack, RedoxLack::concentration);
    EXPECT_EQ(pe_of_sulfide({.ph = 7}, 0.001f).lack, RedoxLack::sulfate);
    EXPECT_EQ(pe_of_sulfide({}, 0.001f).lack, RedoxLack::ph);
    // Ferric iron needs no pH. One electron passes, so a hundred times the concentration, 0.1 here
    // against 0.001 above, raises pe by 2, from 10 to 12.
    EXPECT_EQ(pe_of_ferric_iron({.inputs = neutral.inputs}, 0.1f).pe, 12);
}

TEST(Redox, GivesEachSystemAtAPe) {
    // oxidised / reduced = 10^(n pe - n pe0 + m pH), for 1 mmol/L of sulfate and 0.1 of nitrate
    // at pH 7. At pe 4: O2 10^(16 - 86 + 28) is taken as 10^-30, 32000 × 0.024157 × 1E-30 atm;
    // Fe(OH)3 leaves 55847 / 10^(4 - 16.06 + 21) mg/L of Fe++. At pe 12 nitrogen takes
    // (1E-4)² / 10^(120 - 210 + 84) atm; at pe -3.5 methane is 100 / (10^(-28 + 8 × -2.87 + 56) +
    // 1) % of the carbon.
    const RedoxWater water{.ph = 7, .sulfate = 96.06f, .inputs = {{0, 0, 0, 0, 6.2004f, 0}}};
    const RedoxState at_4 = redox_state_at(4, water);
    // The result is divided by the expected value because a fixed tolerance says nothing at 1e-28:
    // even 0 would pass.
    EXPECT_NEAR(at_4.oxygen_pressure / 7.73024e-28f, 1, 1e-4);
    EXPECT_NEAR(at_4.ferrous_mg_l_with_hydroxide / 6.41209e-05f, 1, 1e-4);
    EXPECT_NEAR(redox_state_at(12, water).nitrogen_pressure.value() / 0.01f, 1, 1e-4);
    EXPECT_NEAR(redox_state_at(-3.5f, water).methane_percent / 9.12003e-4f, 1, 1e-4);
    // Far below every couple's pe0, each ratio stands in as 10^-30, and each molar mass shows
    // whole: 32000 mg/mol of O2, 55847 of Fe, 54938 of Mn; 1 mmol of SO4 in 96.06 mg, 0.1 of NO3
    // in 6.2004.
    const RedoxState reduced = redox_state_at(-45, water);
    // The tolerance is finer than the last digit of a molar mass: 55848 in place of 55847 would be
    // off by 1.8e-5. Oxygen is multiplied by its ratio, 32000 × 1e-30, while iron and manganese
    // are divided by theirs.
    EXPECT_NEAR(reduced.oxygen_mg_l / 3.2e-26f, 1, 3e-6);
    EXPECT_NEAR(reduced.ferrous_mg_l_with_hydroxide / 5.5847e34f, 1, 3e-6);
    EXPECT_NEAR(reduced.manganese_mg_l / 5.4938e34f, 1, 3e-6);
    EXPECT_NEAR(reduced.h2s_pressure.value() / 1e27f, 1, 3e-6);
    EXPECT_NEAR(reduced.nitrogen_pressure.value() / 1e22f, 1, 3e-6);
    // Below 1 mg/L, 0.01 mmol/L of nitrate: (1E-5)² / 10^-6 atm.
    RedoxWater little_nitrate = water;
    // Two nitrates make one nitrogen molecule, so a tenth of the nitrate gives a hundredth of the
    // pressure, 0.0001 atm against 0.01 above.
    little_nitrate.inputs[RedoxInput::nitrate] = 0.62004f;
    EXPECT_NEAR(redox_state_at(12, little_nitrate).nitrogen_pressure.value() / 1e-4f, 1, 1e-4);
}

}  // namespace
}  // namespace vantorel::test
