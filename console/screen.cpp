/*
 * Keeps the cells that text is written into, and holds them in step with a canvas when there is
 * one. Each character put first brings the cursor back from a place beyond the edge and then
 * stamps its cell with the pen, so wraps and scrolls wait until more text comes. Graphics mode is
 * the presence of the canvas, which changes the column count and the blanks.
 */
#include "console/screen.h"

#include "console/text.h"

namespace vantorel {

void Screen::clear() {
    for (Row& cells : cells_) cells.fill(blank_cell());
    if (canvas_) canvas_->erase(canvas_->bounds());
    at(1, 1);
}

Screen& Screen::at(int row, int column) {
    row_ = std::clamp(row, 1, rows);
    column_ = std::clamp(column, 1, columns());
    pen_.joined = false;
    return *this;
}

Screen& Screen::blank(int row, int column, int count) {
    at(row, column);
    // Cut off at the right edge, as more blanks would wrap onto the next row.
    spaces(std::min(count, columns() - column_ + 1));
    return at(row, column);
}

Screen& Screen::blank_rows(int first, int last) {
    for (int row = last; row >= first; --row) blank(row, 1, max_columns - 1);
    return *this;
}

Screen& Screen::color(Color foreground) {
    pen_.foreground = foreground;
    return *this;
}

Screen& Screen::color(Color foreground, Color background) {
    pen_.background = background;
    return color(foreground);
}

Screen& Screen::blink(bool on) {
    pen_.blinking = on;
    return *this;
}

int Screen::columns() const {
    return canvas_ ? canvas_->width() / 8 : max_columns;
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (const Cell& each : cells_.at(row - 1)) text += each.shown();
    return std::string{trimmed_right(to_utf8(text))};
}

// The border and the cursor play no part, so a change in those alone goes unnoticed here.
bool Screen::looks_like(const Screen& other) const {
    const bool same_drawing =
        canvas_ && other.canvas_ ? canvas_->looks_like(*other.canvas_) : !canvas_ && !other.canvas_;
    return same_drawing && cells_ == other.cells_ && monochrome_ == other.monochrome_;
}

void Screen::put(std::string_view text) {
    // A tab writes at least one blank and stops at columns 1, 9, 17 and so on: from column 3 it
    // writes six.
    constexpr int tab_width = 8;
    for (const char character : text) {
        put_cell(character == '\t' ? ' ' : character);
        while (character == '\t' && column_ % tab_width != 1) put_cell(' ');
    }
}

void Screen::end_line() {
    // Does a scroll that is still due, so that the row is at most one beyond the last.
    scroll_if_due();
    ++row_;
    column_ = 1;
    pen_.joined = false;
}

void Screen::put_cell(char character) {
    make_room();
    Cell& target = cells_[row_ - 1][column_ - 1];
    target = pen_;
    target.character = character;
    if (canvas_) {
        // Under text the drawing gives way, and only the EGA modes have text colours.
        canvas_->erase(pixels_under(row_, column_));
        target.background = Color::black;
        const Ink highest = canvas_->highest_ink();
        if (highest < foreground_ink) target.foreground = canvas_->color_of(highest);
    }
    ++column_;
    pen_.joined = true;
}

/// Brings the cursor onto a cell.
void Screen::make_room() {
    // Wrapping comes first, since on the last row it makes a scroll due.
    if (column_ > columns()) end_line();
    scroll_if_due();
}

void Screen::scroll_if_due() {
    if (row_ <= rows) return;
    std::shift_left(cells_.begin(), cells_.end(), 1);
    cells_.back().fill(blank_cell());
    if (canvas_) canvas_->scroll_up(canvas_->height() / rows);
    row_ = rows;
}

Cell Screen::blank_cell() const {
    return {.foreground = pen_.foreground, .background = canvas_ ? Color::black : pen_.background};
}

PixelBox Screen::pixels_under(int row, int column) const {
    const int height = canvas_->height() / rows;
    // The corners are the outermost pixels of the cell: row 2, column 3 on a canvas 200 high
    // covers x 16 to 23 and y 8 to 15. Needs a canvas.
    return {{(column - 1) * 8, (row - 1) * height}, {column * 8 - 1, row * height - 1}};
}

GraphicsScreen::GraphicsScreen(Screen& screen, GraphicsMode mode, Palette palette)
    : screen_{screen}, text_pen_{screen.pen_} {
    screen_.canvas_.emplace(mode, palette);
    screen_.pen_ = {.foreground = Color::bright_white};
    screen_.clear();
}

GraphicsScreen::~GraphicsScreen() {
    // The canvas goes and the pen returns before the clearing, whose blanks take the pen's
    // background only in text mode.
    screen_.canvas_.reset();
    screen_.pen_ = text_pen_;
    screen_.clear();
}

void GraphicsScreen::clear_viewport() {
    const PixelBox viewport = canvas().viewport();
    canvas().erase(viewport);
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= screen_.columns(); ++column) {
            // A cell on the viewport's edge goes or stays whole, by where its centre lies.
            if (viewport.contains(screen_.pixels_under(row, column).centre())) {
                screen_.cells_[row - 1][column - 1] = screen_.blank_cell();
            }
        }
    }
}

}  // namespace vantorel
