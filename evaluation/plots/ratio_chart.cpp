/*
 * Draws five ion ratios as bars and the mineral equivalents as a stack, with sea water marked
 * beside them. `draw_ratio_chart` sets the window for both groups: heights from 0 to 100 are
 * percentages, and the space below 0 holds the names. Where a ratio or the mineral equivalents
 * cannot be formed, the frame and the sea-water marks are drawn all the same.
 */
#include "evaluation/plots/ratio_chart.h"

#include "evaluation/plots/geometry/ratios.h"
#include "evaluation/plots/sheet.h"
#include "evaluation/plots/vector_font.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;

// `fraction` counts to 1 but `sea_water_percent` to 100. `name_y` alternates between -6 and -16,
// so that neighbouring names, which start 30 units apart, do not share a line.
struct RatioBar {
    float left;
    std::optional<float> fraction;
    Ink ink;
    float sea_water_percent;
    float name_y;
    std::string_view name;
};

// Ends one unit short of the bar: for a bar at 20 the mark runs from 17 to 19.
void draw_mark_before(Canvas& canvas, float bar_left, float y, Ink ink) {
    draw_horizontal(canvas, bar_left - 3, bar_left - 1, y, ink);
}

void draw_ratio_bars(Canvas& canvas, const SummaryInks& inks, const SummaryGraphic& summary) {
    const Concentrations& meq_l = summary.current_analysis.concentration_meq_l;
    const RatioBar bars[] = {
        {20, share(meq_l[Na], meq_l[Cl]), inks.dark, 46.16f, -6, "Na/(Na+Cl)"},
        {50, share(meq_l[Na], meq_l[K]), inks.dark, 97.9f, -16, "Na/(Na+K)"},
        {80, share(meq_l[Ca], meq_l[Mg]), inks.bright, 16.2f, -6, "Ca/(Ca+Mg)"},
        {110, share(meq_l[Ca], meq_l[SO4]), inks.bright, 26.65f, -16, "Ca/(Ca+SO4)"},
        {140, share(meq_l[HCO3], summary.silica_mmol_l), inks.white, 98.6f, -6, "Bi/(Bi+Si)"},
    };
    for (const RatioBar& bar : bars) {
        // A fraction of 0.25 fills the bar to 25. A missing one gives height 0, which leaves the
        // frame empty. The white frame comes after the fill, which would otherwise cover its edge.
        canvas.filled_box({bar.left, 0}, {bar.left + 10, bar.fraction.value_or(0) * 100}, bar.ink);
        canvas.box({bar.left, 0}, {bar.left + 10, 100}, inks.white);
        draw_mark_before(canvas, bar.left, bar.sea_water_percent, inks.bright);
        draw_mark_before(canvas, bar.left, 50, inks.white);
        draw_vector_text(canvas, {bar.left - 10, bar.name_y}, inks.white, bar.name);
    }
    draw_vector_text(canvas, {2, 44}, inks.bright, "SEA");
    draw_vector_text(canvas, {2, 51}, inks.white, "50%");
}

// `top` is a height above the axis, not the thickness of the layer.
struct Layer {
    float top;
    Ink ink;
};
using Stack = std::array<Layer, 3>;

Stack stack_of(MineralEquivalents minerals, const SummaryInks& inks) {
    return {{{minerals.calcite, inks.white},
             {minerals.calcite + minerals.gypsum, inks.bright},
             {minerals.calcite + minerals.gypsum + minerals.halite, inks.dark}}};
}

// Each layer starts where the one before it ended, so the tops must be in rising order.
void fill_stack(Canvas& canvas, float left, float right, const Stack& stack) {
    float bottom = 0;
    for (const Layer& layer : stack) {
        canvas.filled_box({left, bottom}, {right, layer.top}, layer.ink);
        bottom = layer.top;
    }
}

void draw_mineral_bars(Canvas& canvas, const SummaryInks& inks, const SummaryGraphic& summary) {
    if (const auto minerals =
            mineral_equivalents(summary.current_analysis.concentration_meq_l, summary.total_meq)) {
        const Stack stack = stack_of(*minerals, inks);
        fill_stack(canvas, 170, 180, stack);
        for (const Layer& layer : stack) draw_mark_before(canvas, 170, layer.top, layer.ink);
    }
    draw_mark_before(canvas, 170, 50, inks.white);

    const Stack sea_water = stack_of({.calcite = 0.38f, .gypsum = 2.62f, .halite = 77.4f}, inks);
    // The sea-water column has its marks on the right, since the analysis's own bar stands at its
    // left.
    for (const Layer& layer : sea_water) draw_horizontal(canvas, 183, 185, layer.top, inks.bright);
    fill_stack(canvas, 181, 183, sea_water);
    canvas.box({170, 0}, {180, 100}, inks.white);
    canvas.box({181, 0}, {183, 100}, inks.white);

    draw_vector_text(canvas, {185, 5}, inks.white, "CAL");
    draw_vector_text(canvas, {185, 35}, inks.bright, "GYP");
    draw_vector_text(canvas, {185, 65}, inks.dark_text, "HAL");
    draw_vector_text(canvas, {157, -16}, inks.white, "%TOTAL MEQ");
    draw_vector_text(canvas, {184, -6}, inks.bright, "SEA");
}

}  // namespace

void draw_ratio_chart(Canvas& canvas, const SummaryInks& inks, const SummaryGraphic& summary) {
    canvas.set_window({0, -20}, {200, 105});
    draw_ratio_bars(canvas, inks, summary);
    draw_mineral_bars(canvas, inks, summary);
}

}  // namespace vantorel::evaluation::plots
