// A drawing string with the point from which it is drawn.
#pragma once

#include <string_view>

#include "console/graphics/canvas.h"

namespace vantorel::partitioning {

struct Figure {
    Point start;
    Ink ink;  ///< of the point at the start, and of strokes until they set their own colour
    std::string_view strokes;

    void draw_on(Canvas& canvas) const {
        canvas.point(start, ink);
        canvas.draw(strokes);
    }
};

}  // namespace vantorel::partitioning
