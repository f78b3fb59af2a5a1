/*
 * Draws two analyses as bars scaled to one common maximum, and the second minus the first as bars
 * above or below a zero line. draw_comparison_plot computes the bars once and hands them to one of
 * two layouts, each with its own Sheet, world window, inks and column spacing. The cga layout
 * needs two pages with a pause between them, while the ega layout fits three charts and a small
 * Piper diagram on one.
 */
#include "evaluation/plots/comparison_plot.h"

#include "evaluation/plots/geometry/comparison.h"
#include "evaluation/plots/piper_diagram.h"
#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {
namespace {

void await_enter(Sheet& sheet, int column, std::string_view prompt = "Press ENTER to continue ? ") {
    sheet.screen().at(25, column);
    sheet.console().pause(prompt);
}

namespace cga {

constexpr Ink first_ink = 1;
constexpr Ink second_ink = 2;

float left_of(Constituent ion) {
    // The constituents count from 1, so the columns start at 0, 26 and so on up to 182, and the
    // last bar ends at 192, inside the window's 200.
    return 26.0f * (static_cast<int>(ion) - 1);
}

void write_column_heads(Screen& screen) {
    for (const Constituent ion : compared_constituents) {
        // The heads stand at text columns 1, 6, 11 and so on: 26 world units are about 40 pixels,
        // or five characters, so this step and that of left_of change together.
        screen.at(1, 5 * static_cast<int>(ion) - 4) << constituent_table[ion].name;
    }
}

void draw_bars(Canvas& canvas, const BarHeights& heights, float base, Ink ink) {
    for (const Constituent ion : compared_constituents) {
        const float x = left_of(ion);
        canvas.box({x, base}, {x + 10, base + 100}, ink);
        canvas.filled_box({x, base}, {x + 10, base + heights[ion]}, ink);
    }
}

void draw_differences(Canvas& canvas, const BarHeights& differences) {
    draw_horizontal(canvas, 0, 182, 100, foreground_ink);
    for (const Constituent ion : compared_constituents) {
        const float x = left_of(ion);
        canvas.box({x, 100}, {x + 10, 200}, foreground_ink);
        canvas.box({x, 100}, {x + 10, 0}, foreground_ink);
        const float difference = differences[ion];
        // Nothing is painted for equal values, so the zero line stays as drawn.
        if (difference == 0) continue;
        canvas.filled_box({x, 100}, {x + 10, 100 + difference},
                          difference < 0 ? first_ink : second_ink);
    }
}

void draw(Console& console, const ComparisonPlot& plot, const ComparisonBars& bars) {
    Sheet sheet{console, GraphicsMode::cga_medium};
    Screen& screen = sheet.screen();
    Canvas& canvas = sheet.canvas();
    canvas.set_viewport({1, 1}, {310, 199});
    // The first chart takes 0 to 100 and the second 110 to 210, so the second analysis stands on
    // top and its name goes in the upper row. The second page takes 0 to 200, with its zero line
    // at 100.
    canvas.set_window({0, -25}, {200, 230});

    write_column_heads(screen);
    screen.at(2, 1) << plot.second.name << " in mg/L";
    screen.at(24, 1) << plot.first.name << " in mg/L";
    draw_bars(canvas, bars.first, 0, first_ink);
    draw_bars(canvas, bars.second, 110, second_ink);
    await_enter(sheet, 1);

    screen.clear();
    write_column_heads(screen);
    screen.at(2, 1) << plot.second.name.substr(0, 17) << " - " << plot.first.name.substr(0, 17);
    draw_differences(canvas, bars.difference);
    // The differences are left without the question mark of the first page.
    await_enter(sheet, 1, "Press ENTER to continue ");
}

}  // namespace cga

namespace ega {

constexpr Ink first_ink = 4;
constexpr Ink second_ink = 2;
constexpr Ink grid_ink = 7;

/// Na to HCO3.
constexpr auto shown_constituents = numbered_from_one<Constituent, 7>();

constexpr Label comparison_labels[] = {
    {24, 8, "Na"},  {24, 12, "K "},  {24, 16, "Ca"},   {24, 20, "Mg"},
    {24, 24, "Cl"}, {24, 28, "SO4"}, {24, 32, "HCO3"}, {24, 36, "  mg/L"},
};

// Each of the three charts is 200 units high.
constexpr float first_base = 450;
constexpr float second_base = 230;
constexpr float differences_base = 10;
// The middle of the lowest chart. Differences run from -100 to 100 at one unit per percent, while
// the upper two charts take two units.
constexpr float no_difference = 110;

float left_of(Constituent ion) {
    return 10.0f * static_cast<int>(ion);
}

void draw_grid(Canvas& canvas) {
    draw_horizontal(canvas, 0, 99, first_base, grid_ink);
    draw_horizontal(canvas, 0, 99, second_base, grid_ink);
    draw_horizontal(canvas, 10, 75, no_difference, grid_ink);
    canvas.box({0, 3}, {99, 657}, 1);
    for (const Constituent ion : shown_constituents) {
        const float x = left_of(ion);
        // Marks at 25, 50 and 75 percent of the upper charts, such as 450 + 2 * 25 = 500, and at
        // 50 above and below no_difference.
        for (const int y : {600, 550, 500, 380, 330, 280, 160, 60}) {
            draw_horizontal(canvas, x - 1, x, y, grid_ink);
        }
        for (const float base : {first_base, second_base, differences_base}) {
            canvas.box({x, base}, {x + 5, base + 200}, grid_ink);
        }
    }
}

void write_names(Screen& screen, const ComparisonPlot& plot) {
    const std::string first = plot.first.name.substr(0, 9);
    const std::string second = plot.second.name.substr(0, 9);
    screen.at(4, 34) << first;
    screen.at(12, 34) << second;
    screen.at(17, 34) << second;
    screen.at(19, 35) << "minus";
    screen.at(21, 34) << first;
}

void draw_bars(Canvas& canvas, const BarHeights& heights, float base, Ink ink) {
    for (const Constituent ion : shown_constituents) {
        const float x = left_of(ion);
        // Starting 2 units up leaves the base line visible; 40 percent in the first chart reaches
        // 450 + 80 = 530.
        canvas.filled_box({x, base + 2}, {x + 5, base + 2 * heights[ion]}, ink);
    }
}

void draw_differences(Canvas& canvas, const BarHeights& differences) {
    for (const Constituent ion : shown_constituents) {
        const float difference = differences[ion];
        if (difference == 0) continue;
        const float x = left_of(ion);
        // The bar starts just off the zero line and keeps its length: -30 runs from 108 to 78, and
        // 30 from 111 to 141.
        const float base = no_difference + (difference < 0 ? -2.0f : 1.0f);
        canvas.filled_box({x, base}, {x + 5, base + difference},
                          difference < 0 ? first_ink : second_ink);
    }
}

void draw(Console& console, const ComparisonPlot& plot, const ComparisonBars& bars) {
    Sheet sheet{console, GraphicsMode::ega_high};
    Canvas& canvas = sheet.canvas();
    sheet.screen().color(Color::yellow);
    sheet.write(comparison_labels);
    sheet.screen().color(Color::white);

    // The small Piper diagram shares this window: its calcium corner lies at x = 105, right of the
    // box that ends at 99, so a change here moves both.
    canvas.set_window({-10, -60}, {197, 660});
    draw_grid(canvas);
    write_names(sheet.screen(), plot);
    draw_bars(canvas, bars.first, first_base, first_ink);
    draw_bars(canvas, bars.second, second_base, second_ink);
    draw_differences(canvas, bars.difference);

    draw_small_piper_frame(sheet);
    draw_small_piper_point(canvas, plot.first, first_ink);
    draw_small_piper_point(canvas, plot.second, second_ink);
    await_enter(sheet, 10);
}

}  // namespace ega

}  // namespace

void draw_comparison_plot(Console& console, Graphics graphics, const ComparisonPlot& plot) {
    // The scale takes in CO3, which the ega layout does not show, so if CO3 alone is the largest,
    // no concentration bar there reaches full height.
    const ComparisonBars bars =
        comparison_bars(plot.first.concentration_mg_l, plot.second.concentration_mg_l);
    if (graphics == Graphics::ega) {
        ega::draw(console, plot, bars);
    } else {
        cga::draw(console, plot, bars);
    }
}

}  // namespace vantorel::evaluation::plots
