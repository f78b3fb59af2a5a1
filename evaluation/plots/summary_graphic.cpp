/*
 * Draws the summary of one analysis: ion percentages, dissolved solids and the ratio chart. EGA
 * shows them on one screen together with the point diagrams; other settings show two screens in
 * turn, without those diagrams. `draw_summary` sets the viewport and the window on which its
 * helpers depend, and there heights from 0 to 100 are percentages. The inks come in from the
 * outermost functions, so the helpers serve both kinds of screen.
 */
#include "evaluation/plots/summary_graphic.h"

#include <algorithm>
#include <cmath>

#include "evaluation/plots/point_diagrams.h"
#include "evaluation/plots/ratio_chart.h"
#include "evaluation/plots/sheet.h"
#include "evaluation/plots/summary_inks.h"
#include "evaluation/plots/vector_font.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;

/// Percentages are formed only for a water with both cations and anions.
bool has_percentages(const SummaryGraphic& summary) {
    // Also keeps `silica_percent_of_anions` from dividing by zero.
    return summary.sum_of_cations != 0 && summary.sum_of_anions != 0;
}

float silica_percent_of_anions(const SummaryGraphic& summary) {
    // Silica is set against the anions and may exceed them: 3 mmol/L against a sum of 2 gives 150,
    // a case that `draw_silica_bar` handles.
    return has_percentages(summary) ? summary.silica_mmol_l * 100 / summary.sum_of_anions : 0;
}

/// A bar of 100 percent in three parts, which meet at two heights.
struct IonBar {
    // `lower` and `upper` are heights above the axis, not the sizes of parts. The fills expect 0
    // <= lower <= upper <= 100.
    float left;
    float lower, upper;
};

void fill_ion_bar(Canvas& canvas, const SummaryInks& inks, IonBar bar) {
    const float right = bar.left + 10;
    canvas.filled_box({bar.left, 0}, {right, bar.lower}, inks.bright);
    canvas.filled_box({bar.left, bar.lower}, {right, bar.upper}, inks.dark);
    canvas.filled_box({bar.left, bar.upper}, {right, 100}, inks.white);
}

void fill_ion_bars(Canvas& canvas, const SummaryInks& inks, const Concentrations& percent_meq) {
    // With Cl at 30 and SO4 at 20 the parts meet at 30 and 80. The middle part is whatever
    // remains, here 50, and is not read from an entry of its own.
    const IonBar anions{40, percent_meq[Cl], 100 - percent_meq[SO4]};
    const IonBar cations{90, percent_meq[Na], 100 - percent_meq[Ca]};
    fill_ion_bar(canvas, inks, anions);
    fill_ion_bar(canvas, inks, cations);
    for (const float y : {anions.lower, anions.upper}) {
        draw_horizontal(canvas, 37, 39, y, inks.white);
        // Carries the anion heights across the gap to the cation bar, so that the two can be
        // compared.
        canvas.line({51, y}, {89, y}, inks.bright, LinePattern::dotted);
    }
    for (const float y : {cations.lower, cations.upper}) {
        draw_horizontal(canvas, 101, 103, y, inks.white);
    }
}

/// It starts level with the top of the chloride if it fits there, and is open above 100 percent.
void draw_silica_bar(Canvas& canvas, Ink ink, float silica, float chloride) {
    // With chloride at 30, silica of 50 fills from 30 to 80. Silica of 80 would pass the top from
    // there, so it starts at 0 instead. Silica of 150 fills to 98, and two short side lines leave
    // the top open.
    if (silica <= 100 - chloride) {
        canvas.filled_box({20, chloride}, {30, chloride + silica}, ink);
    } else if (silica <= 100) {
        canvas.filled_box({20, 0}, {30, silica}, ink);
    } else {
        canvas.filled_box({20, 0}, {30, 98}, ink);
        canvas.line({20, 98}, {20, 100}, ink);
        canvas.line({30, 98}, {30, 100}, ink);
    }
}

void draw_percent_ions(Canvas& canvas, const SummaryInks& inks, const SummaryGraphic& summary) {
    const Concentrations& percent_meq = summary.current_analysis.percent_meq;
    draw_percent_axis(canvas, 10);
    if (has_percentages(summary)) fill_ion_bars(canvas, inks, percent_meq);
    // The frames follow the fills, and are drawn even when there are no percentages to fill them.
    canvas.box({40, 0}, {50, 100}, inks.bright);
    canvas.box({90, 0}, {100, 100}, inks.bright);
    draw_silica_bar(canvas, inks.dark, silica_percent_of_anions(summary), percent_meq[Cl]);

    draw_vector_text(canvas, {53, 10}, inks.bright, "Cl");
    draw_vector_text(canvas, {53, 50}, inks.dark_text, "HCO3");
    draw_vector_text(canvas, {53, 90}, inks.white, "SO4");
    draw_vector_text(canvas, {80, 10}, inks.bright, "Na");
    draw_vector_text(canvas, {80, 50}, inks.dark_text, "Mg");
    draw_vector_text(canvas, {80, 90}, inks.white, "Ca");
    draw_vector_text(canvas, {1, 103}, inks.white, "100%");
    draw_vector_text(canvas, {21, 105}, inks.dark_text, "SiO2");
    draw_vector_text(canvas, {1, 110}, inks.white, "PERCENT IONS", TextSize::doubled);
}

