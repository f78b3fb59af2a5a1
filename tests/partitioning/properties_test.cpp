/*
 * Types keys into the property menus and checks the estimates, the weighted means and the
 * retardation that come of them. `run` plays a list of keys from the main menu on; a test then
 * reads the rows and texts shown, the printout, or the values left in `chemical` and `store`.
 * These values outlive a `run`, so a later one in the same test goes on from them unless the test
 * renews `store` first. The unit conversions are tried apart from the menus, by direct calls.
 */
#include "partitioning/calculations/property_table.h"
#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

using enum Property;
using Properties = Brantix;
using testing::ElementsAre;

// Each row gives a value, its unit code and what it is in the common unit, for a molecular weight
// of 78.11, as in 2 mmol/L × 78.11 = 156.22 mg/L. Refused are 1e38 atm, which times 760 leaves the
// range of a float, a Kow of 0, which has no logarithm, and a log Kow above 20.
TEST(PropertyUnits, ConvertOrRefuse) {
    const std::optional<double> refused;
    const struct {
        Property property;
        float entered;
        int unit_code;
        std::optional<double> converted;
    } cases[] = {
        {vapour_pressure, 1, 1, 760},
        {vapour_pressure, 10, 3, 75.01},
        {vapour_pressure, 1, 4, 750.1},
        {vapour_pressure, 1e38F, 1, refused},
        {solubility, 2, 2, 156.22},
        {solubility, 1e-5F, 4, 43.36},
        {kow, 20, 2, 20},
        {kow, 20.01F, 2, refused},
        {kow, 0, 1, refused},
        {kow, -1, 2, -1},
        {henry_constant, 0.001F, 1, 0.04087},
        {henry_constant, 10, 4, 0.1},
        {koc, 100, 3, 2.2365},
        {koc, 2, 4, 2.2365},
        {bcf, 1000, 1, 3},
    };
    for (const auto& [property, entered, unit_code, converted] : cases) {
        SCOPED_TRACE(testing::Message{} << entered << " in unit " << unit_code);
        const auto value = convert_property_value(property, entered, unit_code, 78.11F);
        // Ends the test on a mismatch, since the ratio below reads `*converted`, which a refused
        // row leaves empty.
        ASSERT_EQ(value.has_value(), converted.has_value());
        if (value) {
            // A ratio makes the tolerance relative, for values from 0.04087 to 760; it needs rows
            // that do not expect 0.
            EXPECT_NEAR(value->converted / *converted, 1, 2e-4);
        }
    }
}

TEST_F(Properties, NewDataGiveEstimatesAndWeightedMeans) {
    const auto shown = run(new_data + Inputs{"7", enter, enter, enter, "8"});
    // From the solubility 1.99, 2.462 and 2.049; from Kow 2.465, 1.868, 1.79, 1.9, 1.878 and 1.903.
    EXPECT_NEAR(chemical.log_koc, (2.167 + 4 * 1.96733) / 5, 1e-4);
    // The log Kow of 2 gives 0.935 × 2 - 1.495, with no entered BCF to weigh against it.
    EXPECT_NEAR(chemical.log_bcf, 0.375, 1e-6);
    EXPECT_NEAR(chemical.henry_constant, 0.51109, 1e-5);
    EXPECT_EQ(chemical.chemical_name, "Test, pure");
    for (const char* text : {"M.Pt =  -40.70 (Calc)", "B.Pt =  124.96 (Calc)", "V.P. =  100.5",
                             "3236", " 1.990     2.462     2.049", "V.P.( 1 ) =  0.511"}) {
        EXPECT_TRUE(shown.showed(text)) << text;
        EXPECT_THAT(sandbox.printed(), HasSubstr(text));
    }
}

// A melting point of 30 °C, above the 25 °C of the estimate, lowers 100.5 to 89.6 mm Hg. The
// second run changes the same chemical to boil at -10 °C, and the row stays empty.
TEST_F(Properties, ASolidHasALowerVapourPressureAndAGasNone) {
    EXPECT_THAT(run(new_data + Inputs{"1", "1", "3", "30"}).row(10), HasSubstr("V.P. =   89.6"));
    EXPECT_EQ(run({"1", "3", "1", "1", "4", "-10"}).row(10), "");
}

