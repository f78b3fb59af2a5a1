#include <string>

#include "console/text.h"
#include "partitioning/calculations/calendar.h"
#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

using HalfLife = Brantix;

Inputs field_data(const char* second_substance, const char* second_chloride) {
    return {"4",    "10", "100", "1990", "3", "1", second_substance, second_chloride,
            "1990", "3",  "31"};
}

const Inputs glucose{"3", "1", "6", "12", "0", "0", "0", "6", "0", "0", "0", "n"};

/// Ends at the question for the measured concentration; the model gives 237.2 mg/L.
const Inputs plume = Inputs{"5", ".5", "1"} + aquifer_entry + Inputs{"n"} + source_entry +
                     Inputs{"5", "1000", "0", "10000"};

TEST_F(HalfLife, ComesFromEachKindOfData) {
    const struct {
        Inputs answers;
        double days;
    } cases[] = {
        // Each unit of the direct entry, a year taken as 365 days.
        {{"1", "1", "2"}, 730},
        {{"1", "2", "3"}, 3},
        {{"1", "3", "0", enter, "36"}, 1.5},
        {{"1", "4", "2880"}, 2},
        {{"1", "5", "43200"}, 0.5},
        {{"2", ".01"}, 69.3147},
        {glucose + Inputs{"2", "5", ".5", "5"}, 5.471},
        {{"3", "2", "2", "1", "5", enter, "3", "3", "1.5", "8"}, 4},
        {field_data("5", "100"), 30},
        {field_data("5", "200"), 15},
        {{"4", ".1", ".5", "1990", "3", "1", ".05", ".5", "1990", "3", "31"}, 30},
        {plume + Inputs{"300", enter, "59.3"}, 5000},
    };
    for (const auto& [answers, days] : cases) {
        store = {};
        run(to_half_life_menu + answers);
        EXPECT_NEAR(chemical.half_life_days, days, days / 1000);
    }
}

TEST_F(HalfLife, IsKeptWhereNoneFollows) {
    constexpr const char* kept = "No half-life follows; the previous one is kept";
    const struct {
        Inputs answers;
        const char* message;
    } cases[] = {
        {{"2", "-.01"}, kept},
        {field_data("10", "100"), kept},
        {field_data("6", "50"), kept},
        {{"3", "2", "2", "-1", "5"}, kept},
        {{"3", "2", "2", "2", "5"}, "%ThOD =  100"},
        {{"2", "0"}, "Last half life is        10 days"},
        {{"1", "1", "1e38"}, "Value out of range"},
    };
    chemical = benzene;
    for (const auto& [answers, message] : cases) {
        EXPECT_THAT(run(to_half_life_menu + answers).text(), HasSubstr(message));
        EXPECT_EQ(chemical.half_life_days, 10);
    }
    // A BOD test with no BOD in it is no test, and nothing is said of a half-life.
    EXPECT_FALSE(run(to_half_life_menu + Inputs{"3", "2", "2", "0", "5"}).showed("half-life"));
}

TEST_F(HalfLife, EachGroundWaterEstimateStartsWithoutDecay) {
    store.half_life_run.half_life_years = 10;  // as the last estimate may have left it
    const auto shown = run(to_half_life_menu + Inputs{"5", "1"} + aquifer_entry);
    EXPECT_EQ(shown.row(12), "7.    HALF LIFE                  2000  YEARS");
}

TEST_F(HalfLife, TheGroundWaterEstimateTakesTheConcentrationAsShown) {
    const Inputs to_plume = Inputs{"5", ".5", "1"} + aquifer_entry + Inputs{"n"} + source_entry +
                            Inputs{"5", "1000", "0"};
    // Some of these are shown rounded up, some rounded down.
    for (const char* days : {"1100", "1200", "1500", "3000"}) {
        store = {};
        const std::string row = run(to_half_life_menu + to_plume + Inputs{days}).row(15);
        const std::size_t from = row.find(" is ") + 4;
        const std::string shown{
            trimmed(std::string_view{row}.substr(from, row.find(" mg/L") - from))};
        store = {};
        EXPECT_FALSE(run(to_half_life_menu + to_plume + Inputs{days, shown})
                         .showed("Measured concentration must be"))
            << shown << " mg/L after " << days << " days";
        store = {};
        const auto above = std::to_string(std::stod(shown) * 1.00001);
        EXPECT_TRUE(run(to_half_life_menu + to_plume + Inputs{days, above})
                        .showed("must be = or <  " + shown));
    }
    // A limit too long for the room before the prompt is not written over: at 1000 ft after 600
    // days, ahead of the front, the figure takes an exponent.
    store = {};
    const auto early = run(to_half_life_menu + to_plume + Inputs{"600", "1"});
    const std::string row = early.row(15);
    const std::size_t from = row.find(" is ") + 4;
    const std::string limit{trimmed(std::string_view{row}.substr(from, row.find(" mg/L") - from))};
    ASSERT_THAT(limit, HasSubstr("E-"));
    // The figure's own blank after it, and one more.
    EXPECT_EQ(early.row(23),
              "Measured concentration must be = or <  " + limit + "  Press ENTER to continue");
}

