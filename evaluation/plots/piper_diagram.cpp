/*
 * Draws Piper diagrams in two sizes with one set of functions: PiperSize holds the geometry,
 * PiperStyle the inks, labels and circle shape. The frame and the points are placed with the same
 * PiperConstants, so they fit together. A LargePiper owns its Sheet and sets the window and draws
 * the frame before a point can be marked, while the small diagram relies on a window that the
 * caller has set. In a sequence, an analysis is marked, and after a key marked again in its final
 * ink.
 */
#include "evaluation/plots/piper_diagram.h"

#include "evaluation/plots/geometry/piper.h"

namespace vantorel::evaluation::plots {
namespace {

struct LegendCircle {
    Point centre;
    float tds;
};

/// A tick leaves its side in a direction of its own: down, up to the left or up to the right.
struct TickStyle {
    float drop;  ///< from the base to the start of its ticks
    std::string_view base, left, right;
};

/// What tells the large diagram from the small one.
struct PiperSize {
    PiperConstants piper_constants;
    float apex_drop;  ///< keeps the top of the diamond inside the window
    TickStyle ticks;
    LegendCircle legend[3];
};

// The top of the diamond lies at 216 * 0.866025 * 1.4, about 261.9, just within the window's 262,
// so it needs no drop.
constexpr PiperSize large{
    .piper_constants =
        {.origin = {0, 0}, .side = 100, .gap = 8, .vertical_stretch = 1.4f, .circle_scale = 2},
    .apex_drop = 0,
    .ticks = {.drop = 1, .base = "D2", .left = "H2", .right = "E2"},
    .legend = {{{195, 235}, 100}, {{195, 210}, 1000}, {{195, 180}, 10000}},
};

// The origin and the stretch fit the window of the ega comparison plot and have to change with it.
// Without the drop, the top would lie at 300 + 84 * 0.866025 * 5, about 663.7, above that window's
// 660.
constexpr PiperSize small{
    .piper_constants =
        {.origin = {105, 300}, .side = 40, .gap = 2, .vertical_stretch = 5, .circle_scale = 1},
    .apex_drop = 17.32f,
    .ticks = {.drop = 2, .base = "D2", .left = "H1", .right = "E1"},
    .legend = {{{175, 620}, 100}, {{175, 590}, 1000}, {{175, 540}, 10000}},
};

struct PiperStyle {
    Ink frame_ink, tick_ink, legend_ink;
    float circle_aspect;
    // Views arrays of static duration, so a copied style stays valid.
    std::span<const Label> labels;
};

constexpr Label labels_for_40_columns[] = {
    {25, 3, "Ca"},    {25, 14, "Na+K"},  {25, 20, "HCO3+CO3"},  {25, 33, "Cl"},
    {12, 9, "Mg"},    {12, 27, "SO4"},   {1, 30, "TDS    PPM"}, {3, 37, "100"},
    {5, 35, "1,000"}, {8, 34, "10,000"},
};
constexpr Label labels_for_80_columns[] = {
    {25, 5, "Ca"},    {25, 31, "Na+K"},  {25, 39, "HCO3+CO3"},   {25, 67, "Cl"},
    {12, 19, "Mg"},   {12, 54, "SO4"},   {1, 60, "TDS     PPM"}, {3, 69, "100"},
    {5, 67, "1,000"}, {8, 66, "10,000"},
};
constexpr Label small_labels[] = {
    {14, 45, "Ca"}, {14, 59, "Na"},        {14, 62, "HCO3"}, {14, 77, "Cl"},   {7, 50, "Mg"},
    {7, 71, "SO4"}, {1, 71, "TDS    PPM"}, {2, 78, "100"},   {3, 76, "1,000"}, {5, 75, "10,000"},
};

// One entry for each Graphics value, in their numeric order, because LargePiper picks its style by
// index.
constexpr NumberedArray<Graphics, 3, PiperStyle> large_styles{{{
    {2, 2, 2, 0.9f, labels_for_40_columns},
    {1, 1, 1, 0.45f, labels_for_80_columns},
    {3, 3, 3, 0.8f, labels_for_80_columns},
}}};
constexpr PiperStyle small_style{1, 7, 3, 0.9f, small_labels};

void draw_ticks(Canvas& canvas, const PiperSize& size, Triangle triangle, Ink ink) {
    const auto tick = [&](float right, float top, Point offset, std::string_view stroke) {
        const Point on_side = in_triangle(size.piper_constants, triangle, right, top);
        draw_from(canvas, {on_side.x + offset.x, on_side.y + offset.y}, ink, stroke);
    };
    for (const float percent : {20.0f, 40.0f, 60.0f, 80.0f}) {
        tick(percent, 0, {0, -size.ticks.drop}, size.ticks.base);
        tick(0, percent, {-1, 1}, size.ticks.left);
        // Along the right side the two percentages add up to 100, so the tick at 20 up has 80 to
        // the right.
        tick(100 - percent, percent, {1, 1}, size.ticks.right);
    }
}

void draw_piper_frame(Sheet& sheet, const PiperSize& size, const PiperStyle& style) {
    Canvas& canvas = sheet.canvas();
    for (const Triangle triangle : {Triangle::cations, Triangle::anions}) {
        canvas.polyline(triangle_outline(size.piper_constants, triangle), style.frame_ink);
        draw_ticks(canvas, size, triangle, style.tick_ink);
    }
    auto diamond = diamond_outline(size.piper_constants);
    // Index 2 is the top vertex in the order that diamond_outline gives.
    diamond[2].y -= size.apex_drop;
    canvas.polyline(diamond, style.frame_ink);

    for (const LegendCircle& circle : size.legend) {
        // The radius comes from the same function as that of the points, so the sizes can be
        // compared: 4, 6 and 8 units in the large diagram, 2, 3 and 4 in the small one.
        canvas.circle(circle.centre, tds_radius(size.piper_constants, circle.tds), style.legend_ink,
                      style.circle_aspect);
    }
    sheet.write(style.labels);
}

void draw_piper_point(Canvas& canvas, const PiperPoint& point, Ink ink, float circle_aspect) {
    // Moves marked B draw nothing, so both strokes are centred on the point.
    constexpr std::string_view plus = "BL2R4BL2BU3D6";
    draw_from(canvas, point.cations, ink, plus);
    draw_from(canvas, point.anions, ink, plus);
    // The circle for the dissolved solids has its centre in the diamond, so without that point it
    // is left out too.
    if (!point.diamond) return;
    draw_from(canvas, *point.diamond, ink, plus);
    canvas.circle(*point.diamond, point.radius, ink, circle_aspect);
}

/// The diagram on a screen of its own.
class LargePiper {
public:
    LargePiper(Console& console, Graphics graphics)
        : sheet_{console, graphics_screen_mode(graphics)}, style_{large_styles[graphics]} {
        const float margin = 2 * large.piper_constants.gap;
        // The window has to be set before the frame is drawn, as the outlines are in world units;
        // the margin leaves room for the ticks.
        sheet_.canvas().set_window({-margin, -margin}, {262, 262});
        draw_piper_frame(sheet_, large, style_);
    }