TEST_F(Properties, WeightsChangeTheMeansUntilTheMenuIsLeft) {
    run(new_data + Inputs{"6", "3", "0", "7", "0", "9"});
    // With the Kow estimates at weight 0, the mean of those from the solubility is left. KH has no
    // weighted value at all and keeps its last one.
    EXPECT_NEAR(chemical.log_koc, 2.167, 1e-3);
    EXPECT_NEAR(chemical.henry_constant, 0.51109, 1e-5);
    EXPECT_THAT(run({"1", "3", "6"}).row(5), testing::EndsWith("=  4"));
}

TEST_F(Properties, TheMolecularWeightComesFromAFormulaThatCanBeCorrected) {
    const auto shown =
        run({"1", "3", "0", enter, "c", "6", "5", "", "", "", "", "", "", "", "?", "y", "2", "6"});
    EXPECT_TRUE(shown.showed("Molecular weight must be > 0"));
    EXPECT_EQ(shown.row(13), "MWT =  78.114");
    // Benzene again from C5H6, with its first count put right.
    const Inputs c5h6{"1", "3", "c", "5", "6", "", "", "", "", "", "", ""};
    EXPECT_EQ(run(c5h6 + Inputs{"?", "y", "1", "6"}).row(13), "MWT =  78.114");
}

// The nine counts of the second row all differ, so that two atomic weights exchanged would show.
// Oxygen is typed sixth, though the edit list has it as number 9.
TEST_F(Properties, TheFormulaWeighsEachElement) {
    const struct {
        Inputs counts;  // C, H, N, S, P, O, Cl, F, Br
        const char* shown;
    } cases[] = {
        // Aniline: 6 × 12.011 + 7 × 1.008 + 14.007.
        {{"6", "7", "1", "0", "0", "0", "0", "0", "0"}, "MWT =  93.129"},
        // 10 × 12.011 + 9 × 1.008 + 14.007 + 2 × 32.064 + 3 × 30.974 + 8 × 15.999 + 4 × 35.453
        // + 5 × 18.998 + 6 × 79.909.
        {{"10", "9", "1", "2", "3", "8", "4", "5", "6"}, "MWT =  1144.487"},
    };
    for (const auto& [counts, shown] : cases) {
        store = {};
        EXPECT_EQ(run(Inputs{"1", "3", "c"} + counts).row(13), shown);
    }
}

TEST_F(Properties, AValueIsCorrectedInItsUnitDuringTheReview) {
    const auto shown = run({"1", "1", "X", "100", "0", "0", "5", "6", enter, "1", "0", enter, "1",
                            "1", "1", "-2", enter, "2"});
    EXPECT_EQ(shown.row(5), "                    1    2              atmos               1520");
}

TEST_F(Properties, KowValuesAreNumberedBehindTheSolubilities) {
    // The numbers run on from the solubilities: with two of these, Kow(2) is item 4, which the
    // edit sets to 4. The 2 then given for deletion names a solubility and is asked again; the 3
    // takes Kow(1) away.
    const Inputs add_solubility{"2", "50", "1"};
    const Inputs add_kow{"4", "3", "2"};
    const auto shown =
        run(new_data + Inputs{"2"} + add_solubility + add_kow + Inputs{"1", "4", "4", "2"} +
            Inputs{"5", "2", "3", enter} + Inputs{"3", "1"});
    EXPECT_TRUE(shown.showed("[3] Kow(1) = 2.000 [4] Kow(2) = 4.000"));
    EXPECT_FALSE(shown.showed("Value out of range"));
    EXPECT_THAT(store.property_set.values(solubility), ElementsAre(50));
    EXPECT_THAT(store.property_set.values(kow), ElementsAre(4));
}

TEST_F(Properties, ASixthValueIsRefused) {
    const Inputs add{"2", "3", "2"};
    EXPECT_TRUE(run(new_data + Inputs{"4"} + add + add + add + add + add + Inputs{"2"})
                    .showed("Only 5 values are allowed"));
    // Entered and estimated BCF weigh 5 alike, so the five 3s and the 0.375 average as six equal
    // values, 2.5625.
    EXPECT_NEAR(chemical.log_bcf, (5 * 3 + 0.375) / 6, 1e-6);
}

