#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

using GroundWater = Brantix;

TEST_F(GroundWater, AsksForWhatIsMissingThenShowsAndPrintsTheResult) {
    chemical.half_life_days = 1000;
    const auto shown = run(Inputs{"4"} + to_plume_time + Inputs{"10000"});
    EXPECT_EQ(shown.row(5), "      VELOCITY                   1  FT/DAY");
    EXPECT_EQ(shown.row(14), "# 1 ; LOADING  10  LB/DAY; START TIME  0  DAY; END TIME  10000 DAYS");
    EXPECT_THAT(shown.row(19), HasSubstr("Concentration is                      118."));

    run({"4", "3", enter, enter, "10000", "p"});
    EXPECT_THAT(sandbox.printed(), HasSubstr("START TIME  0  DAY END TIME  10000 DAYS\r\n"));
    EXPECT_THAT(sandbox.printed(), testing::EndsWith(" mg/L\r\n\f"));
}

TEST_F(GroundWater, TheWaysToGiveATime) {
    store.retardation_coefficient = 2;
    run(Inputs{"4"} + to_plume_time + Inputs{enter});
    EXPECT_EQ(store.transport_run.time_days, 2000);

    const auto time_after = [&](const Inputs& answers) {
        return run(Inputs{"4", "3", enter, enter} + answers).text();
    };
    EXPECT_THAT(time_after({"d", "99", "1992", "13", "2", "1", "1991", "1992", "2", "30", "29"}),
                HasSubstr("(days)       28  DAYS"));
    EXPECT_THAT(time_after({"d", "1992", "0"}), HasSubstr("(days)       28  DAYS"));
    EXPECT_THAT(time_after({"-5"}), HasSubstr("TIME MUST BE GREATER THAN TO ZERO"));
    EXPECT_THAT(time_after({"d", "1992", "2", "1", "1992", "2", "1"}),
                HasSubstr("TIME MUST BE GREATER THAN TO ZERO"));
}

TEST_F(GroundWater, CoefficientsAreCheckedAndEdited) {
    store.transport_run.retardation = 1;
    store.retardation_coefficient = 7.5F;
    const auto shown =
        run(Inputs{"4", "1", "0"} + aquifer_entry +
            Inputs{"1", "y", "4", "1.5", "1", "y", "8", "y", "7", "-1", "3"} + Inputs{"n", "4"});
    EXPECT_TRUE(shown.showed("VELOCITY MUST BE GREATER THAN ZERO"));
    EXPECT_TRUE(shown.showed("EFFECTIVE POROSITY MUST BE LESS THAN ONE"));
    const Screen& edited = shown.screen_with("WOULD YOU LIKE TO MAKE ANY CHANGES");
    EXPECT_EQ(edited.row_text(9), "4.    EFFECTIVE POROSITY         1");
    EXPECT_EQ(edited.row_text(11), "6.    RETARDATION COEFFICIENT    7.5");
    EXPECT_EQ(edited.row_text(12), "7.    HALF LIFE                  3  YEARS");
    EXPECT_EQ(chemical.half_life_days, 0);
    // Left for the main menu, they are what the next calculation starts from.
    EXPECT_TRUE(shown.showed("MAIN MENU"));
    EXPECT_EQ(store.transport_run.retardation, 7.5F);
    EXPECT_EQ(store.transport_run.half_life_years, 3);
}

TEST_F(GroundWater, SourcesAreEnteredEditedAndListed) {
    const auto entered = run({"4", "2", "3", "2", "6", "1", "0", "10000", "100", "300"});
    EXPECT_TRUE(entered.showed("MAXIMUM NUMBER OF SOURCES ALLOWED =  5"));
    EXPECT_THAT(entered.row(5), HasSubstr("1. MASS INJECTION RATE  8.3650"));

    const auto listed = run({"4", "2", "1", "16019", "1000", "10"});
    EXPECT_EQ(listed.row(3), " 1       0       0       0     134");
    EXPECT_EQ(listed.row(6), " 2       0       0       300    -134");
}

TEST_F(GroundWater, ASourceCannotStopBeforeItStarts) {
    const Source& source = store.transport_model.source_table.sources[0];
    for (const Inputs& answers : {Inputs{"1", "1", "100", "10", "50", "200"},
                                  Inputs{"2", "250", "100"}, Inputs{"3", "50", "200"}}) {
        EXPECT_TRUE(run(Inputs{"4", "2"} + answers).showed("Value out of range"));
        EXPECT_EQ(source.start_day, 100);
        EXPECT_EQ(source.stop_day, 200);
    }
}

TEST_F(GroundWater, SourcesCanBeEnteredAgainAfterACountOfZero) {
    const auto shown = run(Inputs{"4", "2"} + source_entry + Inputs{"4", "y", "1", "0", "2"});
    EXPECT_THAT(shown.text(), HasSubstr("Determine input type"));
}

TEST_F(GroundWater, TheGraphMarksThePeakOfAPassingPlume) {
    const auto shown =
        start(Inputs{"e", "4", enter, "3"} + aquifer_entry +
              Inputs{"1", "1", "0", "10", "100", "1000", enter, "g", "-1", "0", "0"});
    EXPECT_TRUE(shown.showed("STARTING TIME MUST NOT BE NEGATIVE"));
    EXPECT_TRUE(shown.showed("Default ending time =  3000"));
    EXPECT_THAT(shown.row(5), HasSubstr("Time =       1,020 days"));
    EXPECT_THAT(shown.row(24), HasSubstr("    0   300   600"));
    ASSERT_TRUE(shown.screen().canvas()) << "no graph";
    EXPECT_EQ(shown.screen().canvas()->ink_at({104 + 472 * 1020 / 3000, 100}), 9);
    EXPECT_EQ(shown.screen().canvas()->ink_at({104, 176}), 14) << "the curve, from day 0";

    EXPECT_TRUE(start({"", "4", enter, "5", "0", "1"}).showed("NOTHING TO GRAPH"));
}

TEST_F(GroundWater, TheGraphOfALaterStartBeginsAtItsFirstPoint) {
    // From day 700 the plume is near its peak: the curve starts high at the left axis, and no line
    // comes in to it from day 0, left of the plot or below it.
    const auto shown = start(Inputs{"", "4", enter, "3"} + aquifer_entry +
                             Inputs{"1", "1", "0", "10", "100", "1000", enter, "g", "700", "0"});
    ASSERT_TRUE(shown.screen().canvas()) << "no graph";
    const Canvas& graph = *shown.screen().canvas();
    int outside = 0;
    for (int y = 0; y < graph.height(); ++y)
        for (int x = 0; x < graph.width(); ++x)
            if (graph.ink_at({x, y}) != 0 && (x < 104 || y > 176)) ++outside;
    EXPECT_EQ(outside, 0) << "pixels drawn outside the plot";
}

TEST_F(GroundWater, TheGraphWithoutAnAquiferReturnsToTheMenu) {
    const auto shown = start({"", "4", enter, "5", "0", enter});
    EXPECT_TRUE(shown.showed("Value out of range"));
    EXPECT_THAT(shown.row(10), HasSubstr("GROUND WATER CALCULATIONS"));
}

}  // namespace
}  // namespace vantorel::partitioning
