/*
 * Draws Stiff polygons page by page, in panels side by side with three polygons in each.
 * `draw_stiff_pages` sets one window for all pages and takes the analyses off the front of its
 * span. For each page `draw_page` clears the screen, writes the headings, draws the axes and then
 * adds the polygons. `panel_of` derives the place of a panel from the layout, both in world units
 * and in text columns, so that the drawing and the text over it stay in step.
 */
#include "evaluation/plots/stiff_diagrams.h"

#include <algorithm>
#include <cmath>

#include "evaluation/plots/geometry/stiff.h"
#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {
namespace {

constexpr int polygons_per_panel = 3;
constexpr Ink polygon_ink = 14;
constexpr float axis_y = 50;
constexpr float top_y = 500;
constexpr float legend_ys[] = {490, 470, 450};
// The legend lines stop this far from either edge of the panel.
constexpr float legend_margin = 38;

/// One column of the page.
struct Panel {
    float centre;
    float half_width;
    int first_column;

    /// How far from the centre a polygon may reach.
    float limit() const { return half_width - 2; }
};

// Panel 1 of `stiff_9` has its centre at 220 + 100 = 320, a half width of 100 and its text from
// column 27 + 2 = 29.
Panel panel_of(const StiffLayout& layout, int number) {
    return {.centre = number * layout.pitch + layout.width / 2,
            .half_width = layout.width / 2,
            .first_column = number * layout.text_pitch + 2};
}

void write_headings(Screen& screen, const StiffLayout& layout, const Panel& panel) {
    const auto row = [&](int number) -> Screen& { return screen.at(number, panel.first_column); };
    const std::string gap = repeated(" ", layout.heading_gap);
    row(1) << "Na+K" << gap << "Cl";
    row(2) << "Ca" << gap << "HCO3";
    row(3) << "Mg " << gap << "SO4";
    row(24).spaces(layout.footer_inset) << "CATIONS       ANIONS";
    row(25).spaces(layout.footer_inset + 1) << "MEQ/L        MEQ/L";
}

void draw_tick_pair(Canvas& canvas, const Panel& panel, float distance, float y,
                    std::string_view stroke) {
    draw_from(canvas, {panel.centre - distance, y}, foreground_ink, stroke);
    draw_from(canvas, {panel.centre + distance, y}, foreground_ink, stroke);
}

// Marks a logarithmic scale that runs outward from the centre on both sides. The loop allows for
// five decades, and the width of the panel decides how many are seen.
void draw_ticks(Canvas& canvas, const Panel& panel) {
    for (int decade = 0; decade < 5; ++decade) {
        const float start = decade * stiff_units_per_decade;
        for (int multiple = 2; multiple <= 9; ++multiple) {
            // Cut to whole units. At 30 units to a decade, the spacing of the scale numbers, the 5
            // of the second decade lies at 30 + trunc(20.97) = 50.
            const float distance =
                start + std::trunc(stiff_units_per_decade * std::log10(multiple));
            // Distances grow with the multiple, so the rest of this decade would lie outside as
            // well.
            if (distance > panel.limit()) break;
            draw_tick_pair(canvas, panel, distance, axis_y, multiple == 5 ? "U2" : "U1");
        }
        const float end = start + stiff_units_per_decade;
        if (end <= panel.half_width) draw_tick_pair(canvas, panel, end, axis_y, "U4");
        // Beyond this distance there is no legend line to carry a tick. With a half width of 150
        // the lines reach 112, so ends at 30, 60 and 90 are marked but not one at 120.
        if (end > panel.half_width - legend_margin) continue;
        for (const float y : legend_ys) draw_tick_pair(canvas, panel, end, y, "U2");
    }
}

/// A power of ten in small digits that hang below `start`.
void draw_scale_number(Canvas& canvas, Point start, std::string_view number) {
    canvas.caption(number, [&] {
        canvas.point(start, foreground_ink);
        for (const char character : number) {
            // The dot itself is the point already set at `start`; this only moves the pen.
            if (character == '.') canvas.draw("BU1");
            // A zero ends where it began, while a one ends a unit to the left of its start. The
            // common step of 5 thus puts the next digit 5 units on after a zero and 4 after a one.
            if (character == '0') canvas.draw("E1R1F1D2G1L1H1U2");
            if (character == '1') canvas.draw("E1D4R1BL2L1BU3");
            canvas.draw("BR5");
        }
    });
}

void draw_scale_numbers(Canvas& canvas, const Panel& panel) {
    struct ScaleNumber {
        std::string_view text;
        float distance;
        float left_lead, right_lead;  ///< from its start to its tick, on either side
    };
    constexpr ScaleNumber numbers[] = {
        {"1", 30, 2, 2}, {"10", 60, 5, 5}, {"100", 90, 7, 8}, {"1000", 120, 9, 10}};

    for (const auto& [text, distance, left_lead, right_lead] : numbers) {
        // The distances rise, so the first number that does not fit ends the loop: a half width of
        // 150 shows all four, one of 100 stops after "100".
        if (distance > panel.half_width) break;
        draw_scale_number(canvas, {panel.centre - distance - left_lead, 75}, text);
        draw_scale_number(canvas, {panel.centre + distance - right_lead, 75}, text);
    }
    // The centre line stands for 0.1 on both sides, one decade below the "1".
    draw_scale_number(canvas, {panel.centre, 38}, ".1");
}

void draw_panel(Canvas& canvas, const Panel& panel) {
    const float left = panel.centre - panel.half_width;
    const float right = panel.centre + panel.half_width;
    canvas.box({left, axis_y}, {right, top_y}, foreground_ink);
    canvas.line({panel.centre, axis_y}, {panel.centre, top_y}, foreground_ink);
    for (const float y : legend_ys) {
        draw_horizontal(canvas, left + legend_margin, right - legend_margin, y, foreground_ink);
    }
    draw_ticks(canvas, panel);
    draw_scale_numbers(canvas, panel);
}

/// `place` counts from 0 down the first panel, then down the next.
void draw_stiff_polygon(Sheet& sheet, const StiffLayout& layout, int place,
                        const PlottedAnalysis& analysis) {
    // With `stiff_6`, place 4 gives panel 1 and row 1, so the foot is at 370 - 130 = 240 and the
    // name in text row 9 + 6 = 15. A place beyond the page would give a panel that the layout does
    // not have.
    const Panel panel = panel_of(layout, place / polygons_per_panel);
    const int row = place % polygons_per_panel;
    const Point foot{panel.centre, 370 - 130.0f * row};
    sheet.canvas().polyline(stiff_polygon(analysis.concentration_meq_l, foot, panel.limit()),
                            polygon_ink);
    sheet.screen().at(9 + 6 * row, panel.first_column + 3)
        << analysis.designation.substr(0, layout.name_length);
}

void draw_page(Sheet& sheet, const StiffLayout& layout, std::span<const PlottedAnalysis> page) {
    sheet.screen().clear();
    for (int number = 0; number < layout.panels; ++number) {
        write_headings(sheet.screen(), layout, panel_of(layout, number));
    }
    // After all the headings, whose blanks would rub out a neighbour's lines.
    for (int number = 0; number < layout.panels; ++number) {
        draw_panel(sheet.canvas(), panel_of(layout, number));
    }
    int place = 0;
    for (const PlottedAnalysis& analysis : page) {
        draw_stiff_polygon(sheet, layout, place++, analysis);
    }
}

}  // namespace

void draw_stiff_pages(Console& console, Graphics graphics, const StiffLayout& layout,
                      std::span<const PlottedAnalysis> analyses) {
    // The panels need 80 columns.
    Sheet sheet{console, graphics_screen_mode(std::max(graphics, Graphics::cga_high))};
    sheet.canvas().set_window({0, 0}, {650, top_y});

    const std::size_t per_page = polygons_per_panel * layout.panels;
    // Seven analyses with `stiff_6` make a page of six and a page of one. An empty span draws no
    // page and waits for no key.
    while (!analyses.empty()) {
        const auto page = analyses.first(std::min(per_page, analyses.size()));
        draw_page(sheet, layout, page);
        if (console.wait_key() == Key::escape) return;
        analyses = analyses.subspan(page.size());
    }
}

}  // namespace vantorel::evaluation::plots