/// The left scale runs from 1 to 1000 mg/L, the right one from 100 to a million.
void draw_solids_scales(Canvas& canvas, const SummaryInks& inks, float tds) {
    // The logarithm exists only above zero; a TDS of 0 leaves the left bar at height 0.
    const float decades = tds > 0 ? std::log10(tds) : 0;
    // A decade is 33.3 high on the left scale and 25 on the right one, which starts at 100 mg/L.
    // For 35000 mg/L, 4.54 decades, the left bar stops at 99.9 and the right one reaches 25 * 2.54
    // = 63.6.
    canvas.filled_box({130, 0}, {140, 33.3f * std::min(decades, 3.0f)}, inks.solids);
    if (decades >= 2) canvas.filled_box({182, 0}, {192, 25 * (decades - 2)}, inks.solids);

    for (const float y : {33.3f, 66.6f}) draw_horizontal(canvas, 130, 140, y, inks.dark);
    for (const float y : {25.0f, 50.0f, 75.0f}) draw_horizontal(canvas, 182, 198, y, inks.dark);
    canvas.box({130, 0}, {140, 100}, inks.dark);
    canvas.box({182, 0}, {192, 100}, inks.dark);
    // The slanted lines join equal values on the two scales: 1000 mg/L is at 100 on the left and
    // 25 on the right, 100 mg/L at 66.6 and 0.
    canvas.line({140, 100}, {182, 25}, inks.dark);
    canvas.line({140, 66.6f}, {182, 0}, inks.dark);
}

void label_solids_scales(Canvas& canvas, Ink ink) {
    struct ScaleLabel {
        Point start;
        std::string_view text;
    };
    constexpr ScaleLabel labels[] = {
        {{125, 2}, "1"},    {{121, 33.3f}, "10"}, {{117, 66.6f}, "100"}, {{113, 99}, "1000"},
        {{168, 50}, "10K"}, {{164, 75}, "100K"},  {{160, 99}, "1000K"},
    };
    for (const ScaleLabel& label : labels) draw_vector_text(canvas, label.start, ink, label.text);

    // Each word starts just below the top of its decade on the right scale, so FRESH stands beside
    // 100 to 1000 mg/L and BRINE beside 100000 and more.
    constexpr ScaleLabel salinity_words[] = {
        {{195, 96}, "BRINE"}, {{195, 71}, "SALT"}, {{195, 46}, "BRACK"}, {{195, 21}, "FRESH"}};
    for (const ScaleLabel& word : salinity_words) {
        draw_vector_column(canvas, word.start, 5, ink, word.text);
    }
}

void draw_summary(Sheet& sheet, const SummaryInks& inks, const SummaryGraphic& summary) {
    Canvas& canvas = sheet.canvas();
    canvas.set_viewport({1, 1}, {310, 180}, border_ink);
    canvas.set_window({0, 0}, {200, 130});
    draw_percent_ions(canvas, inks, summary);
    draw_solids_scales(canvas, inks, summary.current_analysis.calculated_tds);
    label_solids_scales(canvas, inks.white);
    // Character cells are 8 pixels wide in both modes used here, so column 22 starts at pixel 168
    // on either screen.
    sheet.screen().at(2, 22) << "Dissolved solids";
}

void draw_on_one_screen(Console& console, const SummaryGraphic& summary) {
    Sheet sheet{console, GraphicsMode::ega_high};
    draw_summary(sheet, ega_summary_inks, summary);
    sheet.canvas().set_viewport({320, 1}, {630, 180}, border_ink);
    draw_ratio_chart(sheet.canvas(), ega_summary_inks, summary);
    // Goes last, because it replaces the viewport and the window with its own.
    draw_insets(sheet, summary.current_analysis);
    console.wait_key();
}

void draw_on_two_screens(Console& console, const SummaryGraphic& summary) {
    Sheet sheet{console, GraphicsMode::cga_medium};
    draw_summary(sheet, cga_summary_inks, summary);
    sheet.screen().at(24, 1) << "Sample: " << summary.current_analysis.designation.substr(0, 30);
    console.wait_key();

    // Text row 24 takes up pixel rows 184 to 191, below the viewport's end at 180, so the sample's
    // name lies outside the area cleared here. The ratio chart then fills the viewport that
    // `draw_summary` set.
    sheet.clear_viewport();
    draw_ratio_chart(sheet.canvas(), cga_summary_inks, summary);
    console.wait_key();
}

}  // namespace

void draw_summary_graphic(Console& console, Graphics graphics, const SummaryGraphic& summary) {
    if (graphics == Graphics::ega) {
        draw_on_one_screen(console, summary);
    } else {
        draw_on_two_screens(console, summary);
    }
}

}  // namespace vantorel::evaluation::plots
