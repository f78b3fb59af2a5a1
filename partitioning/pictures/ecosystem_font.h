// The small vector font of the pie charts: capitals, digits and four signs.
#pragma once

#include <string>
#include <string_view>

#include "console/graphics/canvas.h"

namespace vantorel::partitioning {

/// In capitals, with a hyphen for each character that the font lacks.
std::string filter_name_for_font(std::string_view name);

/// `top_left` is the corner of the first character.
void draw_font_text(Canvas& canvas, Point top_left, std::string_view text, Ink ink);

/// As much of `text` as the font draws within `width` units.
std::string_view font_text_within(std::string_view text, float width);

}  // namespace vantorel::partitioning
