// Every picture of the diagrams, held whole: each pixel of the canvas, the PNG that a user keeps,
// and what a terminal without images shows, against references in pictures/.
//
// Each reference was adopted only after each of its elements had been checked once against the
// drawing's coordinates, and each plotted value against a calculation of its own, as each row says.
// Window to pixel: a world x maps to left + (x - x0) * (right - left) / (x1 - x0), and y the same
// way from the bottom of the viewport up; the screen is 640 by 350 (EGA), 640 by 200 (CGA high)
// or 320 by 200 (CGA medium).
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "console/graphics/frame.h"
#include "evaluation/plots/plots.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/support/dialogue.h"
#include "tests/support/reference_image.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;
using namespace test;

struct PictureCase {
    std::string_view reference;  ///< below pictures/
    PlotSelector selector;
    Graphics graphics;
    Inputs keys;  ///< to the page that is held
    Monitor monitor = Monitor::color;
};

/// The screen on which a case ends is held as the canvas, the saved PNG and the terminal's cells.
/// A monochrome monitor changes only what the terminal shows: its pixels are those of the colour
/// row of the same picture, and so only its cells are held.
void expect_pictures(const std::vector<PictureCase>& cases) {
    for (const PictureCase& each : cases) {
        const Transcript run = run_dialogue(
            [&](Console& console) {
                console.screen().set_monochrome(each.monitor == Monitor::monochrome);
                draw_plots(console, {.monitor = each.monitor, .graphics = each.graphics},
                           each.selector);
            },
            each.keys);
        ASSERT_TRUE(run.screen().canvas()) << each.reference << " ended in text mode";
        const std::string name = "evaluation/plots/pictures/" + std::string{each.reference};
        EXPECT_TRUE(matches_reference_text(terminal_cells(run.screen()), name + ".cells"));
        if (each.monitor == Monitor::monochrome) continue;
        EXPECT_TRUE(matches_reference(*run.screen().canvas(), name));
        EXPECT_TRUE(matches_reference(render_frame(run.screen()), name + ".saved"));
    }
}

/// Percent of meq/L: cations Na 40, K 5, Ca 35, Mg 20; anions Cl 30, SO4 20, HCO3 50; 1000 mg/L.
PlottedAnalysis mixed_water() {
    return {.designation = "Mixed",
            .calculated_tds = 1000,
            .percent_meq =
                ions({{Na, 40}, {K, 5}, {Ca, 35}, {Mg, 20}, {Cl, 30}, {SO4, 20}, {HCO3, 50}})};
}

/// Percent of meq/L: Ca 100, HCO3 100; 100 mg/L.
PlottedAnalysis lime_water() {
    return {.designation = "Lime",
            .calculated_tds = 100,
            .percent_meq = ions({{Ca, 100}, {HCO3, 100}})};
}

// Window (-16, -16) to (262, 262). Checked: the triangles' apexes (50, 121.24) and (166, 121.24)
// and the diamond's top (108, 261.89), all at k = 1.4; the ticks every 20 percent on each side;
// the legend circles of radius 4, 6 and 8 round (195, 235), (195, 210) and (195, 180); each
// label's row and column. Mixed, by hand: cation point (20 cos60 + 45, 20 k sin60) = (55, 24.25),
// anion point (116 + 30 + 10, 24.25) = (156, 24.25), diamond point with d = 121 at
// (105.5, 146.70), its circle of ln(1000) 0.4343 2 = 6.0 units. Lime at (0, 0), (116, 0) and, with
// d = 116, (58, 140.67), in the colour 3 of a point still shown. Frame and point colours 3 and 14
// (EGA), 2 and 1 (CGA medium: green and light cyan in palette 1), 1 and 1 (CGA high).
TEST(Pictures, PiperDiagram) {
    const LastEntryPlot last_entry{PlotType::piper, mixed_water()};
    const SequencePlot sequence{PlotType::piper, {mixed_water(), lime_water()}};
    expect_pictures({
        {"piper_ega", last_entry, Graphics::ega, {}},
        {"piper_cga_medium", last_entry, Graphics::cga_medium, {}},
        {"piper_cga_high", last_entry, Graphics::cga_high, {}},
        {"piper_ega_monochrome", last_entry, Graphics::ega, {}, Monitor::monochrome},
        {"piper_sequence_ega", sequence, Graphics::ega, {' '}},
    });
}

