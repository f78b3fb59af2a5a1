/*
 * Draws a fixed sketch: labels as text, then circles, thin cyan arrows and thick magenta ones.
 * Text and shapes share no coordinates, so a label and the arrows that point to it have to be
 * moved together. A fill needs its outline drawn first, which sets the order of calls within an
 * arrow.
 */
#include "partitioning/pictures/partition_diagram.h"

#include <initializer_list>
#include <string_view>

namespace vantorel::partitioning {
namespace {

constexpr Ink cyan = 1;
constexpr Ink magenta = 2;

struct Label {
    std::string_view text;
    int row, column;
};

// A character cell is 8 pixels square in this mode, and rows and columns count from 1. Cf at row
// 19, column 31 thus begins at x 240, y 144, inside the circle round (245, 147).
constexpr Label labels[] = {
    {"Ca", 2, 20},  {"B.Pt", 3, 3}, {"H", 6, 21},    {"*", 7, 21},
    {"V.P.", 6, 7}, {"Cw", 10, 20}, {"S", 11, 5},    {"Koc", 14, 10},
    {"*", 13, 18},  {"*", 13, 24},  {"Kd", 14, 16},  {"BCF", 15, 25},
    {"Cs", 18, 10}, {"Cf", 19, 31}, {"Koc", 18, 20}, {"Kow", 21, 25},
};

// The line from the last corner to the first closes the outline; without it the fill would run
// out. There must be at least one corner, and the inside point must lie off the outline.
void fill_polygon(Canvas& canvas, std::initializer_list<Point> corners, Point inside, Ink ink) {
    canvas.polyline(corners, ink);
    canvas.line(*std::rbegin(corners), *corners.begin(), ink);
    canvas.fill(inside, ink);
}

void draw_compartments(Canvas& canvas) {
    canvas.circle({156, 12}, 20, magenta, 0.5F);   // air
    canvas.circle({158, 80}, 20, cyan, 1);         // water
    canvas.circle({70, 140}, 25, magenta, 0.6F);   // sediment
    canvas.circle({245, 147}, 25, magenta, 0.6F);  // fish
}

/// Thin arrows lead from a property to one that can be estimated from it.
void draw_estimates(Canvas& canvas) {
    // The arc ends near (18, 94) and (182, 162), where the two heads below have their tips, so new
    // angles need new heads.
    canvas.arc({120, 110}, 105, cyan, {2.9F, 5.35F}, 0.62F);
    canvas.polyline({{11, 103}, {16, 95}, {21, 103}}, cyan);
    canvas.polyline({{173, 158}, {181, 162}, {174, 169}}, cyan);

    canvas.line({14, 25}, {30, 40}, cyan);
    canvas.polyline({{30, 37}, {30, 40}, {27, 40}}, cyan);

    canvas.line({70, 42}, {140, 42}, cyan);
    canvas.line({40, 80}, {140, 44}, cyan);
    // On row 39 the slanted edge is at x 145, so the inside point at 144 is just within it.
    fill_polygon(canvas, {{142, 36}, {149, 43}, {142, 50}}, {144, 39}, cyan);

    canvas.line({40, 90}, {60, 100}, cyan);
    canvas.polyline({{58, 96}, {60, 100}, {56, 102}}, cyan);

    fill_polygon(canvas, {{105, 100}, {110, 105}, {105, 110}}, {106, 105}, cyan);
    canvas.line({90, 105}, {105, 105}, cyan);

    fill_polygon(canvas, {{142, 110}, {135, 110}, {135, 117}}, {136, 112}, cyan);
    canvas.line({137, 112}, {155, 130}, cyan);

    canvas.line({170, 145}, {180, 155}, cyan);
    canvas.polyline({{175, 145}, {170, 145}, {170, 150}}, cyan);

    fill_polygon(canvas, {{195, 135}, {200, 130}, {205, 135}}, {197, 134}, cyan);
    canvas.line({200, 158}, {200, 135}, cyan);
}

/// Thick arrows lead out of the water: a shaft filled between its outlines, under an open head.
void draw_partitioning(Canvas& canvas) {
    canvas.filled_box({155, 27}, {157, 38}, magenta);
    canvas.polyline({{150, 30}, {156, 24}, {162, 30}}, magenta);
    // The top of the shaft closes row 27 under this point, which keeps the colour in the tip of
    // the open head.
    canvas.fill({156, 26}, magenta);

    // The shaft has no edge from its last point to its first. The head closes that end, so it must
    // be drawn before the fill.
    canvas.polyline({{101, 127}, {115, 113}, {117, 116}, {104, 129}}, magenta);
    canvas.polyline({{100, 120}, {100, 130}, {110, 130}}, magenta);
    canvas.fill({114, 115}, magenta);

    canvas.polyline({{218, 134}, {206, 122}, {203, 124}, {215, 136}}, magenta);
    canvas.polyline({{218, 128}, {218, 137}, {210, 137}}, magenta);
    canvas.fill({210, 130}, magenta);
}

}  // namespace

void draw_partition_diagram(Console& console) {
    GraphicsScreen graphics{console.screen(), GraphicsMode::cga_medium};
    for (const auto& [text, row, column] : labels) console.screen().at(row, column) << text;
    draw_compartments(graphics.canvas());
    draw_estimates(graphics.canvas());
    draw_partitioning(graphics.canvas());
    console.wait_key();
}

}  // namespace vantorel::partitioning
