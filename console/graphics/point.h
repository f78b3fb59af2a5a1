// A place in a drawing, for the calculations that need to know no more of the console.
#pragma once

namespace vantorel {

/// In world units if a window is set, else in pixels from the viewport's top left corner.
struct Point {
    float x, y;
};

}  // namespace vantorel
