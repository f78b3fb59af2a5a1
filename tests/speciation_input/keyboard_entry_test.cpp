/*
 * Types whole samples through menu option 2 and reads back the record or the screen that results.
 * A sample is a title, a unit, 24 main values, the trace elements or S to skip them, and then the
 * alkalinity and density answers. The helper answers() fills a block up with empty answers, so a
 * test spells out only the first few. The position in the list therefore decides which value an
 * answer belongs to.
 */
#include "tests/speciation_input/kldxinpt_test.h"

namespace vantorel::speciation_input {
namespace {

using KeyboardEntry = Kldxinpt;

TEST_F(KeyboardEntry, EmptyAndNegativeAnswersGiveDefaults) {
    // The third answer is the temperature and the eighth is calcium. The -3 falls back to 25 and
    // the -5 to 0, while the 12 after it is kept as magnesium. The density 1.31 is not taken and
    // becomes 1.00000; the next test shows that 1.3 still is.
    const auto run = run_kldxinpt(Inputs{"2", "Spring, north", ""} +
                                  answers(24, {"", "", "-3", "", "", "", "", "-5", "12"}) +
                                  Inputs{"s", "", "1.31", enter, "no"});
    EXPECT_EQ(input_line(1, 5), "  25.000    7.000    9.900    0.000    0.000        0 ");
    EXPECT_THAT(input_line(1, 7), StartsWith("MG/L    1.00000"));
    EXPECT_THAT(input_line(1, 11), StartsWith("        0.00       12.00"));
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
    EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Spring, north");
}

TEST_F(KeyboardEntry, TakesEveryChoiceAndStartsTheNextSampleFromZeros) {
    // The 5 for the unit and the 4 for the alkalinity are refused, and the answer after each is
    // the one that counts.
    const Inputs first = Inputs{"Bog", "5", "4"} +
                         answers(24, {"", "", "8", "5.5", "-.2", "", "", ".002"}) + Inputs{"n"} +
                         answers(22, {"1e-5"}) + Inputs{"n", "4", "3", "1.3", enter};
    const Inputs second = Inputs{"Rain", "2"} + answers(24) + Inputs{"S", "", "", enter};
    const auto run = run_kldxinpt(Inputs{"2"} + first + Inputs{"y"} + second + Inputs{"N"});

    EXPECT_TRUE(run.showed("Input out of range"));
    EXPECT_TRUE(run.showed("Enter 1, 2 or 3 only"));
    EXPECT_EQ(input_line(1, 5), "   8.000    5.500   -0.200    0.000    0.000        2 ");
    EXPECT_THAT(input_line(1, 7), StartsWith("MOL     1.30000"));
    EXPECT_THAT(input_line(1, 11), StartsWith("       0.002"));
    EXPECT_EQ(input_line(1, 17), "CUN    7    0.0000100");
    EXPECT_TRUE(run.showed("CUN    7      0.00001"));

    EXPECT_THAT(input_line(2, 7), StartsWith("PPM     1.00000"));
    // The first sample had 1e-5 here, so a zero shows that its trace values were cleared.
    EXPECT_EQ(input_line(2, 17), "CUN    7    0.0000000");
    EXPECT_EQ(sandbox.lines("KELDRIX.DAT").size(), 2 * 39U);
}

TEST_F(KeyboardEntry, ReviewChangesOnlyWhatItLists) {
    // Eh may be negative, but the -1 for SO4 is refused and asked again until 96. The review lists
    // 24 items, so 25, 0 and 1.5 name none, and the question comes back with nothing below it.
    const auto run = run_kldxinpt(Inputs{"2", "Well", "1"} + answers(24, {"", "", "", "8"}) +
                                  Inputs{"y", "4", "0", "", "5", "-.15", "y", "13", "-1", "96"} +
                                  Inputs{"y", "25", "y", "0", "y", "1.5"});
    EXPECT_TRUE(run.showed("Value must be > or = 0"));
    EXPECT_EQ(run.row(1), " 1       COND       0                   13       SO4        96");
    EXPECT_EQ(run.row(4), " 4       pH         7                   16       H2S        0");
    EXPECT_EQ(run.row(5), " 5       Eh        -.15                 17       CO3        0");
    EXPECT_EQ(run.row(15), "Do you wish to make any changes? Y or N or S to skip trace elements");
    EXPECT_EQ(run.row(16), "");
}

}  // namespace
}  // namespace vantorel::speciation_input
