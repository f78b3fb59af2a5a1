// Analyses to coordinates, against values worked out by hand.
#include <gmock/gmock.h>

#include "evaluation/plots/geometry/comparison.h"
#include "evaluation/plots/geometry/mixture.h"
#include "evaluation/plots/geometry/piper.h"
#include "evaluation/plots/geometry/ratios.h"
#include "evaluation/plots/geometry/stiff.h"
#include "tests/evaluation/plots/waters.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;
using test::ions;
using testing::Each;
using testing::ElementsAre;
using testing::Optional;

// Matches a point by its two fields in order, each within 0.01, because the expected values are
// rounded to two decimals.
testing::Matcher<Point> at(float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 0.01f), testing::FloatNear(y, 0.01f));
}

// Side 100 and gap 8 put the anion triangle at x = 100 + 2 x 8 = 116. Heights are stretched by
// 1.4, and the closing 2 scales the circle.
constexpr PiperConstants piper{{0, 0}, 100, 8, 1.4f, 2};

TEST(PiperGeometry, PureWatersLieAtTheCorners) {
    // A triangle is 1.4 x 86.6025 = 121.24 high; the diamond starts at 1.4 x 8 x tan 60 = 19.40.
    const struct {
        // Li and K count with Na, Sr with Ca, Br and F with Cl, and CO3 with HCO3, so the last
        // three waters repeat points of the first two.
        Constituent cation, anion;
        testing::Matcher<Point> cations, anions, diamond;
    } waters[] = {
        {Na, Cl, at(100, 0), at(216, 0), at(158, 140.64f)},
        {Ca, HCO3, at(0, 0), at(116, 0), at(58, 140.64f)},
        {Ca, SO4, at(0, 0), at(166, 121.24f), at(108, 261.89f)},
        {Na, HCO3, at(100, 0), at(116, 0), at(108, 19.40f)},
        {Mg, Cl, at(50, 121.24f), at(216, 0), at(108, 261.89f)},
        {Li, Br, at(100, 0), at(216, 0), at(158, 140.64f)},
        {K, F, at(100, 0), at(216, 0), at(158, 140.64f)},
        {Sr, CO3, at(0, 0), at(116, 0), at(58, 140.64f)},
    };
    for (const auto& water : waters) {
        SCOPED_TRACE(constituent_table[water.cation].name);
        // The diamond point is where the 60 degree lines through both triangle points meet. For Na
        // and Cl that is halfway from 100 to 216, x = 158, at a height of 58 x tan 60 x 1.4 =
        // 140.64. The radius is 2 x log10(1000) = 6.
        const auto point =
            piper_point(piper, ions({{water.cation, 100}, {water.anion, 100}}), 1000);
        EXPECT_THAT(point.cations, water.cations);
        EXPECT_THAT(point.anions, water.anions);
        EXPECT_THAT(point.diamond, Optional(water.diamond));
        EXPECT_NEAR(point.radius, 6, 0.001);
    }
    // The outline is closed: it starts at the bottom corner and repeats it at the end.
    EXPECT_THAT(diamond_outline(piper),
                ElementsAre(at(108, 19.40f), at(58, 140.64f), at(108, 261.89f), at(158, 140.64f),
                            at(108, 19.40f)));
}

TEST(PiperGeometry, NoDiamondPointWithoutMajorCationsAndNoCircleWithoutSolids) {
    // Calcium is only 9 of 100 cation units, too small a share for a diamond point. Solids of 0 or
    // less have no logarithm, so the radius is 0.
    const auto point = piper_point(piper, ions({{Fe, 91}, {Ca, 9}, {SO4, 100}}), 0);
    EXPECT_FALSE(point.diamond);
    EXPECT_EQ(point.radius, 0);
    EXPECT_EQ(tds_radius(piper, -5), 0);
}

TEST(StiffGeometry, HalfWidthsGrowByThirtyADecade) {
    // The half-width is 30 x (1 + log10 of the meq/L), at least 1: Ca 1 gives 30, Na + K = 10
    // gives 60, HCO3 + CO3 = 100 gives 90. Mg at 0.05 would come out negative and is held at 1, as
    // is the absent SO4.
    const auto meq_l =
        ions({{Mg, 0.05f}, {Ca, 1}, {Na, 9}, {K, 1}, {Cl, 1000}, {HCO3, 60}, {CO3, 40}});
    EXPECT_THAT(stiff_polygon(meq_l, {150, 370}, 148),
                ElementsAre(at(150, 370), at(149, 370), at(120, 400), at(90, 430), at(270, 430),
                            at(240, 400), at(151, 370), at(150, 370)));
}

