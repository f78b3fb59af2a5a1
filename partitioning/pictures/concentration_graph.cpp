/*
 * Plots concentration against time, with text for the axes and legends and canvas lines for the
 * curve. The least and greatest concentrations set the vertical scale and the first and last times
 * the horizontal one, and Axes maps each curve point to the screen with them. The text sits in
 * character cells and the curve in pixels, so the edges below and the rows and columns in
 * write_axes must be changed together.
 */
#include "partitioning/pictures/concentration_graph.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace vantorel::partitioning {
namespace {

// In two colours, each of these is drawn as white.
constexpr auto curve_ink = static_cast<Ink>(Color::yellow);
constexpr auto peak_ink = static_cast<Ink>(Color::light_blue);

// In cells of 8 by 8 pixels, the plot runs from the foot of row 22 up to the top of row 2, the
// rows of the lowest and highest labels. Across, it runs from the right side of the first + in
// column 13 to the left side of the last in column 73.
constexpr float left_edge = 104;
constexpr float bottom_edge = 176;
constexpr float plot_width = 472;
constexpr float plot_height = 168;

struct Range {
    double low, high;

    double at(double fraction) const { return std::lerp(low, high, fraction); }
    // The inverse of `at`: in a range of 0 to 8, the value 2 is the fraction 0.25. The two ends
    // must differ, which is why a flat curve never gets as far as Axes.
    float fraction_of(double value) const {
        return static_cast<float>((value - low) / (high - low));
    }
};

struct Axes {
    Range time, concentration;

    // Screen rows count downwards, so the height is subtracted: the least concentration lies at y
    // = 176 and the peak at y = 8.
    Point place_of(CurvePoint point) const {
        return {left_edge + plot_width * time.fraction_of(point.time_days),
                bottom_edge - plot_height * concentration.fraction_of(point.concentration)};
    }
};

void write_axes(Screen& screen, const Axes& axes) {
    for (int step = 0; step <= 20; ++step) {
        screen.at(22 - step, 1) << picture("  ###.##", axes.concentration.at(step / 20.0)) << '|';
    }
    screen.at(23, 9) << "|-";
    for (int step = 0; step <= 10; ++step) {
        screen.at(23, 11 + 6 * step) << "--+---";
        screen.at(24, 9 + 6 * step) << picture("##### ", axes.time.at(step / 10.0));
    }
}

void write_legends(Screen& screen, CurvePoint peak) {
    // One letter a row, in the column that the labels' pictures leave blank. The axes have to be
    // written first, or their blanks would wipe the letters out.
    for (int row = 3; const char letter : std::string_view{"Concentration mg/L"}) {
        screen.at(row++, 1) << letter;
    }
    screen.at(5, 40) << "Time = " << picture(" ##,###,###", peak.time_days) << " days";
    screen.at(6, 40) << "Max conc. = " << peak.concentration << " mg/L";
    screen.at(25, 24) << "Time in days    ";
}

}  // namespace

void show_concentration_graph(Console& console, Canvas& canvas, TransportPoint point,
                              std::span<const CurvePoint> curve) {
    Screen& screen = console.screen();
    screen.clear();
    screen.color(Color::yellow).spaces(10) << "Time vs Concentration   Point: (X = " << point.x_ft
                                           << " ft, Y = " << point.y_ft << " ft )\n";
    screen.color(Color::white);

    // The curve must not be empty, since the result is dereferenced at once. Of equal peaks the
    // first is taken.
    const CurvePoint peak = *std::ranges::max_element(curve, {}, &CurvePoint::concentration);
    const CurvePoint least = *std::ranges::min_element(curve, {}, &CurvePoint::concentration);
    if (peak.concentration == least.concentration) {
        screen << "NO CHANGE IN CONCENTRATION SO THERE IS NOTHING TO GRAPH\n";
        return console.pause("PRESS <RETURN> TO CONTINUE ? ");
    }
    const Axes axes{{curve.front().time_days, curve.back().time_days},
                    {least.concentration, peak.concentration}};
    write_axes(screen, axes);

    // The curve is the steps alone: from a later start, or above a least concentration of 0, day 0
    // lies outside the plot.
    std::vector<Point> places;
    // The curve must hold at least `curve_steps` points.
    for (const CurvePoint step : curve.first(curve_steps)) places.push_back(axes.place_of(step));
    canvas.polyline(places, curve_ink);
    write_legends(screen, peak);
    const Point top = axes.place_of(peak);
    // Drops a line from the peak to the time axis, to show its day there.
    canvas.line(top, {top.x, bottom_edge}, peak_ink);
    console.pause("(PRESS <RETURN> TO CONTINUE)", AfterAnswer::same_line);
}

}  // namespace vantorel::partitioning
