#include "partitioning/calculations/ecosystem.h"

#include "tests/partitioning/brantix.h"

namespace vantorel::partitioning {
namespace {

using Ecosystem = Brantix;

struct Holding {
    Compartment compartment;
    double size;  // m³ of air, or grams
};

void expect_whole_load(std::initializer_list<Holding> holdings, double load) {
    double percent = 0;
    double micrograms = 0;
    for (const auto& [compartment, size] : holdings) {
        percent += compartment.solute_percent;
        micrograms += compartment.concentration * size;
    }
    EXPECT_NEAR(percent, 100, 1e-4);
    EXPECT_NEAR(micrograms / load, 1, 1e-6);
}

TEST(EcosystemModel, AccountsForTheWholeLoad) {
    for (const Chemical& chemical : {benzene, Chemical{5.4F, 4.7F, 3e-4F}, Chemical{0, 0, 1e-9F}}) {
        for (const float percent_under_water : {0.0F, 30.0F, 100.0F}) {
            SCOPED_TRACE(testing::Message{} << chemical.log_koc << ", " << percent_under_water);
            const auto [land, ground, mini] =
                compute_ecosystem_model({.percent_under_water = percent_under_water}, chemical);
            const double lake_m2 = 1e4 * percent_under_water;
            const double soil_m3 = (1e6 - lake_m2) * 0.075;
            expect_whole_load({{land.air, 1e10 + soil_m3 / 4},
                               {land.water, lake_m2 * 10 * 1e6},
                               {land.soil_solids, soil_m3 / 2 * 2.5e6},
                               {land.soil_water, soil_m3 / 4 * 1e6},
                               {land.sediment, lake_m2 * 0.05 * 2.5e6},
                               {land.fish, lake_m2 * 10}},
                              2e11);
            const auto& [soil, pond] = mini;
            expect_whole_load(
                {{soil.air, 18'750}, {soil.water, 18'750e6}, {soil.solids, 37'500 * 2.5e6}}, 2e11);
            expect_whole_load({{pond.water, 1e13},
                               {pond.sediment, 50'000 * 2.5e6},
                               {pond.suspended_sediment, 1e8},
                               {pond.fish, 1e7}},
                              2e11);
        }
    }
}

TEST(EcosystemModel, ConcentrationsStandInTheRatiosOfTheCoefficients) {
    const auto [land, ground, mini] = compute_ecosystem_model({}, {3, 2, 0.01F});
    const double water = land.water.concentration;
    EXPECT_NEAR(land.air.concentration / (water * 1e6), 0.01, 1e-7);
    EXPECT_NEAR(land.soil_solids.concentration / water, 20, 1e-4);
    EXPECT_NEAR(land.sediment.concentration / water, 40 * 15'012 / 15'000.0, 1e-4);
    EXPECT_NEAR(land.fish.concentration / water, 100, 1e-4);
    EXPECT_NEAR(mini.terrestrial.water.solute_percent, 100 / 101.01, 1e-6);
    EXPECT_NEAR(mini.pond.water.solute_percent, 100 / 1.5005, 1e-4);
    EXPECT_NEAR(ground.soil, 100 * 52'500 / 3'067'515.0, 1e-6);
}

TEST_F(Ecosystem, ShowsAndPrintsTheResults) {
    chemical = {3, 2, 0.01F, 10, "2,4-dichlorophenol (test)"};
    const auto shown = run({"5", "6", "50", "3", enter, "g", "4"});
    EXPECT_EQ(chemical.chemical_name, "2,4-DICHLOROPHENOL -TEST-");
    const Screen* first = shown.screen_with("LOAD IS  50  Kg");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->row_text(6),
              "VOLUME    .10000E+11 .30000E+07 .26250E+05 .13125E+05 .15012E+05 .30000E+01");
    const Screen* second = shown.screen_with("** Pond model **");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->row_text(17), " % volume             99.5025   0.50000   .001000   .000100");
    EXPECT_THAT(sandbox.printed(),
                HasSubstr("Log Koc =   3.000    Log BCF =   2.000    KH =  0.0100"));
    EXPECT_THAT(sandbox.printed(), HasSubstr("LOAD IS  50 Kg"));
}

TEST_F(Ecosystem, ParametersAreEnteredEditedAndReset) {
    chemical = benzene;
    const auto shown = run({"5", "1", "0", "0", "150", "0", "2",   "7", "3", "0",
                            "0", "0", "2", "y", "4",   "0", enter, "y", "2", "500"});
    EXPECT_TRUE(shown.showed("*** Value must be greater than 0 ***"));
    EXPECT_EQ(shown.row(6), "2 - HEIGHT OF AIR COLUMN IN METERS      500");
    EXPECT_EQ(shown.row(7), "3 - PERCENT OF AREA UNDER WATER         99.9");
    EXPECT_EQ(shown.row(8), "4 - AVERAGE WATER DEPTH IN METERS       .1");
    EXPECT_EQ(shown.row(10), "6 - PERCENT ORGANIC CARBON IN SEDIMENT  3");
    EXPECT_THAT(run({"5", "7", "2"}).row(6), testing::EndsWith(" 10000"));
}

TEST_F(Ecosystem, RefusesWhatItCannotCalculate) {
    EXPECT_EQ(run({"5"}).row(2), "KH too small");
    chemical = benzene;
    const auto shown = run({"5", "2", "y", "1", "1e38", "n", "3", enter, "2"});
    EXPECT_TRUE(shown.showed("Value out of range"));
    EXPECT_THAT(shown.row(5), testing::EndsWith(" 1E+38"));
}

TEST_F(Ecosystem, PieChartsLabelOnlyTheSlicesThatCanBeSeen) {
    chemical = benzene;
    const auto shown = start({"", "5", enter, "5"});
    std::vector<std::string> labels;
    for (const Caption& caption : shown.screen().canvas()->captions())
        labels.push_back(caption.text);
    EXPECT_THAT(labels, testing::ElementsAre("WATER", "SOIL"));
}

}  // namespace
}  // namespace vantorel::partitioning
