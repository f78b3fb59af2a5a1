/*
 * Turns a screen into rows of glyphs and then cuts them to the height of the terminal. A screen
 * without a canvas is copied cell by cell. One with a canvas is built in layers on the same view:
 * braille dots first, then the canvas captions, then the text cells, so that a later layer
 * replaces what lies under it. The text layer also sets the cursor, on which the final choice of
 * rows depends.
 */
#include "console/view.h"

#include <algorithm>

#include "console/text.h"

namespace vantorel {
namespace {

constexpr int columns = Screen::max_columns;

// In monochrome, a white background or a black foreground counts as reversed and gives black on
// white, except that a black background stays black, so black on black remains unseen. Other text
// becomes white, or bright white for the colours that come after gray.
Glyph glyph_of(const Cell& cell, bool monochrome) {
    Glyph glyph{to_unicode(cell.shown()), cell.foreground, cell.background, cell.blinking};
    if (monochrome) {
        const bool reversed = cell.background == Color::white || cell.foreground == Color::black;
        const Color lit = cell.foreground > Color::gray ? Color::bright_white : Color::white;
        glyph.foreground = reversed ? Color::black : lit;
        glyph.background =
            reversed && cell.background != Color::black ? Color::white : Color::black;
    }
    // The foreground of a blank is no change worth sending.
    if (glyph.code_point == U' ') return {.background = glyph.background};
    return glyph;
}

View text_view(const Screen& screen) {
    View view{std::vector<View::Row>(Screen::rows), screen.row() - 1, screen.column() - 1};
    for (int row = 0; row < Screen::rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            view.rows[row][column] =
                glyph_of(screen.cell(row + 1, column + 1), screen.monochrome());
        }
    }
    return view;
}

/// Two by four dots a cell, in the colour that most of its pixels have.
void draw_braille(View& view, const Canvas& canvas) {
    constexpr std::array<std::array<char32_t, 2>, 4> dot_bits{
        {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};
    constexpr char32_t braille_block = 0x2800;
    const int rows = static_cast<int>(view.rows.size());
    std::vector<std::array<int, 16>> votes(static_cast<std::size_t>(rows * columns));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Ink ink = canvas.ink_at({x, y});
            if (ink == 0 || canvas.in_caption({x, y})) continue;
            // Scales a pixel to the grid of dots. On a canvas of 640 by 200 with 80 columns and 24
            // rows, the pixel (100, 199) is dot (25, 95): cell 12 of row 23, right column, lowest
            // dot.
            const int dot_x = x * columns * 2 / canvas.width();
            const int dot_y = y * rows * 4 / canvas.height();
            Glyph& glyph = view.rows[dot_y / 4][dot_x / 2];
            // Lifts a blank to the empty braille pattern before a dot is added; a glyph that
            // already has dots is larger and stays as it is.
            glyph.code_point = std::max(glyph.code_point, braille_block);
            glyph.code_point |= dot_bits[dot_y % 4][dot_x % 2];
            std::array<int, 16>& tally = votes[dot_y / 4 * columns + dot_x / 2];
            // The colour changes as soon as an ink draws level with the leader, so of two inks
            // with equal counts the last to get there wins.
            if (++tally[ink] == std::ranges::max(tally)) glyph.foreground = canvas.color_of(ink);
        }
    }
}

/// A stretch of one row of the view, counted from 0.
struct Stretch {
    int row, first, length;

    // Neighbours with no blank between them touch as well: a stretch of 3 from column 10 touches
    // one that starts at 13, but not one at 14.
    bool touches(Stretch other) const {
        return row == other.row && first <= other.first + other.length &&
               other.first <= first + length;
    }
};

/// Centred on the strokes.
Stretch stretch_for(const Caption& caption, const Canvas& canvas, int rows) {
    const int length = std::min(static_cast<int>(caption.text.size()), columns);
    const int cell_width = canvas.width() / columns;
    const Pixel centre = caption.box.centre();
    const int left = centre.x - length * cell_width / 2;
    // Half a cell is added to round to the nearest column. With cells 8 pixels wide, three
    // characters centred on x = 100 start at pixel 88, and (88 + 4) / 8 gives column 11.
    return {centre.y * rows / canvas.height(), (left + cell_width / 2) / cell_width, length};
}