TEST(StiffGeometry, WhatLeavesThePanelRunsAlongItsEdge) {
    // From 120 to 60, an edge passes 98 after 22/60 of 30 = 11 units; to 30, after 7.
    EXPECT_THAT(
        stiff_polygon(ions({{Mg, 10}, {Ca, 1000}, {Na, 1000}, {Cl, 1}, {HCO3, 1000}, {SO4, 10}}),
                      {0, 0}, 98),
        ElementsAre(at(0, 0), at(-60, 0), at(-98, 19), at(-98, 30), at(-98, 60), at(30, 60),
                    at(98, 37), at(98, 30), at(98, 19), at(60, 0), at(0, 0)));
    // Here the middle row is inside the panel and its neighbours are outside. The crossing lies at
    // 22/90 of 30 = 7.33 and is taken as the whole number 7, hence 7 and 60 - 7 = 53.
    EXPECT_THAT(
        stiff_polygon(ions({{Mg, 1000}, {Ca, 1}, {Na, 1000}, {Cl, 1000}, {HCO3, 1}, {SO4, 1000}}),
                      {0, 0}, 98),
        ElementsAre(at(0, 0), at(-98, 0), at(-98, 7), at(-30, 30), at(-98, 53), at(-98, 60),
                    at(98, 60), at(98, 53), at(30, 30), at(98, 7), at(98, 0), at(0, 0)));
}

TEST(Ratios, SarPoint) {
    const auto meq_l = ions({{Na, 1.5f}, {K, 0.5f}, {Ca, 5}, {Mg, 3}});
    // K is left out of the ratio: 1.5 / sqrt((5 + 3) / 2) = 0.75. The x value is log10(100) = 2.
    EXPECT_THAT(sar_point(meq_l, 100)->place, at(2, 0.75f));
    // With 0 given, x is 3, the logarithm of 100 times the 10 meq/L of cations.
    EXPECT_THAT(sar_point(meq_l, 0)->place, at(3, 0.75f));
    EXPECT_FALSE(sar_point(meq_l, 5000)->off_graph);
    EXPECT_TRUE(sar_point(meq_l, 5001)->off_graph);
    // The ratio is 31 / sqrt(2 / 2) = 31, beyond the graph; a point is still returned, only
    // marked.
    EXPECT_TRUE(sar_point(ions({{Na, 31}, {Ca, 2}}), 1000)->off_graph);
    EXPECT_FALSE(sar_point(meq_l, -1));
    EXPECT_FALSE(sar_point(ions({{Na, 1}}), 500));
    EXPECT_FALSE(sar_point(ions({{Ca, 1}}), 500));
}

TEST(Ratios, BdpPoint) {
    // The coordinates are Na / (Na + Cl) = 1/4 and Ca / (Ca + SO4) = 4/5. If either sum is 0 there
    // is no point.
    EXPECT_THAT(bdp_point(ions({{Na, 1}, {Cl, 3}, {Ca, 4}, {SO4, 1}})), Optional(at(0.25f, 0.8f)));
    EXPECT_FALSE(bdp_point(ions({{Na, 1}, {Cl, 1}})));
    EXPECT_FALSE(bdp_point(ions({{Ca, 1}, {SO4, 1}})));
}

TEST(Ratios, GypsumGetsTheCalciumThatCalciteLeaves) {
    // Calcite takes 1 Ca with the HCO3, gypsum the 2 Ca left over, halite 5 Na with the Cl. Each
    // counts twice, for cation and anion, against the total of 20: 10, 20 and 50 %. A total of 0
    // gives no result.
    EXPECT_THAT(mineral_equivalents(ions({{Na, 7}, {Ca, 3}, {Cl, 5}, {SO4, 4}, {HCO3, 1}}), 20),
                Optional(testing::FieldsAre(10, 20, 50)));
    EXPECT_FALSE(mineral_equivalents({}, 0));
}

TEST(MixtureGeometry, TakesItsValuesInAnyOrderAndOfAnySize) {
    using testing::FieldsAre;
    // The result holds the positions, from 0, of the largest and smallest value, then the share of
    // the largest: (35 - 10) / (110 - 10) = 25 %.
    EXPECT_THAT(resolve_mixture({35, 10, 110}), Optional(FieldsAre(2, 1, 25)));
    // The span of 6e38 is more than a float can hold, yet the share must still come out as 50.
    EXPECT_THAT(resolve_mixture({3e38f, 1, -3e38f}), Optional(FieldsAre(0, 2, 50)));
    // When two of the values are equal, at either end, there is no mixture to resolve.
    EXPECT_FALSE(resolve_mixture({5, 7, 5}));
    EXPECT_FALSE(resolve_mixture({7, 7, 5}));
}

TEST(ComparisonGeometry, ScalesToTheLargestOfEightConstituents) {
    // SiO2 does not count for the scale, so the largest is CO3 with 200 and becomes 100. Na is
    // then 50 and 25, and the difference is second minus first, -25.
    const auto bars = comparison_bars(ions({{Na, 100}, {SiO2, 900}}), ions({{Na, 50}, {CO3, 200}}));
    EXPECT_EQ(bars.first[Na], 50);
    EXPECT_EQ(bars.difference[Na], -25);
    EXPECT_EQ(bars.second[CO3], 100);
    // With nothing but SiO2 the largest value is 0, and the bars must be 0 without a division by
    // it.
    EXPECT_THAT(comparison_bars({}, ions({{SiO2, 9}})).difference.values, Each(0));
    const auto dilute = comparison_bars(ions({{Na, 0.5f}}), ions({{Cl, 0.25f}}));
    EXPECT_EQ(dilute.first[Na], 100);
    EXPECT_EQ(dilute.second[Cl], 50);
}

}  // namespace
}  // namespace vantorel::evaluation::plots
