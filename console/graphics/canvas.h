// The pixels of a graphics mode, and everything that draws on them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/color.h"
#include "console/graphics/point.h"

namespace vantorel {

enum class GraphicsMode {
    cga_medium = 1,  ///< 320 by 200, four colours, 40 text columns
    cga_high = 2,    ///< 640 by 200, two colours
    ega_low = 8,     ///< 640 by 200, sixteen colours
    ega_high = 9,    ///< 640 by 350, sixteen colours
};

/// Colours 1, 2 and 3 of `GraphicsMode::cga_medium`.
enum class Palette { green_red_brown = 0, cyan_magenta_white = 1 };

/// A colour number of the graphics mode; 0 is the background. One above the mode's highest is
/// drawn in the highest.
using Ink = int;

/// The colour of a drawing for which none is named: the mode's highest.
inline constexpr Ink foreground_ink = 15;

/// In pixels from the screen's top left corner.
struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
};

/// Both corners belong to it.
struct PixelBox {
    Pixel top_left, bottom_right;

    Pixel centre() const {
        return {(top_left.x + bottom_right.x) / 2, (top_left.y + bottom_right.y) / 2};
    }
    bool contains(Pixel pixel) const {
        return pixel.x >= top_left.x && pixel.x <= bottom_right.x && pixel.y >= top_left.y &&
               pixel.y <= bottom_right.y;
    }
    bool operator==(const PixelBox&) const = default;
};

/// One bit a pixel, the highest first.
enum class LinePattern : std::uint16_t { solid = 0xFFFF, dotted = 0xAAAA };

/// Radians, counter-clockwise from the right. A negative angle stands for its magnitude and also
/// draws the radius to that end.
struct Sweep {
    float start, end;
};

/// A text that was drawn in strokes.
struct Caption {
    std::string text;
    PixelBox box;
    Ink ink;
    bool operator==(const Caption&) const = default;
};

/// All drawing is clipped to the viewport, and a coordinate that is not finite draws nothing.
class Canvas {
public:
    explicit Canvas(GraphicsMode mode, Palette palette = Palette::cyan_magenta_white);

    /// The border lies just outside. The window, if any, now spans this viewport.
    void set_viewport(Pixel top_left, Pixel bottom_right, std::optional<Ink> border = {});

    /// World coordinates for the viewport, with y growing upwards.
    void set_window(Point bottom_left, Point top_right);

    /// Also gives the pen this place and this colour.
    void point(Point at, Ink ink);

    /// Places the pen without drawing.
    void move_pen(Point to);

    /// Leaves the pen at `to`, in this colour.
    void line(Point from, Point to, Ink ink, LinePattern pattern = LinePattern::solid);
    void polyline(std::span<const Point> points, Ink ink);
    void polyline(std::initializer_list<Point> points, Ink ink);
    void box(Point corner, Point opposite, Ink ink, LinePattern pattern = LinePattern::solid);
    void filled_box(Point corner, Point opposite, Ink ink);

    /// `radius` is in x units. `aspect` is height over width in pixels; without it the circle is
    /// round on a 4:3 screen. Above 1, the radius is the vertical one.
    void circle(Point centre, float radius, Ink ink, std::optional<float> aspect = {});
    void arc(Point centre, float radius, Ink ink, Sweep sweep, std::optional<float> aspect = {});

    /// Fills the area round `inside` as far as pixels of `boundary`, by default of `ink` itself.
    void fill(Point inside, Ink ink, std::optional<Ink> boundary = {});

    /// Moves the pen by a drawing string. U, D, L, R and the diagonals E, F, G, H move n units (1
    /// without a number); B before a move lifts the pen; Cn sets its colour and Sn its unit to n/4
    /// pixels, both until further notice. Anything else is a `std::invalid_argument`.
    void draw(std::string_view drawing_string);

    /// Declares that what `draw_strokes` draws reads as `text`. A display too coarse for the
    /// strokes shows the text in their place.
    void caption(std::string_view text, const std::function<void()>& draw_strokes);

    /// Back to the background colour, whatever the viewport.
    void erase(PixelBox area);
    void scroll_up(int lines);

    GraphicsMode mode() const { return mode_; }
    int width() const { return mode_ == GraphicsMode::cga_medium ? 320 : 640; }
    int height() const { return mode_ == GraphicsMode::ega_high ? 350 : 200; }
    PixelBox bounds() const { return {{0, 0}, {width() - 1, height() - 1}}; }
    PixelBox viewport() const { return viewport_; }
    Ink highest_ink() const;

    /// How `ink` looks in this mode and palette.
    Color color_of(Ink ink) const;

    /// Where `point` falls under the present viewport and window.
    Pixel pixel_of(Point point) const;

    /// `pixel` must lie within `bounds`.
    Ink ink_at(Pixel pixel) const { return pixels_[index(pixel)] & ink_bits; }
    bool in_caption(Pixel pixel) const { return (pixels_[index(pixel)] & caption_bit) != 0; }
    std::span<const Caption> captions() const { return captions_; }

    bool looks_like(const Canvas& other) const;

private:
    static constexpr std::uint8_t ink_bits = 0x0F;
    static constexpr std::uint8_t caption_bit = 0x10;

    /// A place in pixels that may lie anywhere.
    struct Place {
        double x, y;
    };
    struct Window {
        Point bottom_left, top_right;
    };

    int index(Pixel pixel) const { return pixel.y * width() + pixel.x; }
    Place place_of(Point point) const;
    double pixels_per_x_unit() const;
    Ink usable(Ink ink) const;
    void plot(Pixel pixel, Ink ink);
    void stroke(Place from, Place to, Ink ink, LinePattern pattern = LinePattern::solid);
    void ellipse(Point centre, float radius, Ink ink, std::optional<Sweep> sweep,
                 std::optional<float> aspect);

    GraphicsMode mode_;
    Palette palette_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Caption> captions_;
    std::optional<Caption> open_caption_;
    PixelBox viewport_;
    std::optional<Window> window_;
    Place pen_;
    Ink pen_ink_ = foreground_ink;
    int pen_scale_ = 4;
};

}  // namespace vantorel
