// The sixteen standard colours.
#pragma once

#include <cstdint>

namespace vantorel {

enum class Color : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    white,
    gray,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    bright_white,
};

struct Rgb {
    std::uint8_t red, green, blue;
};

/// Bits 0 to 2 of a colour's number switch blue, green and red on; bit 3 brightens all three.
constexpr Rgb rgb(Color color) {
    if (color == Color::brown) return {170, 85, 0};
    const auto number = static_cast<unsigned>(color);
    const auto level = [number](unsigned bit) {
        return static_cast<std::uint8_t>((number & bit ? 170 : 0) + (number & 8U ? 85 : 0));
    };
    return {level(4), level(2), level(1)};
}

}  // namespace vantorel