TEST_F(Properties, AValueThatBreaksTheEvaluationCanStillBeEdited) {
    // A boiling point of -300 °C lies below absolute zero; the evaluation fails, yet the value
    // stays in the list, where the next run replaces it.
    const auto broken = run(new_data + Inputs{"1", "1", "4", "-300"});
    EXPECT_THAT(broken.row(24), HasSubstr("Value out of range"));
    EXPECT_EQ(broken.row(9), " [4] Boil. Pt = -300  degrees C");

    const auto mended = run({"1", "3", "7", enter, "1", enter, "1", "4", "80.1"});
    EXPECT_THAT(mended.row(10), HasSubstr("V.P. =  100.5"));
}

TEST_F(Properties, ANamedChemicalIsReplacedOnlyWhenConfirmed) {
    chemical = benzene;
    EXPECT_THAT(run({"1", "1", "y"}).row(6), HasSubstr("NEW DATA AND RETARDATION MENU"));
    EXPECT_EQ(chemical.half_life_days, 10);
    run({"1", "1", "c", "Other"});
    EXPECT_EQ(chemical.half_life_days, 0);
}

TEST_F(Properties, TheShareInTheWaterIsOneOverTheRetardation) {
    // The porosity .3 gives a density of 2.65 × 0.7 = 1.855 and R = 1 + 1.855 × 1 / 0.3 = 7.183,
    // of which 1 / 7.183 is 13.9 %.
    const auto shown = run(to_retardation_menu + Inputs{"2", "0", "2", "0", "0", ".3", "0", "1"});
    EXPECT_TRUE(shown.showed("Both values are zero"));
    EXPECT_THAT(shown.row(5), testing::EndsWith("water  =   13.9"));
    EXPECT_THAT(shown.row(6), testing::EndsWith("solids =   86.1"));
    EXPECT_THAT(shown.row(12), testing::EndsWith("1.855"));
    EXPECT_NEAR(store.retardation_coefficient, 7.183, 1e-3);

    // With a porosity, a bulk density above the grains' 2.65 stands as given: Koc 100 L/kg and
    // 1 % organic carbon give Kd 1 L/kg, and R = 1 + 3 * 1 / 0.3.
    store = GlobalStore{};
    run(to_retardation_menu + Inputs{"2", "2", ".3", "3", "1"});
    EXPECT_NEAR(store.retardation_coefficient, 11, 1e-3);
    // 4 % organic carbon makes Kd 4 L/kg: R = 1 + 3 * 4 / 0.3.
    store = GlobalStore{};
    run(to_retardation_menu + Inputs{"2", "2", ".3", "3", "4"});
    EXPECT_NEAR(store.retardation_coefficient, 41, 1e-3);
}

TEST_F(Properties, ARetardationTooLargeToHoldLeavesTheLastOne) {
    run(to_retardation_menu + Inputs{"2", "2", "0", "1.59", "1"});
    // 3e38 itself fits a float, but 3e38 × 1 / 0.4 does not.
    const auto shown = run(Inputs{"1", "2", "2", "3", "3e38", enter});
    EXPECT_TRUE(shown.showed("Value out of range"));
    EXPECT_THAT(shown.row(5), HasSubstr("retardation menu"));
    EXPECT_NEAR(store.aquifer_solids.porosity, 0.4, 1e-6);
    EXPECT_EQ(store.aquifer_solids.organic_carbon_percent, 1);
    EXPECT_NEAR(store.retardation_coefficient, 4.975, 1e-4);
    EXPECT_EQ(chemical.log_koc, 2);
}

TEST_F(Properties, ARefusedAquiferValueKeepsTheLogKocJustTyped) {
    // A porosity of 1.5 is more than the whole; a density of 2.65 is that of the grains and would
    // leave 1 - 2.65 / 2.65 = 0 for the pores.
    for (const Inputs& refused : {Inputs{"1.5", enter}, Inputs{"0", "2.65", enter}}) {
        store = GlobalStore{};
        const auto shown = run(to_retardation_menu + Inputs{"2", "2"} + refused);
        EXPECT_TRUE(shown.showed("Value out of range"));
        EXPECT_EQ(chemical.log_koc, 2);
    }
}

TEST_F(Properties, ALogKocThatNoRetardationCanHoldIsRefused) {
    const auto shown = run(to_retardation_menu + Inputs{"2", "50", enter, "2", ".4", "0", "1"});
    EXPECT_TRUE(shown.showed("Value out of range"));
    EXPECT_NEAR(store.retardation_coefficient, 4.975, 1e-4);
}

}  // namespace
}  // namespace vantorel::partitioning