/// Text is wider than strokes, so a caption may have to step aside: "100" and "10" must not read
/// as "10010". One that finds no room is left out.
void write_captions(View& view, const Canvas& canvas) {
    constexpr std::array<Pixel, 7> steps{
        {{0, 0}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}, {0, -1}, {0, 1}}};
    const int rows = static_cast<int>(view.rows.size());
    std::vector<Stretch> taken;
    for (const Caption& caption : canvas.captions()) {
        const Stretch best = stretch_for(caption, canvas, rows);
        // The steps are tried in order, the caption's own place first, then sideways, then one row
        // up or down. Captions placed earlier keep their place. Clamping keeps the whole stretch
        // inside the view, which works because its length is at most the number of columns.
        for (const Pixel step : steps) {
            const Stretch place{std::clamp(best.row + step.y, 0, rows - 1),
                                std::clamp(best.first + step.x, 0, columns - best.length),
                                best.length};
            if (std::ranges::any_of(taken, [&](Stretch each) { return each.touches(place); })) {
                continue;
            }
            for (int i = 0; i < place.length; ++i) {
                view.rows[place.row][place.first + i] = {to_unicode(caption.text[i]),
                                                         canvas.color_of(caption.ink)};
            }
            taken.push_back(place);
            break;
        }
    }
}

/// A cell of the 40-column mode is two wide here. A text keeps its starting place and closes up
/// from there, as far as a gap of two blanks.
void write_labels(View& view, const Screen& screen, int screen_row) {
    // Takes the middle of the screen row, in halves, to the view. With 24 view rows for 25 screen
    // rows, row 1 goes to 0 and row 25 to 23, while 13 and 14 share row 12.
    const int row = (2 * screen_row - 1) * static_cast<int>(view.rows.size()) / (2 * Screen::rows);
    const int cell_width = columns / screen.columns();
    int next = 0;
    int blanks = 0;
    for (int column = 1; column <= screen.columns(); ++column, ++next) {
        const Cell& cell = screen.cell(screen_row, column);
        const bool at_cursor = screen_row == screen.row() && column == screen.column();
        // A joined cell, or a visible cursor, follows directly on the cell before it; any other
        // cell, or one after two blanks, returns to its own place on the grid. As `next` grows by
        // one while the grid grows by `cell_width`, it does not run past that place or out of the
        // row.
        if (blanks >= 2 || !(cell.joined || (at_cursor && screen.cursor_shown()))) {
            next = (column - 1) * cell_width;
        }
        blanks = cell.shown() == ' ' ? blanks + 1 : 0;
        // The first blank inside a text is written, to clear the drawing between two words. Other
        // blanks are skipped, so that the drawing shows through.
        if (blanks == 0 || (blanks == 1 && cell.joined))
            view.rows[row][next] = glyph_of(cell, false);
        if (at_cursor) {
            view.cursor_row = row;
            view.cursor_column = next;
        }
    }
}

View braille_view(const Screen& screen, int rows) {
    View view{std::vector<View::Row>(rows)};
    draw_braille(view, *screen.canvas());
    write_captions(view, *screen.canvas());
    for (int row = 1; row <= Screen::rows; ++row) write_labels(view, screen, row);
    return view;
}

void keep_rows_around_cursor(View& view, int height) {
    const int rows = static_cast<int>(view.rows.size());
    if (height >= rows) return;
    const auto rows_with_text = [&](int first) {
        return std::count_if(view.rows.begin() + first, view.rows.begin() + first + height,
                             [](const View::Row& row) {
                                 return std::ranges::any_of(row, [](const Glyph& glyph) {
                                     return glyph.code_point != U' ';
                                 });
                             });
    };
    // The first row that can be kept with the cursor still in view, on the last line. With 25
    // rows, a height of 10 and the cursor in row 20, the loop tries first rows 11 to 15; on a tie
    // the topmost stays.
    int best = std::max(view.cursor_row - height + 1, 0);
    for (int first = best; first <= std::min(view.cursor_row, rows - height); ++first) {
        if (rows_with_text(first) > rows_with_text(best)) best = first;
    }
    view.rows.erase(view.rows.begin(), view.rows.begin() + best);
    view.rows.resize(height);
    view.cursor_row -= best;
}

}  // namespace

View view_of(const Screen& screen, int height) {
    // A drawing has labels on its first and last rows, so it is squeezed to fit the common 24.
    View view = screen.canvas()
                    ? braille_view(screen, std::clamp(height, Screen::rows - 1, Screen::rows))
                    : text_view(screen);
    keep_rows_around_cursor(view, height);
    return view;
}

std::string plain_text(const View& view) {
    std::string text;
    for (const View::Row& row : view.rows) {
        std::string line;
        for (const Glyph& glyph : row) append_utf8(line, glyph.code_point);
        text.append(trimmed_right(line)).append("\n");
    }
    return text;
}

}  // namespace vantorel
