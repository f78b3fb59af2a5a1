/*
 * Rasterises lines, boxes, ellipses, area fills and drawing strings into one byte a pixel. World
 * coordinates pass through `place_of`, which applies the viewport and window, and then through
 * `stroke`, `ellipse`, `fill` or `filled_box` to `plot`, which clips, limits the ink and marks
 * captions. The pen is kept in pixels, and its ink and scale last between calls, so `draw` goes on
 * from where `line` or `point` stopped. The viewport is kept within the screen, and `plot` and
 * `fill` rely on that when they index the pixels.
 */
#include "console/graphics/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;

/// Far beyond every screen, and small enough for integer arithmetic.
constexpr double far_away = 1e6;

// Halves go up for either sign: 2.5 gives 3 and -2.5 gives -2. NaN would pass through the clamp
// and has no integer value, so it becomes a place off every screen.
int nearest_pixel(double coordinate) {
    if (std::isnan(coordinate)) return static_cast<int>(-far_away);
    return static_cast<int>(std::floor(std::clamp(coordinate, -far_away, far_away) + 0.5));
}

bool all_finite(auto... values) {
    return (std::isfinite(values) && ...);
}

PixelBox spanned_by(Pixel a, Pixel b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

/// Holds no pixel if the two do not meet.
PixelBox overlap(PixelBox a, PixelBox b) {
    // Ranges 0 to 3 and 5 to 9 give 5 to 3, an inverted box that `for_each_pixel` does not enter
    // and that contains no pixel.
    return {{std::max(a.top_left.x, b.top_left.x), std::max(a.top_left.y, b.top_left.y)},
            {std::min(a.bottom_right.x, b.bottom_right.x),
             std::min(a.bottom_right.y, b.bottom_right.y)}};
}

void for_each_pixel(PixelBox area, auto visit) {
    for (int y = area.top_left.y; y <= area.bottom_right.y; ++y) {
        for (int x = area.top_left.x; x <= area.bottom_right.x; ++x) visit(Pixel{x, y});
    }
}

/// Visits the whole numbers between `a` and `b` that also lie from `low` to `high`. Walking only
/// what can be seen is what keeps a wild coordinate cheap.
void for_each_step(double a, double b, int low, int high, auto visit) {
    const int last = std::min(nearest_pixel(std::max(a, b)), high);
    for (int i = std::max(nearest_pixel(std::min(a, b)), low); i <= last; ++i) visit(i);
}

// Compares how far `angle` and the end lie counter-clockwise from the start, so a sweep may cross
// zero: from 3π/2 to π/2 the end is π away, angle 0 is π/2 away and inside, angle π is 3π/2 away
// and outside.
bool sweeps_over(Sweep sweep, double angle) {
    const auto turned_from_start = [&](double to) {
        // `fmod` keeps the sign of its dividend. Two turns are added because `atan2` can give -π
        // and the start can be up to 2π.
        return std::fmod(to - std::abs(sweep.start) + 2 * full_turn, full_turn);
    };
    return turned_from_start(angle) <= turned_from_start(std::abs(sweep.end));
}

std::optional<Pixel> direction_of(char command) {
    constexpr std::string_view commands = "UDLREFGH";
    // In the order of `commands`, with y growing downwards: E, at place 4, goes right and up.
    constexpr std::array<Pixel, 8> directions{
        {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
    const std::size_t place = commands.find(command);
    if (place == std::string_view::npos) return std::nullopt;
    return directions[place];
}

/// Takes the blanks and digits behind a command off the front of a drawing string.
std::optional<int> take_argument(std::string_view& rest) {
    rest = trimmed(rest);
    std::optional<int> number;
    for (; !rest.empty() && is_digit(rest[0]); rest.remove_prefix(1)) {
        // The cap at each digit keeps a long number from overflowing. No digits at all gives
        // nothing, which callers tell apart from 0.
        number = std::min(number.value_or(0) * 10 + (rest[0] - '0'), 9999);
    }
    return number;
}

}  // namespace

// `mode_` is declared first, so `width()` and `height()` already work for the members after it.
// The pixels start as background, and the pen in the middle of the screen.
Canvas::Canvas(GraphicsMode mode, Palette palette)
    : mode_{mode},
      palette_{palette},
      pixels_(static_cast<std::size_t>(width() * height())),
      viewport_{bounds()},
      pen_{width() / 2.0, height() / 2.0} {}

void Canvas::set_viewport(Pixel top_left, Pixel bottom_right, std::optional<Ink> border) {
    if (border) {
        // The border lies one pixel outside the new viewport and would be clipped by it, or by the
        // old one, so it is drawn with the whole screen open.
        viewport_ = bounds();
        const std::array<Place, 4> corners{{{top_left.x - 1.0, top_left.y - 1.0},
                                            {bottom_right.x + 1.0, top_left.y - 1.0},
                                            {bottom_right.x + 1.0, bottom_right.y + 1.0},
                                            {top_left.x - 1.0, bottom_right.y + 1.0}}};
        for (std::size_t i = 0; i < 4; ++i) stroke(corners[i], corners[(i + 1) % 4], *border);
    }
    // The corners may come in any order. Cutting to the screen is what lets a pixel inside the
    // viewport be indexed without a further check.
    viewport_ = overlap(spanned_by(top_left, bottom_right), bounds());
}

// No scale is stored: `place_of` works it out at each call, so a later `set_viewport` stretches
// the same window over the new area.
void Canvas::set_window(Point bottom_left, Point top_right) {
    window_ = {bottom_left, top_right};
}

void Canvas::point(Point at, Ink ink) {
    line(at, at, ink);
}

void Canvas::move_pen(Point to) {
    pen_ = place_of(to);
}

void Canvas::line(Point from, Point to, Ink ink, LinePattern pattern) {
    stroke(place_of(from), place_of(to), ink, pattern);
    move_pen(to);
    pen_ink_ = ink;
}

void Canvas::polyline(std::span<const Point> points, Ink ink) {
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i], ink);
}