/// In meq/L: Na 10, Cl 5, Ca 2, SO4 6, Mg 0; 2000 umho/cm. SAR 10 at log10(2000) = 3.301; on the
/// BDP graph Na/(Na+Cl) = 0.667 and Ca/(Ca+SO4) = 0.25.
PlottedAnalysis well_water() {
    return {.designation = "Well",
            .conductivity = 2000,
            .concentration_meq_l = ions({{Na, 10}, {Cl, 5}, {Ca, 2}, {SO4, 6}})};
}

// Salinity hazard: window (log10 50, -11) to (log10 7000, 31); checked the box from 100 to 5000,
// the class lines at 250, 750 and 2250 and the three sodium lines to 2.447, 6.675 and 10.94 at
// 5000; the SAR ticks every 5 at both sides, the conductivity ticks at 200 to 500, 2000 to 5000
// (3 units) and 1000 (5 units); the Well symbol at (3.301, 10), shown in 11 and final in 14.
// BDP: window (-0.2, -0.2) to (1.02, 1.02); checked the box, the cross at 0.5, the lines from
// (0.2, 1) to (0.45, 0.6) and from (0.5, 0.15) to (1, 0), the circles of 0.08 round (0.5, 0.5) and
// 0.04 round (0.46, 0.27), each label's place, and the Well symbol at (0.667, 0.25).
TEST(Pictures, SalinityHazardAndBdp) {
    const SequencePlot sar{PlotType::sar, {well_water()}};
    const SequencePlot bdp{PlotType::bdp, {well_water()}};
    expect_pictures({
        {"sar_ega", sar, Graphics::ega, {}},
        {"sar_ega_final", sar, Graphics::ega, {' '}},
        {"sar_cga_medium", sar, Graphics::cga_medium, {}},
        {"sar_cga_high", sar, Graphics::cga_high, {}},
        {"bdp_ega", bdp, Graphics::ega, {}},
        {"bdp_cga_medium", bdp, Graphics::cga_medium, {' '}},
        {"bdp_cga_high", bdp, Graphics::cga_high, {}},
    });
}

/// In meq/L, half-widths 30 log10(m) + 30: Na+K 10 (60), Ca 1 (30), Mg 0.1 (1), Cl 100 (90),
/// HCO3 + CO3 3 + 0.162 (45), SO4 0 (1); the second has Na+K 1000 (120, past the limits 148 and
/// 98 of three panels only).
SequencePlot stiff_waters(PlotType plot_type) {
    SequencePlot plot{plot_type};
    plot.plot_buffer.push_back(
        {.designation = "River",
         .concentration_meq_l =
             ions({{Na, 10}, {Ca, 1}, {Mg, 0.1f}, {Cl, 100}, {HCO3, 3}, {CO3, 0.1623f}})});
    plot.plot_buffer.push_back({.designation = "Brine",
                                .concentration_meq_l = ions(
                                    {{Na, 990}, {K, 10}, {Ca, 1}, {Mg, 1}, {Cl, 1000}, {SO4, 1}})});
    return plot;
}

// Window (0, 0) to (650, 500). Checked: the panel boxes and centre lines, the legend lines at 490,
// 470 and 450, the decade and minor ticks and the scale labels; River's vertices, by hand, at
// (cx - 1, 370), (cx - 30, 400), (cx - 60, 430), (cx + 90, 430), (cx + 45, 400), (cx + 1, 370).
// Brine in three panels (cx 100, limit 98): the Ca edge meets x = 2 at 270 + 30 - int(22 / 90 30)
// = 293, the HCO3 edge meets x = 198 at 270 + 30 - int(22 / 119 30) = 295; in two panels it is
// not cut, with vertices at cx - 120 and cx + 120 of row 2.
TEST(Pictures, StiffDiagrams) {
    expect_pictures({
        {"stiff_6_ega", stiff_waters(PlotType::stiff_6), Graphics::ega, {}},
        {"stiff_6_cga_medium", stiff_waters(PlotType::stiff_6), Graphics::cga_medium, {}},
        {"stiff_9_ega", stiff_waters(PlotType::stiff_9), Graphics::ega, {}},
        {"stiff_9_cga_high", stiff_waters(PlotType::stiff_9), Graphics::cga_high, {}},
    });
}

