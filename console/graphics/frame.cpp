/*
 * Paints a graphics screen into a picture in two steps. The drawing is first composed at a fixed
 * width of 640 pixels, with the text and then the cursor over it. That result is then resampled to
 * the size asked for, so glyphs are laid out without regard to the final size.
 */
#include "console/graphics/frame.h"

#include <algorithm>
#include <array>

#include "console/graphics/font.h"

namespace vantorel {
namespace {

constexpr int composed_width = 640;

// Sets the dots of the glyph and leaves the pixels between them, so the drawing shows through. Row
// and column count from 1.
void draw_glyph(Frame& frame, const Screen& screen, int row, int column, char character,
                Color color) {
    const int cell_width = frame.width / screen.columns();
    const int cell_height = frame.height / Screen::rows;
    // One dot's width stays free as a gap between letters: a cell of 8 pixels gets dots 1 wide, a
    // cell of 16 gets dots 2 wide.
    const int dot_width = cell_width / (glyph_width + 1);
    const int left = (column - 1) * cell_width;
    const int top = (row - 1) * cell_height + (cell_height - glyph_height + 1) / 2;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width * dot_width; ++x) {
            if (glyph_has_dot(character, x / dot_width, y)) frame.at(left + x, top + y) = color;
        }
    }
}

/// The coarse modes are doubled, so that the one font fits the cells of all.
Frame compose(const Screen& screen) {
    const Canvas& canvas = *screen.canvas();
    const int x_factor = composed_width / canvas.width();
    // With 25 rows, a canvas 200 high leaves 8 lines for a glyph of 12 and is doubled; one 350
    // high leaves 14 and stays.
    const int y_factor = canvas.height() / Screen::rows < glyph_height ? 2 : 1;
    std::array<Color, 16> colors{};
    for (Ink ink = 0; ink < 16; ++ink) colors[ink] = canvas.color_of(ink);

    Frame frame{composed_width, canvas.height() * y_factor};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            frame.at(x, y) = colors[canvas.ink_at({x / x_factor, y / y_factor})];
        }
    }
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= screen.columns(); ++column) {
            const Cell& cell = screen.cell(row, column);
            if (cell.shown() == ' ') continue;
            draw_glyph(frame, screen, row, column, cell.shown(), cell.foreground);
        }
    }
    if (screen.cursor_shown()) {
        draw_glyph(frame, screen, screen.row(), screen.column(), '_', Color::bright_white);
    }
    return frame;
}

/// The source pixels that one target pixel covers: at least one.
struct Span {
    int first, end;
    bool operator==(const Span&) const = default;
};

// Shrinking 640 to 320 maps target 1 to {2, 4}. Enlarging 640 to 1280 maps targets 2 and 3 both to
// {1, 2}; without the maximum, target 2 would get an empty span and come out black.
std::vector<Span> spans(int source_size, int target_size) {
    std::vector<Span> result;
    for (int i = 0; i < target_size; ++i) {
        const int first = i * source_size / target_size;
        result.push_back({first, std::max(first + 1, (i + 1) * source_size / target_size)});
    }
    return result;
}

/// Any colour wins over black, so that shrinking loses no thin line.
Color ink_within(const Frame& frame, Span columns, Span rows) {
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            if (frame.at(x, y) != Color::black) return frame.at(x, y);
        }
    }
    return Color::black;
}

}  // namespace

Frame render_frame(const Screen& screen, int width, int height) {
    const Frame source = compose(screen);
    const std::vector<Span> columns = spans(source.width, width);
    const std::vector<Span> rows = spans(source.height, height);
    Frame frame{width, height};
    for (int y = 0; y < height; ++y) {
        // Enlarging gives neighbouring rows equal spans, so the finished row is copied instead of
        // sampled again.
        if (y > 0 && rows[y] == rows[y - 1]) {
            std::copy_n(&frame.at(0, y - 1), width, &frame.at(0, y));
            continue;
        }
        for (int x = 0; x < width; ++x) frame.at(x, y) = ink_within(source, columns[x], rows[y]);
    }
    return frame;
}

}  // namespace vantorel