void Canvas::polyline(std::initializer_list<Point> points, Ink ink) {
    polyline(std::span{points.begin(), points.size()}, ink);
}

void Canvas::box(Point corner, Point opposite, Ink ink, LinePattern pattern) {
    // Checked for the whole box, since the sides that do not touch a bad coordinate would
    // otherwise still be drawn.
    if (!all_finite(corner.x, corner.y, opposite.x, opposite.y)) return;
    // Two paths round the box, each by way of one of the other corners, so the pen ends at
    // `opposite`.
    for (const Point between : {Point{corner.x, opposite.y}, Point{opposite.x, corner.y}}) {
        line(corner, between, ink, pattern);
        line(between, opposite, ink, pattern);
    }
}

void Canvas::filled_box(Point corner, Point opposite, Ink ink) {
    // `nearest_pixel` turns an infinity into a far but valid place, which would fill up to the
    // viewport's edge.
    if (!all_finite(corner.x, corner.y, opposite.x, opposite.y)) return;
    for_each_pixel(overlap(spanned_by(pixel_of(corner), pixel_of(opposite)), viewport_),
                   [&](Pixel pixel) { plot(pixel, ink); });
}

void Canvas::circle(Point centre, float radius, Ink ink, std::optional<float> aspect) {
    ellipse(centre, radius, ink, std::nullopt, aspect);
}

void Canvas::arc(Point centre, float radius, Ink ink, Sweep sweep, std::optional<float> aspect) {
    ellipse(centre, radius, ink, sweep, aspect);
}

