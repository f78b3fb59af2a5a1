// The screen in memory: 25 rows of character cells, in a graphics mode over a canvas.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/code_page.h"
#include "console/color.h"
#include "console/graphics/canvas.h"
#include "console/text_writer.h"

namespace vantorel {

struct Cell {
    char character = ' ';
    Color foreground = Color::white;
    Color background = Color::black;
    bool blinking = false;
    bool joined = false;  ///< written in one go with the cell to its left

    /// A character in the colour of its background is shown as a blank.
    char shown() const { return foreground == background ? ' ' : character; }
    bool operator==(const Cell&) const = default;
};

/// Rows and columns count from 1. Text wraps at the right edge. A line end on the last row scrolls
/// the screen only when more text follows there, so a prompt on that row leaves it in place.
class Screen : public TextWriter {
public:
    static constexpr int rows = 25;
    static constexpr int max_columns = 80;
    using Row = std::array<Cell, max_columns>;

    /// Blanks everything in the present colours, any drawing too, and homes the cursor.
    void clear();

    /// Moves the cursor; a place off the screen is taken to the nearest edge.
    Screen& at(int row, int column);

    /// Writes `count` blanks from a place and leaves the cursor at that place.
    Screen& blank(int row, int column, int count);

    /// Writes 79 blanks over each row and leaves the cursor at the start of the first.
    Screen& blank_rows(int first, int last);
    Screen& blank_row(int row) { return blank_rows(row, row); }

    Screen& color(Color foreground);
    Screen& color(Color foreground, Color background);
    Screen& blink(bool on);

    /// The colour of what a larger terminal shows around the screen.
    void set_border(Color border) { border_ = border; }

    /// Shows text screens in black and white, whatever colours they are written in.
    void set_monochrome(bool on) { monochrome_ = on; }

    int row() const { return std::min(row_, rows); }
    int column() const override { return column_; }
    int columns() const;
    Color foreground() const { return pen_.foreground; }
    Color background() const { return pen_.background; }
    Color border() const { return border_; }
    bool monochrome() const { return monochrome_; }
    const Cell& cell(int row, int column) const { return cells_.at(row - 1).at(column - 1); }

    /// What a row shows, in UTF-8 and without trailing blanks.
    std::string row_text(int row) const;

    /// The drawing under the text; none in text mode.
    const std::optional<Canvas>& canvas() const { return canvas_; }

    /// Whether the cursor is shown, which it is while a line is typed.
    bool cursor_shown() const { return cursor_shown_; }

    bool looks_like(const Screen& other) const;

private:
    friend class GraphicsScreen;
    friend class LineEditor;

    void put(std::string_view text) override;
    void end_line() override;
    int line_end() const override { return columns() + 1; }
    void put_cell(char character);
    void make_room();
    void scroll_if_due();
    Cell blank_cell() const;
    PixelBox pixels_under(int row, int column) const;

    std::array<Row, rows> cells_{};
    std::optional<Canvas> canvas_;
    Cell pen_;
    int row_ = 1;     // one beyond the last while a scroll is due
    int column_ = 1;  // one beyond the last while a wrap is due
    Color border_ = Color::black;
    bool monochrome_ = false;
    bool cursor_shown_ = false;
};

/// Keeps the screen in a graphics mode for as long as it lives, then brings back an empty text
/// screen in the colours that it had. Text goes over the drawing through the screen as ever: in
/// its foreground colour in the EGA modes, where it starts as bright white, else in the highest.
class GraphicsScreen {
public:
    GraphicsScreen(Screen& screen, GraphicsMode mode,
                   Palette palette = Palette::cyan_magenta_white);
    GraphicsScreen(const GraphicsScreen&) = delete;
    GraphicsScreen& operator=(const GraphicsScreen&) = delete;
    ~GraphicsScreen();

    Canvas& canvas() { return *screen_.canvas_; }

    /// Clears the drawing and the text within the viewport.
    void clear_viewport();

private:
    Screen& screen_;
    Cell text_pen_;
};

}  // namespace vantorel