// After a graph of the plume, the question stands in bright white on the blue page.
TEST_F(HalfLife, AfterThePlumeGraphTheQuestionIsBrightWhiteOnBlue) {
    const Inputs to_graph = Inputs{"e"} + to_half_life_menu + Inputs{"5", "1"} + aquifer_entry +
                            Inputs{"n"} + source_entry + Inputs{"5", "1000", "0", "g", "0", "0"};
    const auto shown = start(to_graph + Inputs{enter});
    ASSERT_THAT(shown.row(15), HasSubstr("Calculated concentration with no degradation is"));
    EXPECT_EQ(shown.screen().cell(15, 1).foreground, Color::bright_white);
    EXPECT_EQ(shown.screen().cell(15, 1).background, Color::blue);
}

TEST_F(HalfLife, ShowsTheOxygenDemandOfAFormula) {
    const auto shown = run(to_half_life_menu + glucose);
    EXPECT_THAT(shown.row(11), testing::EndsWith("9. # O =  6          12"));
    EXPECT_THAT(shown.row(15), HasSubstr("MWT =  180.156                         ThOD =  1.0656"));
}

TEST_F(HalfLife, WeighsEveryElementAndTheOxygenItTakes) {
    // C10 H9 N1 S2 P3 O8 Cl4 F5 Br6, a count of its own for each element:
    // MWT = 10 × 12.011 + 9 × 1.008 + 14.007 + 2 × 32.064 + 3 × 30.974 + 8 × 15.999
    //     + 4 × 35.453 + 5 × 18.998 + 6 × 79.909 = 1144.487;
    // oxygen taken = 10 × 2 + 9 × 0.5 + 3 + 2 × 4 + 3 × 4 = 47.5, less its own 8 = 39.5;
    // ThOD = 39.5 × 15.999 / 1144.487 = 0.55217796, shown to the last digit of single precision.
    const auto shown = run(to_half_life_menu +
                           Inputs{"3", "1", "10", "9", "1", "2", "3", "8", "4", "5", "6", "n"});
    const char* const oxygen_rows[] = {
        "1. # C =  10         20", "2. # H =  9          4.5", "3. # N =  1          3",
        "4. # S =  2          8",  "5. # P =  3          12",  "6. # Cl=  4          0",
        "7. # F =  5          0",  "8. # Br=  6          0",   "9. # O =  8          39.5",
    };
    for (int row = 3; const char* oxygen_row : oxygen_rows)
        EXPECT_THAT(shown.row(row++), testing::EndsWith(oxygen_row));
    const std::string result = shown.row(15);
    EXPECT_THAT(result, testing::StartsWith("MWT =  1144.487                        ThOD =  ."));
    EXPECT_NEAR(std::stod(result.substr(result.find("ThOD =") + 6)), 0.5521780, 1.5e-7);
}

TEST_F(HalfLife, PredictsAConcentrationOnlyForALaterDate) {
    chemical = benzene;
    const auto shown =
        run(to_half_life_menu + Inputs{"6", "8", "100", "1991", "2", "29", "28", "50"} +
            Inputs{"1990", "1991", "1", "2", "28", "0"} +
            Inputs{"6", "8", "100", "1991", "2", "28", "50", "1991", "3", "20"});
    EXPECT_TRUE(shown.showed("Ending date   - DAY        ---> 28\nValue out of range"));
    EXPECT_THAT(shown.text(), HasSubstr("Final concentration =  1\n"));
}

TEST_F(HalfLife, TheTitleCanChangeTheColours) {
    EXPECT_EQ(run({"3", "KARV"}).screen().cell(1, 1).background, Color::black);
    EXPECT_EQ(run({"3", "karv"}).screen().cell(1, 1).background, Color::blue);
}

TEST(Calendar, CountsGregorianDays) {
    EXPECT_EQ(count_elapsed_days({1991, 12, 31}, {1992, 1, 1}), 1);
    EXPECT_EQ(count_elapsed_days({1900, 2, 1}, {1900, 3, 1}), 28);
    EXPECT_EQ(count_elapsed_days({2000, 2, 1}, {2000, 3, 1}), 29);
    EXPECT_EQ(count_elapsed_days({1600, 7, 4}, {2000, 7, 4}), 146'097);
}

}  // namespace
}  // namespace vantorel::partitioning