void Canvas::fill(Point inside, Ink ink, std::optional<Ink> boundary) {
    // Pixels hold limited inks, so the boundary must be limited too, or 15 would never match the 3
    // stored in a four-colour mode.
    const Ink stop = usable(boundary.value_or(ink));
    // When the boundary differs from `ink`, a filled pixel does not look like a stop; this record
    // is what ends the search.
    std::vector<bool> reached(pixels_.size());
    std::vector<Pixel> frontier{pixel_of(inside)};
    while (!frontier.empty()) {
        const Pixel pixel = frontier.back();
        frontier.pop_back();
        // The viewport test comes first because the other two index by the pixel. A pixel can be
        // queued several times and is sorted out here.
        if (!viewport_.contains(pixel) || reached[index(pixel)] || ink_at(pixel) == stop) continue;
        reached[index(pixel)] = true;
        plot(pixel, ink);
        const auto [x, y] = pixel;
        frontier.insert(frontier.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
}

void Canvas::draw(std::string_view drawing_string) {
    // Lasts past C and S up to the next move, but not into the next call.
    bool pen_lifted = false;
    for (std::string_view rest = trimmed(drawing_string); !rest.empty(); rest = trimmed(rest)) {
        const char command = to_upper(rest[0]);
        rest.remove_prefix(1);
        const std::optional<int> argument = take_argument(rest);
        if (const auto direction = direction_of(command)) {
            // Moves are in pixels and ignore the window. At the initial scale of 4 a unit is one
            // pixel; after S8, U5 goes 5 * 8 / 4 = 10 pixels up.
            const double length = argument.value_or(1) * pen_scale_ / 4.0;
            const Place to{pen_.x + direction->x * length, pen_.y + direction->y * length};
            if (!std::exchange(pen_lifted, false)) stroke(pen_, to, pen_ink_);
            pen_ = to;
        } else if (command == 'B' && !argument) {
            pen_lifted = true;
        } else if (command == 'C' && argument) {
            pen_ink_ = *argument;
        } else if (command == 'S' && argument) {
            pen_scale_ = *argument;
        } else {
            // The commands before the bad one have already taken effect.
            throw std::invalid_argument{"bad drawing string: " + std::string{drawing_string}};
        }
    }
}

// While a caption is open, `plot` records its box and ink. Ink 0 at the end means that nothing
// visible was drawn, and no caption is kept. `draw_strokes` must not open another caption, as
// there is room for one only.
void Canvas::caption(std::string_view text, const std::function<void()>& draw_strokes) {
    open_caption_ = {.text = std::string{trimmed(text)}, .ink = 0};
    draw_strokes();
    if (open_caption_->ink != 0) captions_.push_back(*open_caption_);
    open_caption_.reset();
}

void Canvas::erase(PixelBox area) {
    for_each_pixel(overlap(area, bounds()), [&](Pixel pixel) { pixels_[index(pixel)] = 0; });
    // A caption goes when its centre is erased; one merely touched at its edge stays.
    std::erase_if(captions_, [&](const Caption& each) { return area.contains(each.box.centre()); });
}

void Canvas::scroll_up(int lines) {
    // The top rows are blanked first, because the rotation brings them round to the bottom.
    // `lines` must lie from 0 to `height()`.
    erase({{0, 0}, {width() - 1, lines - 1}});
    std::rotate(pixels_.begin(), pixels_.begin() + lines * width(), pixels_.end());
    for (Caption& each : captions_) {
        each.box.top_left.y -= lines;
        each.box.bottom_right.y -= lines;
    }
}

Ink Canvas::highest_ink() const {
    if (mode_ == GraphicsMode::cga_medium) return 3;
    return mode_ == GraphicsMode::cga_high ? 1 : 15;
}

Color Canvas::color_of(Ink ink) const {
    using enum Color;
    constexpr std::array<std::array<Color, 4>, 2> palettes{
        {{black, green, red, brown}, {black, light_cyan, light_magenta, bright_white}}};
    // Limiting first keeps the index within the four colours of a palette.
    ink = usable(ink);
    if (mode_ == GraphicsMode::cga_medium) return palettes[static_cast<std::size_t>(palette_)][ink];
    if (mode_ == GraphicsMode::cga_high) return ink == 0 ? black : bright_white;
    return static_cast<Color>(ink);
}

Pixel Canvas::pixel_of(Point point) const {
    const Place place = place_of(point);
    return {nearest_pixel(place.x), nearest_pixel(place.y)};
}

bool Canvas::looks_like(const Canvas& other) const {
    // The stored bytes include the caption bit, so the same inks with different caption marks do
    // not look alike. Caption texts, pen and viewport are not compared.
    return mode_ == other.mode_ && palette_ == other.palette_ && pixels_ == other.pixels_;
}

// Without a window, a point is an offset from the viewport's top left corner, y downwards. With
// one, its edges fall on the outermost pixels: for a window from 0 to 10 across columns 0 to 319,
// x = 10 gives 319, and x = 5 gives 159.5, rounded to 160. The result stays a double, since it may
// lie beyond the range of an integer.
Canvas::Place Canvas::place_of(Point point) const {
    const auto [left, top] = viewport_.top_left;
    const int bottom = viewport_.bottom_right.y;
    Place place{left + double{point.x}, top + double{point.y}};
    if (window_) {
        const Point origin = window_->bottom_left;
        const double pixels_per_y_unit = (bottom - top) / double{window_->top_right.y - origin.y};
        place = {left + (double{point.x} - origin.x) * pixels_per_x_unit(),
                 bottom - (double{point.y} - origin.y) * pixels_per_y_unit};
    }
    return {std::floor(place.x + 0.5), std::floor(place.y + 0.5)};
}

double Canvas::pixels_per_x_unit() const {
    if (!window_) return 1;
    return (viewport_.bottom_right.x - viewport_.top_left.x) /
           double{window_->top_right.x - window_->bottom_left.x};
}

Ink Canvas::usable(Ink ink) const {
    return std::clamp(ink, 0, highest_ink());
}

void Canvas::plot(Pixel pixel, Ink ink) {
    if (!viewport_.contains(pixel)) return;
    ink = usable(ink);
    // Overwrites the whole byte, so drawing over a caption's pixel outside a caption, or with the
    // background, also takes its mark away.
    pixels_[index(pixel)] = static_cast<std::uint8_t>(ink);
    if (!open_caption_ || ink == 0) return;

    pixels_[index(pixel)] |= caption_bit;
    PixelBox& covered = open_caption_->box;
    // The first visible pixel starts the box; growing it from its initial corner at 0, 0 would
    // make it too large. The ink kept is that of the latest pixel.
    if (std::exchange(open_caption_->ink, ink) == 0) covered = {pixel, pixel};
    covered = {spanned_by(covered.top_left, pixel).top_left,
               spanned_by(covered.bottom_right, pixel).bottom_right};
}

void Canvas::stroke(Place from, Place to, Ink ink, LinePattern pattern) {
    if (!all_finite(from.x, from.y, to.x, to.y)) return;
    // Measuring from the nearer end keeps the visible part exact however far off the other is.
    if (std::hypot(from.x, from.y) > std::hypot(to.x, to.y)) std::swap(from, to);
    const double run = to.x - from.x;
    const double rise = to.y - from.y;
    const auto dot = [&](int step, Pixel pixel) {
        // The pattern is tied to the screen column or row, not to the line's start, so clipping or
        // reversing a line does not shift its dots: `dotted` sets the even steps. Steps are not
        // negative, as the viewport lies on the screen.
        if ((static_cast<unsigned>(pattern) << (step % 16) & 0x8000U) != 0) plot(pixel, ink);
    };
    if (std::abs(run) >= std::abs(rise)) {
        // Here a run of 0 means a rise of 0 too, a single point, for which the division would give
        // NaN.
        const double slope = run == 0 ? 0 : rise / run;
        for_each_step(from.x, to.x, viewport_.top_left.x, viewport_.bottom_right.x, [&](int x) {
            dot(x, {x, nearest_pixel(from.y + (x - from.x) * slope)});
        });
    } else {
        for_each_step(from.y, to.y, viewport_.top_left.y, viewport_.bottom_right.y, [&](int y) {
            dot(y, {nearest_pixel(from.x + (y - from.y) * run / rise), y});
        });
    }
}

void Canvas::ellipse(Point centre, float radius, Ink ink, std::optional<Sweep> sweep,
                     std::optional<float> aspect) {
    const Place middle = place_of(centre);
    // Makes up for pixels that are not square: 320 by 200 gives about 0.83, so a radius of 60
    // pixels is drawn 60 wide and 50 high.
    const double ratio = aspect.value_or(4.0f / 3 * height() / width());
    // The radius belongs to the longer axis: 50 with an aspect of 2 gives `rx` 25 and `ry` 50. A
    // window that runs backwards has a negative scale, hence the magnitude.
    const double rx = std::abs(radius * pixels_per_x_unit()) / std::max(ratio, 1.0);
    const double ry = rx * ratio;
    if (!all_finite(middle.x, middle.y, rx, ry)) return;
    // The code below divides by both radii.
    if (rx == 0 || ry == 0) return point(centre, ink);

    const auto dot = [&](double dx, double dy) {
        // Dividing by the radii measures the angle as on a circle before it was flattened, which
        // matches how the rim points are found below. The minus turns y upwards.
        if (sweep && !sweeps_over(*sweep, std::atan2(-dy / ry, dx / rx))) return;
        plot({nearest_pixel(middle.x + dx), nearest_pixel(middle.y + dy)}, ink);
    };
    const auto half_chord = [](double offset, double along, double across) {
        // A rounded step can pass the end of the axis: with `along` 10.6 and `across` 1 the walk
        // reaches 11, and the root of a negative number would be NaN.
        return std::round(across * std::sqrt(std::max(1 - offset * offset / (along * along), 0.0)));
    };
    // Walking x where the outline is flat and y where it is steep leaves no gaps and no clots.
    const double flat = rx * rx / std::hypot(rx, ry);
    const double steep = ry * ry / std::hypot(rx, ry);
    const Pixel first = viewport_.top_left;
    const Pixel last = viewport_.bottom_right;
    // The two walks meet where the outline runs at 45 degrees. With both radii 10 the limits are
    // 7.07, so each walk covers offsets -7 to 7.
    for_each_step(middle.x - flat, middle.x + flat, first.x, last.x, [&](int x) {
        for (const int side : {-1, 1}) dot(x - middle.x, side * half_chord(x - middle.x, rx, ry));
    });
    for_each_step(middle.y - steep, middle.y + steep, first.y, last.y, [&](int y) {
        for (const int side : {-1, 1}) dot(side * half_chord(y - middle.y, ry, rx), y - middle.y);
    });
    if (!sweep) return;
    for (const float angle : {sweep->start, sweep->end}) {
        // Only a negative end gets its radius, drawn at the angle's magnitude.
        if (angle >= 0) continue;
        const Place rim{middle.x + rx * std::cos(-angle), middle.y - ry * std::sin(-angle)};
        stroke(middle, rim, ink);
    }
}

}  // namespace vantorel