/// In mg/L: Na 46, Ca 20, Mg 5, Cl 17.7, SO4 24, HCO3 91.5, SiO2 60; 264.2 mg/L in all.
SummaryGraphic spring_water() {
    SummaryGraphic summary = summary_of(
        "Spring",
        ions({{Na, 46}, {Ca, 20}, {Mg, 5}, {Cl, 17.7f}, {SO4, 24}, {HCO3, 91.5f}, {SiO2, 60}}));
    summary.current_analysis.conductivity = 400;
    return summary;
}

// Spring, by hand from the formula weights: cations 2.0009 Na, 0.9980 Ca and 0.4114 Mg meq/L, so
// 58.67 % Na and 29.26 % Ca; anions 0.4993 Cl, 0.4997 SO4 and 1.4996 HCO3, so 19.98 % Cl and
// 20.00 % SO4; silica 0.9987 mmol/L, 39.97 % of the anions, drawn from 19.98 to 59.95; TDS
// log10 264.2 = 2.422, so 80.65 on the left scale and 10.55 on the right. Ratios: Na/(Na+Cl)
// 80.03, Na/(Na+K) 100, Ca/(Ca+Mg) 70.81, Ca/(Ca+SO4) 66.64, Bi/(Bi+Si) 60.03; CAL 0.998 and HAL
// 0.499 meq/L of 5.909 give 33.78 and 16.90 of the mineral bar, GYP 0. Checked each bar just
// below and above its top in each colour set, each scale, mark and vector text at its place.
TEST(Pictures, SummaryAndRatioChart) {
    expect_pictures({
        {"summary_ega", spring_water(), Graphics::ega, {}},
        {"summary_cga_medium", spring_water(), Graphics::cga_medium, {}},
        {"ratio_chart_cga_medium", spring_water(), Graphics::cga_medium, {' '}},
        {"ratio_chart_cga_high", spring_water(), Graphics::cga_high, {' '}},
    });
}

/// Ca 100, K 10, HCO3 100 mg/L against Na 100, K 10, Cl 100 mg/L: M is 100.
const ComparisonPlot lime_and_halite{compared("Lime", ions({{Ca, 100}, {K, 10}, {HCO3, 100}})),
                                     compared("Halite", ions({{Na, 100}, {K, 10}, {Cl, 100}}))};

// Mixture: window (0, 0) to (200, 110) in (1, 1) to (310, 150); F = (40 - 10) / (100 - 10) =
// 33.3 %, so bars to 33 in colour 2 and to 67 in colour 1; checked the circles, arrows, scale and
// texts at their places. Comparison, M = 100: on CGA, window (0, -25) to (200, 230), full bars of
// Ca and HCO3 (Lime) and of Na and Cl (Halite), K at 10; on the difference page Na and Cl 100 up
// from the line at 100 in colour 2, Ca and HCO3 100 down in colour 1, K nothing. On EGA, window
// (-10, -60) to (197, 660): Lime's bars from 452 up to 650 in 4, Halite's from 232 in 2, the
// differences from 111 up in 2 and from 108 down in 4; the small Piper diagram at (105, 300).
TEST(Pictures, MixtureAndComparison) {
    expect_pictures({
        {"mixture", MixturePlot{}, Graphics::ega, {"10", "100", "40"}},
        {"comparison_cga", lime_and_halite, Graphics::cga_medium, {}},
        {"comparison_cga_difference", lime_and_halite, Graphics::cga_medium, {enter}},
        {"comparison_ega", lime_and_halite, Graphics::ega, {}},
    });
}

}  // namespace
}  // namespace vantorel::evaluation::plots
