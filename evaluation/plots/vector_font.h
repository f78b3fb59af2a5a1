// Texts drawn in strokes, which can stand anywhere in a diagram.
#pragma once

#include <string_view>

#include "console/graphics/canvas.h"

namespace vantorel::evaluation::plots {

/// A capital is 4 pixels high and most characters advance 6, or twice that.
enum class TextSize { normal, doubled };

/// `start` is the left end of the base line. Each digit from 1 to 9 lowers the line for good, so
/// that formulas get their subscripts. The only small letters are a, g, i and l.
void draw_vector_text(Canvas& canvas, Point start, Ink ink, std::string_view text,
                      TextSize size = TextSize::normal);

/// Letter below letter, `pitch` world units apart.
void draw_vector_column(Canvas& canvas, Point start, float pitch, Ink ink, std::string_view word);

}  // namespace vantorel::evaluation::plots
