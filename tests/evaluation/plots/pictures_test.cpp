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
