/*
 * Plots analyses as points on two diagrams: SAR against conductivity, and a calcium ratio against
 * a sodium ratio. Each frame function sets the window that its points rely on, so it has to run
 * before them. In a sequence, a point has one ink while its name is shown and gets another after
 * the pause, so that the points gather on one frame. An analysis without a point is passed over
 * without a pause. The insets use the same frames and points in two viewports, with no pauses.
 */
#include "evaluation/plots/point_diagrams.h"

#include <cmath>

#include "evaluation/plots/geometry/ratios.h"

namespace vantorel::evaluation::plots {
namespace {

constexpr Ink frame_ink = 2;
constexpr int name_row = 24;

// The columns of the large diagrams are those of a screen of 40.
// clang-format off
constexpr Label sar_labels[] = {
    {21, 5, "100"}, {21, 13, "250"}, {21, 22, "750"}, {21, 30, "2250"}, {21, 35, "5000"},
    {23, 15, "Conductivity"},
    {1, 4, "30"}, {4, 4, "25"}, {7, 4, "20"}, {10, 4, "15"}, {13, 4, "10"}, {16, 4, " 5"},
    {19, 4, " 0"},
};
constexpr Label sar_title[] = {{7, 1, "S"}, {11, 1, "A"}, {15, 1, "R"}};

constexpr Label bdp_labels[] = {
    {11, 1, "  Ca"}, {12, 1, "------"}, {13, 1, "Ca+SO4"},
    {1, 5, "1"}, {22, 5, "0"}, {23, 7, "0"}, {23, 40, "1"},
    {16, 22, "S"}, {3, 20, "B"}, {11, 23, "E"}, {20, 26, "L"},
};
// Apart from `bdp_labels`, because it has to be written again each time the name is cleared.
// Column 22 becomes 44 on a screen of 80.
constexpr Label bdp_title[] = {{name_row, 22, "Na/Na+Cl"}};

// The columns of both inset tables are those of a screen of 80, so these labels are written
// without a column factor.
constexpr Label sar_inset_labels[] = {
    {22, 7, "100"}, {22, 14, "250"}, {22, 22, "750"}, {22, 29, "2250"}, {22, 35, "5000"},
    {23, 15, "Conductivity"},
    {15, 1, "S"}, {17, 1, "A"}, {19, 1, "R"},
    {14, 4, "30"}, {16, 4, "20"}, {19, 4, "10"}, {21, 4, " 0"},
};
constexpr Label bdp_inset_labels[] = {
    {23, 62, "Na/Na+Cl"},
    {17, 43, "  Ca"}, {18, 43, "------"}, {19, 43, "Ca+SO4"},
    {14, 49, "1"}, {22, 49, "0"}, {23, 51, "0"}, {23, 79, "1"},
    {20, 64, "S"}, {15, 61, "B"}, {18, 64, "E"}, {22, 66, "L"},
};
// clang-format on

/// The border between two sodium-hazard classes: its SAR at the left and at the right edge.
struct SodiumBoundary {
    // Joined by a straight line over the logarithm of conductivity, from 100 to
    // `highest_conductivity`.
    float left, right;
};
constexpr SodiumBoundary sodium_boundaries[] = {{10, 2.447f}, {18, 6.675f}, {26, 10.94f}};
constexpr float salinity_boundaries[] = {250, 750, 2250};

// The x axis holds log10 of conductivity, so all places must go through `at`. The window is larger
// than the box to leave room for the scales: it runs from log10(50) = 1.70 to log10(7000) = 3.85,
// and the box starts at 2, so about 14 percent of the width is free at the left.
void draw_sar_frame(Canvas& canvas) {
    const auto at = [](float conductivity, float sar) {
        return Point{std::log10(conductivity), sar};
    };
    constexpr float left = 100;
    constexpr float right = highest_conductivity;

    canvas.set_window(at(50, -11), at(7000, 31));
    canvas.box(at(left, 0), at(right, highest_sar), frame_ink);
    for (const float conductivity : salinity_boundaries) {
        canvas.line(at(conductivity, 0), at(conductivity, highest_sar), frame_ink);
    }
    for (const SodiumBoundary& boundary : sodium_boundaries) {
        canvas.line(at(left, boundary.left), at(right, boundary.right), frame_ink);
    }
    // The ticks point inward: to the right from the left edge, to the left from the right edge.
    for (int sar = 0; sar <= highest_sar; sar += 5) {
        draw_from(canvas, at(left, sar), frame_ink, "R5");
        draw_from(canvas, at(right, sar), frame_ink, "L5");
    }
    for (const int conductivity : {200, 300, 400, 500, 1000, 2000, 3000, 4000, 5000}) {
        // The one full decade inside the box gets the longer tick; 100 is the left edge itself.
        const bool decade = conductivity == 1000;
        draw_from(canvas, at(conductivity, 0), frame_ink, decade ? "U5" : "U3");
        draw_from(canvas, at(conductivity, highest_sar), frame_ink, decade ? "D5" : "D3");
    }
}

void draw_bdp_frame(Canvas& canvas) {
    // Both ratios run from 0 to 1. The wide margin at the left and below, 0.2 of 1.22 or about 16
    // percent, is for the labels.
    canvas.set_window({-0.2f, -0.2f}, {1.02f, 1.02f});
    canvas.box({0, 0}, {1, 1}, frame_ink);
    canvas.line({0.5f, 0}, {0.5f, 1}, frame_ink);
    canvas.line({0, 0.5f}, {1, 0.5f}, frame_ink);
    canvas.line({0.2f, 1}, {0.45f, 0.6f}, frame_ink);
    canvas.line({0.5f, 0.15f}, {1, 0}, frame_ink);
    canvas.circle({0.5f, 0.5f}, 0.08f, frame_ink);
    canvas.circle({0.46f, 0.27f}, 0.04f, frame_ink);
}

// B moves without drawing. From the centre the pen goes up 3, strokes down 6, returns to the
// centre, goes left 3 and strokes right 6, so that the plus is centred on the start.
constexpr std::string_view plus = "BU3 D6 BU3 BL3 R6";

void mark_shown(Sheet& sheet, Point place) {
    draw_from(sheet.canvas(), place, sheet.is_ega() ? 11 : 3, plus);
}

// Strokes the same plus as `mark_shown` in the final ink. It must get the same place, or the first
// mark would stay visible beside it.
void mark_final(Sheet& sheet, Point place) {
    draw_from(sheet.canvas(), place, sheet.is_ega() ? 14 : 1, plus);
}

void write_name(Sheet& sheet, std::string_view name) {
    sheet.screen().at(name_row, 1) << name.substr(0, 30);
}

// Has to cover the longest text of the row. On EGA that is a name of 30 characters with the 12 of
// " - off graph" behind it, 42 in all; elsewhere the note starts at column 27 and ends at 38.
void clear_name(Sheet& sheet) {
    sheet.screen().blank(name_row, 1, sheet.is_ega() ? 79 : 39);
}

/// The point with its name, if the analysis has one on this diagram.
std::optional<Point> draw_sar_point(Sheet& sheet, const PlottedAnalysis& analysis) {
    const auto point = sar_point(analysis.concentration_meq_l, analysis.conductivity);
    if (!point) return std::nullopt;
    mark_shown(sheet, point->place);
    write_name(sheet, analysis.designation);
    if (point->off_graph) {
        // Off EGA the note has a fixed column and covers the end of a name longer than 26
        // characters. On EGA it simply follows the name.
        if (!sheet.is_ega()) sheet.screen().at(name_row, 27);
        sheet.screen() << " - off graph";
    }
    return point->place;
}

// Unlike `draw_sar_point`, it leaves the name to the caller.
std::optional<Point> draw_bdp_point(Sheet& sheet, const PlottedAnalysis& analysis) {
    const auto place = bdp_point(analysis.concentration_meq_l);
    if (place) mark_shown(sheet, *place);
    return place;
}

void run_sar_sequence(Sheet& sheet, std::span<const PlottedAnalysis> analyses) {
    Pauses pauses{sheet.console()};
    for (const PlottedAnalysis& analysis : analyses) {
        const auto place = draw_sar_point(sheet, analysis);
        if (!place) continue;
        // Escape ends the sequence with the current point still in its first ink and its name
        // still on the screen.
        if (pauses.pause() == Key::escape) return;
        mark_final(sheet, *place);
        clear_name(sheet);
    }
    write_name(sheet, last_analysis_label);
}

}  // namespace

void draw_sar_diagram(Console& console, Graphics graphics,
                      std::span<const PlottedAnalysis> analyses) {
    Sheet sheet{console, graphics_screen_mode(graphics)};
    draw_sar_frame(sheet.canvas());
    sheet.write(sar_labels, sheet.column_factor());
    // The title belongs in column 1 on a wide screen too, so it takes no column factor.
    sheet.write(sar_title);
    run_sar_sequence(sheet, analyses);
    console.wait_key();
}

void draw_bdp_graph(Console& console, Graphics graphics,
                    std::span<const PlottedAnalysis> analyses) {
    Sheet sheet{console, graphics_screen_mode(graphics)};
    draw_bdp_frame(sheet.canvas());
    sheet.write(bdp_labels, sheet.column_factor());
    sheet.write(bdp_title, sheet.column_factor());

    Pauses pauses{console};
    for (const PlottedAnalysis& analysis : analyses) {
        const auto place = draw_bdp_point(sheet, analysis);
        if (!place) continue;
        write_name(sheet, analysis.designation);
        pauses.pause();
        clear_name(sheet);
        sheet.write(bdp_title, sheet.column_factor());  // it shares its row with the name
        mark_final(sheet, *place);
    }
    write_name(sheet, last_analysis_label);
    console.wait_key();
}

void draw_insets(Sheet& sheet, const PlottedAnalysis& analysis) {
    Canvas& canvas = sheet.canvas();
    // The viewport comes before the frame, which then sets its window and draws inside it.
    canvas.set_viewport({20, 180}, {300, 330});
    draw_sar_frame(canvas);
    sheet.write(sar_inset_labels);
    if (const auto place = draw_sar_point(sheet, analysis)) mark_final(sheet, *place);

    canvas.set_viewport({353, 182}, {636, 330});
    draw_bdp_frame(canvas);
    sheet.write(bdp_inset_labels);  // before the point, which a field's letter would rub out
    if (const auto place = draw_bdp_point(sheet, analysis)) mark_final(sheet, *place);
}

}  // namespace vantorel::evaluation::plots
