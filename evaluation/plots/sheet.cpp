/*
 * Holds what the diagrams share: the choice of screen mode, labels, short strokes, the percent
 * axis and the pauses of a sequence.
 */
#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {

GraphicsMode graphics_screen_mode(Graphics graphics) {
    if (graphics == Graphics::ega) return GraphicsMode::ega_high;
    return graphics == Graphics::cga_high ? GraphicsMode::cga_high : GraphicsMode::cga_medium;
}

void Sheet::write(std::span<const Label> labels, int column_factor) {
    for (const Label& label : labels) {
        screen().at(label.row, column_factor * label.column) << label.text;
    }
}

void draw_from(Canvas& canvas, Point start, Ink ink, std::string_view drawing_string) {
    // A drawing string starts at the last point, so the point has to be set first.
    canvas.point(start, ink);
    canvas.draw(drawing_string);
}

void draw_horizontal(Canvas& canvas, float left, float right, float y, Ink ink) {
    canvas.line({left, y}, {right, y}, ink);
}

void draw_percent_axis(Canvas& canvas, float x) {
    canvas.line({x, 0}, {x, 100}, foreground_ink);
    for (int percent = 10; percent <= 100; percent += 10) {
        // The tick at 50 is twice as long as the others.
        const float length = percent == 50 ? 4 : 2;
        draw_horizontal(canvas, x - length, x, percent, foreground_ink);
    }
}

Key Pauses::pause() {
    // Once the stored key is P it is returned without a wait, so a sequence can no longer be
    // stopped by Escape.
    if (letter_of(pause_key_) != 'P') pause_key_ = console_.wait_key();
    return pause_key_;
}

}  // namespace vantorel::evaluation::plots
