// The graphics screen on which a diagram is drawn, and the keys that pace a sequence on it.
#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "evaluation/plots/plots.h"

namespace vantorel::evaluation::plots {

GraphicsMode graphics_screen_mode(Graphics graphics);

/// Of the frame round a viewport.
inline constexpr Ink border_ink = 3;

/// A text in the character cells over a drawing.
struct Label {
    int row;
    int column;
    std::string_view text;
};

/// The console, in a graphics mode for as long as the sheet lives.
class Sheet {
public:
    Sheet(Console& console, GraphicsMode mode)
        : console_{console}, graphics_{console.screen(), mode} {}

    Console& console() { return console_; }
    Screen& screen() { return console_.screen(); }
    Canvas& canvas() { return graphics_.canvas(); }
    void clear_viewport() { graphics_.clear_viewport(); }

    bool is_ega() { return canvas().mode() == GraphicsMode::ega_high; }

    /// 1 on a screen of 40 columns, 2 on one of 80.
    int column_factor() { return screen().columns() / 40; }

    /// Each label goes to `column_factor` times its column.
    void write(std::span<const Label> labels, int column_factor = 1);

private:
    Console& console_;
    GraphicsScreen graphics_;
};

void draw_from(Canvas& canvas, Point start, Ink ink, std::string_view drawing_string);

void draw_horizontal(Canvas& canvas, float left, float right, float y, Ink ink);

/// An axis from 0 up to 100 percent, with a tick to the left at every ten.
void draw_percent_axis(Canvas& canvas, float x);

/// Takes the place of the name when a sequence is through.
inline constexpr std::string_view last_analysis_label = "LAST ANAL";

/// The pauses between the analyses of one sequence.
class Pauses {
public:
    explicit Pauses(Console& console) : console_{console} {}

    /// Gives the key that the user pressed. Once that was P, it no longer waits.
    Key pause();

private:
    Console& console_;
    Key pause_key_{};
};

}  // namespace vantorel::evaluation::plots