    void write_name(std::string_view name) {
        // Padding overwrites the rest of a longer name from the step before.
        sheet_.screen().at(1, 1) << padded(name, sheet_.column_factor() == 1 ? 16 : 30);
    }
    void mark_shown(const PlottedAnalysis& analysis) { mark(analysis, 3); }
    // Drawn over the first mark at the same place, so only the ink changes.
    void mark_final(const PlottedAnalysis& analysis) { mark(analysis, sheet_.is_ega() ? 14 : 1); }

private:
    void mark(const PlottedAnalysis& analysis, Ink ink) {
        const PiperPoint point =
            piper_point(large.piper_constants, analysis.percent_meq, analysis.calculated_tds);
        draw_piper_point(sheet_.canvas(), point, ink, style_.circle_aspect);
    }

    Sheet sheet_;
    PiperStyle style_;
};

void run_sequence(LargePiper& diagram, Pauses pauses, std::span<const PlottedAnalysis> analyses) {
    for (const PlottedAnalysis& analysis : analyses) {
        diagram.write_name(analysis.designation);
        diagram.mark_shown(analysis);
        // Escape leaves the current analysis in its first ink and its name on the screen.
        if (pauses.pause() == Key::escape) return;
        diagram.mark_final(analysis);
    }
    diagram.write_name(last_analysis_label);
}

}  // namespace

void draw_piper_diagram(Console& console, Graphics graphics, const PlottedAnalysis& analysis) {
    LargePiper diagram{console, graphics};
    diagram.write_name(analysis.designation);
    diagram.mark_final(analysis);
    console.wait_key();
}

void draw_piper_sequence(Console& console, Graphics graphics,
                         std::span<const PlottedAnalysis> analyses) {
    LargePiper diagram{console, graphics};
    run_sequence(diagram, Pauses{console}, analyses);
    // Waits after Escape as well, so the diagram stays up until one more key.
    console.wait_key();
}

void draw_small_piper_frame(Sheet& sheet) {
    draw_piper_frame(sheet, small, small_style);
}

void draw_small_piper_point(Canvas& canvas, const ComparedAnalysis& analysis, Ink ink) {
    // The constants have to be those of draw_small_piper_frame, or the point would miss its
    // triangles.
    const PiperPoint point =
        piper_point(small.piper_constants, analysis.percent_meq, analysis.calculated_tds);
    draw_piper_point(canvas, point, ink, small_style.circle_aspect);
}

}  // namespace vantorel::evaluation::plots
