/*
 * Plays whole sessions at the keyboard and reads the screens they leave behind. A test strings
 * answers together as Inputs, run_quorine feeds them to the program, and the Transcript is asked
 * either for a passing message with showed or for the final state with row and text. The two
 * suites are one fixture under two names. Since the answers are positional, one prompt more or
 * less in the program shifts the meaning of everything typed after it.
 */
#include "console/text.h"
#include "tests/evaluation/quorine.h"

namespace vantorel::test {
namespace {

using enum Constituent;
using KeyboardEntry = Quorine;
using Editor = Quorine;

TEST_F(KeyboardEntry, RefusesImplausiblePropertiesAndEndsAtANegativeConcentration) {
    // Temperature -1, pH 14.5 and density 1.31 are refused and asked for again, so each is
    // followed by a value that is accepted. Among the concentrations -1 is no value but the end of
    // the list: calcium stays 0, and single items are then picked by number, with 28 turned down
    // and 27 taking the 4. The designation is cut at 50 characters, 13 and 37 x, and its double
    // quotes become single ones.
    const Transcript run = run_quorine({"1",   enter, "3",    "Sample \"A\", 1" + repeated("x", 50),
                                        "-1",  "20",  "14.5", "14",
                                        enter, enter, enter,  "1.31",
                                        "1.3", enter, enter,  enter,
                                        "2",   "0.5", "-1",   "28",
                                        enter, "27",  "4"});
    EXPECT_EQ(run.row(1), "Sample 'A', 1" + repeated("x", 37) + "          Units are  meq/L");
    EXPECT_EQ(run.row(3), " 1  TempC  20                 11  Na+    2");
    EXPECT_EQ(run.row(4),
              " 2  pH     14                 12  K +    .5                 21  Sr++   0");
    EXPECT_THAT(run.row(5), HasSubstr("13  Ca++   0"));
    EXPECT_THAT(run.row(8), HasSubstr("DENS   1.3 "));
    EXPECT_THAT(run.row(10), HasSubstr("27  B      4"));
}

TEST_F(KeyboardEntry, AnEmptyDesignationGoesBackToTheMenu) {
    const Transcript run = run_quorine({"1", enter, "3", enter});
    EXPECT_THAT(run.row(4), HasSubstr("            MENU            "));
    EXPECT_FALSE(run.showed("TempC"));
}

TEST_F(KeyboardEntry, WarnsOfAnUnsavedAnalysisOnly) {
    const auto warns = [](const Inputs& keys) {
        return run_quorine(keys + Inputs{"1"})
            .row(22)
            .ends_with("This analysis has not been saved");
    };
    EXPECT_TRUE(warns(typed(hard_water())));
    EXPECT_FALSE(warns(kept_in_memory(hard_water())));
    EXPECT_TRUE(warns(kept_in_memory(hard_water()) + Inputs{"5", "1", "Renamed", enter}));
    EXPECT_TRUE(warns(kept_in_memory(hard_water()) + Inputs{"5", "2", "11", "36", enter}));
    EXPECT_TRUE(warns(kept_in_memory(hard_water()) + typed(sample({{Na, 1}}))));
    // Opening the editor and leaving it without a change does not count as an edit, even in ppm,
    // where the figures are converted on the way.
    EXPECT_FALSE(warns(kept_in_memory(sample({{Na, 9000}}, UnitCode::ppm)) + Inputs{"5", enter}));
    // The edit is given up with n, and the stored copy recalled in its place counts as saved.
    EXPECT_FALSE(warns(kept_in_memory(hard_water()) + Inputs{"5", "2", "11", "36", enter} +
                       Inputs{"1", "n", "3", "y"}));
    EXPECT_TRUE(run_quorine(typed(hard_water()) + Inputs{"1", enter, enter})
                    .showed("Sample Well saved to Memory"));
}

TEST_F(KeyboardEntry, SaysSoIfTheDensityDoesNotSettle) {
    EXPECT_THAT(
        run_quorine(typed(sample({{Na, 2e6}}, UnitCode::ppm))).text(),
        HasSubstr("Sample Well\nThe density does not settle: ppm converted with density 1"));
}

TEST_F(Editor, ShowsNothingWhereNoAnalysisWasGiven) {
    const Transcript run = run_quorine({"5"});
    EXPECT_THAT(run.text(), HasSubstr("HARD"));
    // Zeros such as 0.0 may be on the screen; a figure such as 2.0 may not.
    EXPECT_THAT(run.text(), Not(testing::ContainsRegex("[1-9]\\.[0-9]")));
}

TEST_F(Editor, ChecksNewValuesAndConvertsOnLeaving) {
    // Calcium is edited in the entered unit, so 2.5 means mmol/L. The view opened after leaving
    // the editor shows 2.5 × 40.08 = 100.2 mg/L, which proves that the conversion was done again.
    const Transcript run = run_quorine(typed(sample({{Ca, 1}}, UnitCode::mmol_l)) +
                                       Inputs{"5", "2", "9", enter, "2", "2", "14.01", "-1", "14",
                                              "2", "13", "2.5", "4", "2", enter});
    for (const char* text : {"You cannot edit units", "pH too high", "cannot be negative",
                             "13  Ca++    2.50000", "pH    =     14.0", "Ca++        100.2"}) {
        EXPECT_TRUE(run.showed(text)) << text;
    }
}

TEST_F(Editor, ConvertsOtherMeasurements) {
    const SampleRecord ions = sample({{Ca, 40.08}, {Mg, 24.312}, {HCO3, 100}, {CO3, 60}});
    const SampleRecord hard =
        sample({{Property::hardness, 300.264}, {Mg, 2}, {Cl, 1}}, UnitCode::meq_l);
    // The hardness is in ppm like the rest: 100.088 × 1.25 = 125.11 mg/L, and at 50.044 mg for
    // each meq that is 2.5 meq/L. As magnesium it makes 2.5 × 12.156 = 30.39 mg/L in the message,
    // but 30.39 / 1.25 = 24.3 ppm back in the editor.
    const SampleRecord hard_brine =
        sample({{Property::hardness, 100.088}, {Property::density, 1.25}, {Cl, 1}}, UnitCode::ppm);
    const struct {
        SampleRecord entry;
        Inputs keys;
        const char* result;
        const char* afterwards;
    } cases[] = {
        {hard, {"1", "100", enter}, "HCO3- =  121.9247  mg/L", "HCO3-   1.99824"},
        {hard, {"2", "200", enter}, "HCO3- =  243.8494  mg/L", "HCO3-   3.99648"},
        {ions, {"2", "0", enter}, "Temp hardness >= total hardness", "HCO3-     100.0"},
        {ions, {"3", enter}, "Total HCO3- =  221.8492  mg/L", "CO3--       0.0"},
        {sample({{HCO3, 1}, {CO3, 0.01}}, UnitCode::mmol_l),
         {"4", "y"},
         "pH =  8.38",
         "pH        8.4"},
        {hard, {"4", enter}, "HCO3 OR CO3 = 0", "pH        0.0"},
        {hard, {"5", enter}, "Ca =  80.16", "Ca++    4.00000"},
        {hard_brine, {"6", enter}, "Mg =  30.39", "Mg++       24.3"},
        {ions, {"6", enter}, "Hardness is not reported", "Mg++       24.3"},
        {ions, {"7", "28.09", enter}, "SiO2 =  60.09  mg/L", "SiO2       60.1"},
        {ions, {"8", "212", enter}, "Temperature =       100  degrees C", "TempC   100.0"},
        {ions, {"8", "31", enter}, "Water frozen!", "TempC     0.0"},
        {ions, {"9", enter}, "Sum of cations greater than or equal", "Na+         0.0"},
        // 1 meq/L of each: the sums are equal.
        {sample({{Ca, 1}, {Cl, 1}}, UnitCode::meq_l),
         {"9", enter},
         "Sum of cations greater than or equal",
         "Ca++    1.00000"},
        {sample({{Cl, 1}}), {"7"}, "Choose option", "SiO2        0.0"},
    };
    for (const auto& row : cases) {
        const Transcript run =
            run_quorine(typed(row.entry) + Inputs{"5", "3"} + row.keys + Inputs{"10"});
        EXPECT_TRUE(run.showed(row.result)) << row.result;
        EXPECT_THAT(run.text(), HasSubstr(row.afterwards));
    }
}

TEST_F(Editor, SodiumByDifferenceSeesEarlierEditsAndIsMarkedUntilItChanges) {
    // As entered, the cations exceed the anions and no sodium could be found. The edit raises
    // chloride to 10, and 10 - 8 = 2 meq/L × 22.991 gives the 45.982 mg/L below.
    const Inputs balanced = typed(sample({{Ca, 8}, {Cl, 1}}, UnitCode::meq_l)) +
                            Inputs{"5", "2", "15", "10", "3", "9", enter, enter, enter};
    const Transcript run = run_quorine(balanced + Inputs{"2", enter, enter, "5"});
    EXPECT_TRUE(run.showed("Na+   =  45.982  mg/L"));
    EXPECT_TRUE(run.showed("20.0 Na by difference"));
    EXPECT_THAT(run.row(2), HasSubstr("11  Na+        46 mg/L *"));

    // Asked for again, it finds sodium and takes the mark away.
    const Transcript again =
        run_quorine(balanced + Inputs{"5", "3", "9", enter, enter, enter, "2", enter, enter, "5"});
    EXPECT_TRUE(again.showed("Sodium not zero"));
    EXPECT_THAT(again.row(2), AllOf(HasSubstr("11  Na+     2.00000"), Not(HasSubstr("*"))));

    const Inputs edited{"5", "2", "11", "3"};
    // The mark belongs to the current analysis and does not survive a trip through memory.
    const Inputs recalled{"9", "1", enter, "1", "3", "y", "5"};
    for (const Inputs& keys : {edited, recalled}) {
        EXPECT_THAT(run_quorine(balanced + keys).text(),
                    AllOf(HasSubstr("EDIT OPTIONS"), Not(HasSubstr("by difference"))));
    }
}

}  // namespace
}  // namespace vantorel::test
