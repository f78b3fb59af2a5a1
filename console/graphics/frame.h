// A graphics screen as a finished picture, and the forms in which that is shown or stored.
#pragma once

#include <string>
#include <vector>

#include "console/color.h"
#include "console/screen.h"

namespace vantorel {

struct Frame {
    int width = 0;
    int height = 0;

    /// Row by row from the top.
    std::vector<Color> pixels = std::vector<Color>(static_cast<std::size_t>(width * height));

    Color& at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }
};

/// The drawing with the text over it, at the given size. `screen` must be in a graphics mode.
Frame render_frame(const Screen& screen, int width = 1280, int height = 960);

std::string encode_png(const Frame& frame);
std::string encode_sixel(const Frame& frame);

/// The kitty commands that show `frame` at the cursor, scaled to so many cells.
std::string encode_kitty(const Frame& frame, int columns, int rows);

}  // namespace vantorel
