/*
 * Asks for one variable in three waters, lets resolve_mixture decide which is the mixture, and
 * shows the two shares as numbers and bars. Each pass opens a new Sheet, draws the picture before
 * it asks, and returns whether another pass follows. The picture and the bars share one window, in
 * which a bar's height is its percentage.
 */
#include "evaluation/plots/mixture_plot.h"

#include <cmath>

#include "evaluation/plots/geometry/mixture.h"
#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {
namespace {

constexpr Ink dilute_ink = 1;
constexpr Ink concentrated_ink = 2;
constexpr Ink mixture_ink = 3;
// The values take this row and the two below; the literal rows 21 to 23 further down belong to the
// same block and move with it.
constexpr int first_value_row = 21;

constexpr Label labels[] = {
    {6, 13, "Dilute"}, {10, 3, "Conc"}, {15, 9, "Mix"}, {2, 19, "100"}, {11, 19, " 50"},
};

void draw_picture(Sheet& sheet) {
    Canvas& canvas = sheet.canvas();
    canvas.set_viewport({1, 1}, {310, 150}, border_ink);
    canvas.set_window({0, 0}, {200, 110});

    canvas.circle({75, 78}, 20, dilute_ink);
    canvas.circle({20, 55}, 12, concentrated_ink);
    canvas.circle({48, 25}, 13, mixture_ink);
    canvas.line({67, 58}, {55, 38}, dilute_ink);
    canvas.draw("U3F3L3");
    canvas.line({32, 45}, {40, 38}, concentrated_ink);
    canvas.draw("U3G4R4");

    sheet.write(labels);
    draw_percent_axis(canvas, 110);
    draw_horizontal(canvas, 106, 110, 100, foreground_ink);
}

std::optional<MixtureValues> ask_values(Console& console) {
    MixtureValues values{};
    int asked = 0;
    for (float& value : values) {
        console.screen().at(first_value_row + asked, 2);
        value = console.ask_number(picture("Conc #    ? ", ++asked));
        // A 0 means stop, so the values still to come are not asked.
        if (value == 0) return std::nullopt;
    }
    return values;
}

void refuse_equal_values(Console& console) {
    Screen& screen = console.screen();
    for (int row = first_value_row; row < first_value_row + 3; ++row) screen.blank(row, 1, 39);
    screen.at(21, 10) << "Two values the same";
    screen.at(22, 10);
    console.pause("Press ENTER to continue? ");
}

void show_mixture(Sheet& sheet, const Mixture& mixture) {
    Screen& screen = sheet.screen();
    // Column 9 falls in the blanks of the prompt from ask_values; the row left without a letter is
    // the mixture.
    screen.at(first_value_row + mixture.concentrated, 9) << "C";
    screen.at(first_value_row + mixture.dilute, 9) << "D";
    screen.at(21, 24) << "Conc.";
    screen.at(21, 32) << "Dilute";
    screen.at(23, 22) << picture(" ###.# %", mixture.concentrated_percent);
    screen.at(23, 30) << picture(" ###.# %", 100 - mixture.concentrated_percent);

    // Cutting to a whole number first makes the bars add up to 100: 37.6 gives 37 and 63, while
    // the text shows 37.6 and 62.4.
    const float height = std::trunc(mixture.concentrated_percent);
    sheet.canvas().filled_box({125, 0}, {135, height}, concentrated_ink);
    sheet.canvas().filled_box({170, 0}, {180, 100 - height}, dilute_ink);
}

/// Whether another one is to follow.
bool plot_one_mixture(Console& console) {
    Sheet sheet{console, GraphicsMode::cga_medium};
    draw_picture(sheet);
    const auto values = ask_values(console);
    if (!values) return false;

    const auto mixture = resolve_mixture(*values);
    if (!mixture) {
        refuse_equal_values(console);
        // Equal values lead straight to a new set, with no question whether to stop.
        return true;
    }
    show_mixture(sheet, *mixture);
    sheet.screen().at(25, 1);
    return console.ask_upper("Enter Y to continue, N to stop ? ") == "Y";
}

}  // namespace

void draw_mixture_plot(Console& console) {
    while (plot_one_mixture(console)) {
    }
}

}  // namespace vantorel::evaluation::plots
