#include "partitioning/calculations/ecosystem.h"

#include <cmath>
#include <string>
#include <vector>

#include "partitioning/pictures/ecosystem_font.h"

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

TEST(EcosystemModel, TheSoilsPoreAirIsAQuarterOfTheSoilAndJoinsTheAir) {
    // Under a 1 cm air column of 10000 m³ the 52500 m³ of soil bring 13125 m³ of pore air. Worked
    // by hand for benzene over the whole volume of 3077515 m³: the air is .75142 % of it, and
    // with KH .225 against the water's 97.481 % it takes .15798 % of the solute.
    const auto [land, ground, mini] = compute_ecosystem_model({.air_height_m = 0.01F}, benzene);
    EXPECT_NEAR(land.air.volume, 23'125, 1e-3);
    EXPECT_NEAR(land.air.volume_percent, 0.751418, 1e-6);
    EXPECT_NEAR(land.air.solute_percent, 0.157980, 1e-5);
    EXPECT_NEAR(land.water.solute_percent, 91.0875, 1e-3);
    EXPECT_NEAR(land.soil_water.solute_percent, 0.398508, 1e-5);
    EXPECT_NEAR(land.percent_in_water(), 91.0875 + 0.398508, 1e-3) << "WATER + S WAT";
}

TEST_F(Ecosystem, ShowsAndPrintsTheResults) {
    chemical = {3, 2, 0.01F, 10, "2,4-dichlorophenol (test)"};
    const auto shown = run({"5", "6", "50", "3", enter, "g", "4"});
    EXPECT_EQ(chemical.chemical_name, "2,4-DICHLOROPHENOL -TEST-");
    const Screen& first = shown.screen_with("LOAD IS  50  Kg");
    EXPECT_EQ(first.row_text(6),
              "VOLUME    .10000E+11 .30000E+07 .26250E+05 .13125E+05 .15012E+05 .30000E+01");
    const Screen& second = shown.screen_with("** Pond model **");
    EXPECT_EQ(second.row_text(17), " % volume             99.5025   0.50000   .001000   .000100");
    EXPECT_THAT(second.row_text(18),
                testing::StartsWith(" % solute" + std::string(12, ' ') + "66.6444"));
    // Two thirds of 50 kg in 10 million m³ of water
    EXPECT_THAT(second.row_text(21),
                testing::StartsWith("Conc" + std::string(18, ' ') + "0.00333"));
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
    // Edited, the share under water may go up to the whole area.
    EXPECT_EQ(run({"5", "2", "y", "3", "99.5"}).row(7),
              "3 - PERCENT OF AREA UNDER WATER         99.5");
    // A percentage of organic carbon goes no higher than 100.
    EXPECT_TRUE(run({"5", "2", "y", "10", "100.5"}).showed("Value out of range"));
}

TEST_F(Ecosystem, ANewParameterAnsweredZeroTakesItsLeastValue) {
    chemical = benzene;
    const auto shown = run(Inputs{"5", "1"} + Inputs(10, "0") + Inputs{"2"});
    const char* least[] = {" 1000000", " 1", " .001", " .1", " .1",
                           " .01",     " 1", " 1",    " .1", " .01"};
    for (int item = 1; item <= 10; ++item) {
        EXPECT_THAT(shown.row(4 + item), testing::EndsWith(least[item - 1])) << "item " << item;
    }
}

TEST_F(Ecosystem, ASoilDepthAnsweredZeroIsAMillimetre) {
    // The default site, entered by hand with 0 for the depth of soil, which stands for 0.1 cm:
    // 700000 m² of land hold 700 m³ of soil, 350 m³ of it solids and 175 m³ water. Worked by hand
    // for log Koc 3, log BCF 2 and KH .01 over the 10003015715 m³ of the whole site: the soil
    // solids take .016743 % of the solute and sediment 1.43629 %, so that 200 kg leave .03827 ppm
    // in the soil.
    chemical = {3, 2, 0.01F, 10, "Soil test"};
    const Inputs site{"1000000", "10000", "30", "10", "5", "10", "4", "1", "0", "2"};
    const auto shown = run(Inputs{"5", "1"} + site + Inputs{"3"});
    const Screen& results = shown.screen_with("LOAD IS");
    EXPECT_EQ(results.row_text(6),
              "VOLUME    .10000E+11 .30000E+07 .35000E+03 .17500E+03 .15012E+05 .30000E+01");
    EXPECT_EQ(results.row_text(9),
              "% SOLUTE      95.676      2.870      0.017      0.000      1.436      0.000");
    EXPECT_EQ(results.row_text(13), std::string(19, ' ') + "% Solute in  SOIL +   SED  1.5");
    EXPECT_EQ(results.row_text(19), "CONC IN SOIL IS       0.03827 ppm");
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
    ASSERT_TRUE(shown.screen().canvas()) << "no picture";
    std::vector<std::string> labels;
    for (const Caption& caption : shown.screen().canvas()->captions())
        labels.push_back(caption.text);
    EXPECT_THAT(labels, testing::ElementsAre("WATER", "SOIL"));
}

TEST(EcosystemFont, DrawsEachCharacterByItsStrokes) {
    struct Glyph {
        char character;
        std::string_view strokes;
    };
    const Glyph font[] = {
        {'A', "BD1D5BU2R4BD2U5H1L2G1BU1"},
        {'B', "D6R3E1U1H1L3BR3E1U1H1L3"},
        {'C', "BD1D4F1R2E1BU4H1L2G1BU"},
        {'D', "D6R3E1U4H1L3"},
        {'E', "D6R4BU3BL1L3BU3R4BL4"},
        {'F', "D6BU3R3BL3U3R4BL4"},
        {'G', "BD1D4F1R3U3L1BU3BR1L3G1BU1"},
        {'H', "D6BU3R4BD3U6BL4"},
        {'I', "BD6BR1R2BL1U6BR1L2BL1"},
        {'J', "BD5F1R1E1U5BL3"},
        {'K', "D6BU3R1F3BU6G3L1BU3"},
        {'L', "D6R4BL4BU6"},
        {'M', "D6BR4U6G2H2"},
        {'N', "D6BR4U6BD4H4"},
        {'O', "BD1D4F1R2E1U4H1L2G1BU1"},
        {'P', "D6BU3R3E1U1H1L3"},
        {'Q', "BD1D4F1R1BR2H2BF1BG1E2U3H1L2G1BU1"},
        {'R', "D6BR4H3BL1R3E1U1H1L3"},
        {'S', "BD6R3E1U1H1L2H1U1E1R3BL4"},
        {'T', "BD6BR2U6BR2L4"},
        {'U', "D5F1R3E1U5BL4"},
        {'V', "D3F1D1F1E1U1E1U3BL4"},
        {'W', "D5F1E1U1BD1F1E1U5BL4"},
        {'X', "BD6U1E4U1BD6U1H4U1"},
        {'Y', "D2F2D2BU2E2U2BL4"},
        {'Z', "BD6BR4L4U1E4U1L4"},
        {' ', ""},
        {'.', "BD6BR1U1R1D1L1BL1BU6"},
        {',', "BD6BR1U1R1D2G1BU2R1BL2BU6"},
        {'0', "BD1D4F1R2E1U4H1L2G1BR4G4BU5"},
        {'1', "BD1BR1E1D6BR1L2BL2BU6"},
        {'2', "BD1E1R2F1D1G1L2G1D1F1R3BU6BL4"},
        {'3', "BD1E1R2F1D1G1L1BR1F1D1G1L2H1BU5"},
        {'4', "D4R4BD2BL1U6BL3"},
        {'5', "BD1D1F1R2F1D1G1L2H1BU4E1R3BL4"},
        {'6', "BD1D4F1R2E1U1H1L2G1BU3E1R2F1BU1BL4"},
        {'7', "BD1E1R3D6BL4BU6"},
        {'8', "BD1D1F1G1D1F1R2E1U1H1L2BR2E1U1H1L2G1BU1"},
        {'9', "BD1D1F1R2E1U1H1L2G1BD4F1R2E1U3BU2BL4"},
        {'-', "BD3BR1R3BU3BL3"},
    };
    for (const auto& [character, strokes] : font) {
        SCOPED_TRACE(character);
        // Followed by an H, which shows where the pen goes on to.
        Canvas expected{GraphicsMode::cga_medium};
        expected.move_pen({100, 50});
        expected.draw("C3");
        expected.draw(strokes);
        expected.draw("BR7D6BU3R4BD3U6BL4");
        Canvas drawn{GraphicsMode::cga_medium};
        draw_font_text(drawn, {100, 50}, std::string{character} + "H", 3);
        EXPECT_TRUE(draws_over(drawn, expected));
        EXPECT_TRUE(draws_over(expected, drawn)) << "and nothing more";
    }
}

struct Label {
    std::string_view name;
    float percent;
};

/// The subtitle at (10, 20) in ink 1, and each slice labelled in its ink 90 points out from the
/// centre along its middle, 30 points further left on the left-hand side.
Canvas pie_chart_texts(std::string_view subtitle, std::initializer_list<Label> labels) {
    Canvas canvas{GraphicsMode::cga_medium};
    draw_font_text(canvas, {10, 20}, subtitle, 1);
    float start = 0.25F;
    for (int i = 1; const auto& [name, percent] : labels) {
        const float width = std::min(percent * 6.28F / 100, 6.27F);
        const float middle = start + width / 2;
        float x = 145 + 90 * std::cos(middle);
        if (middle > 6.28F / 3 && middle < 2 * 6.28F / 3) x -= 30;
        const float y = std::clamp(90 - 90 * std::sin(middle), 30.0F, 170.0F);
        EXPECT_GE(width, 6.28F / 180) << name << " would not be drawn";
        draw_font_text(canvas, {x, y}, name, i > 3 ? i - 3 : i);
        start += width;
        ++i;
    }
    return canvas;
}

TEST_F(Ecosystem, PieChartsLabelTheirSlices) {
    // A shallow site with much sediment and fish, under a low air column, where every slice shows
    store.ecosystem_parameters = {.air_height_m = 1,
                                  .water_depth_m = 1,
                                  .sediment_thickness_cm = 50,
                                  .suspended_sediment_ppm = 50'000,
                                  .fish_ppm = 20'000,
                                  .soil_depth_cm = 30};
    chemical = {2, 2, 0.3F, 10, "Vinyl chloride"};
    const auto [land, ground, mini] = compute_ecosystem_model(store.ecosystem_parameters, chemical);
    const auto& [soil, pond] = mini;
    const Inputs to_charts{"", "5", enter, "5"};
    const struct {
        Inputs keys;
        Canvas texts;
    } charts[] = {
        {to_charts, pie_chart_texts("", {{"WATER", ground.water},
                                         {"SOIL ", ground.soil},
                                         {" SED ", ground.sediment},
                                         {"S SED", ground.suspended_sediment},
                                         {"FISH ", ground.fish}})},
        {to_charts + Inputs{enter},
         pie_chart_texts("VINYL CHLORIDE", {{"WATER", land.water.solute_percent},
                                            {"SOIL ", land.soil_solids.solute_percent},
                                            {"S WAT", land.soil_water.solute_percent},
                                            {" SED ", land.sediment.solute_percent},
                                            {"FISH ", land.fish.solute_percent},
                                            {"ATMOS", land.air.solute_percent}})},
        {to_charts + Inputs{enter, enter},
         pie_chart_texts("VINYL CHLORIDE", {{"S WAT", soil.water.solute_percent},
                                            {"S AIR", soil.air.solute_percent},
                                            {" SOIL", soil.solids.solute_percent}})},
        {to_charts + Inputs{enter, enter, enter},
         pie_chart_texts("VINYL CHLORIDE", {{"WATER", pond.water.solute_percent},
                                            {" SED ", pond.sediment.solute_percent},
                                            {"S SED", pond.suspended_sediment.solute_percent},
                                            {" FISH", pond.fish.solute_percent}})},
    };
    for (int chart = 1; const auto& [keys, texts] : charts) {
        SCOPED_TRACE(chart++);
        const auto shown = start(keys);
        ASSERT_TRUE(shown.screen().canvas());
        EXPECT_TRUE(draws_over(*shown.screen().canvas(), texts));
        // A glyph drawn over another's strokes, such as an E for an L, sets no pixel fewer.
        std::vector<std::string> shown_labels, expected_labels;
        for (const Caption& caption : shown.screen().canvas()->captions())
            shown_labels.push_back(caption.text);
        for (const Caption& caption : texts.captions()) expected_labels.push_back(caption.text);
        EXPECT_EQ(shown_labels, expected_labels);
    }
}

}  // namespace
}  // namespace vantorel::partitioning
