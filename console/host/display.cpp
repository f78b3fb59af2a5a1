#include "console/host/display.h"

#include <algorithm>
#include <span>
#include <utility>

#include "console/environment.h"
#include "console/graphics/frame.h"
#include "console/text.h"

namespace vantorel {
namespace {

constexpr std::string_view hide_cursor = "\x1B[?25l";
constexpr std::string_view show_cursor = "\x1B[?25h";

constexpr Glyph unknown_glyph{.code_point = 0};

/// Rows and columns count from 0.
std::string move_to(int row, int column) {
    return "\x1B[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

/// The nearest colour of the 6 x 6 x 6 cube, which no theme changes and every terminal has.
std::string cube_index(Color color) {
    const auto step = [](int level) { return level == 0 ? 0 : (level - 35) / 40; };
    const auto [red, green, blue] = rgb(color);
    return std::to_string(16 + 36 * step(red) + 6 * step(green) + step(blue));
}

std::string style_of(const Glyph& glyph) {
    return "\x1B[0;38;5;" + cube_index(glyph.foreground) + ";48;5;" + cube_index(glyph.background) +
           (glyph.blinking ? ";5m" : "m");
}

/// Writes glyphs, and a style only where it changes.
class Painter {
public:
    explicit Painter(std::string& out) : out_{out} {}

    void paint_changes(int row, std::span<const Glyph> wanted, std::span<const Glyph> shown) {
        // Over a short stretch that has not changed, writing it again is shorter than jumping.
        constexpr std::size_t longest_bridge = 6;
        std::optional<std::size_t> cursor;
        for (std::size_t column = 0; column < wanted.size(); ++column) {
            if (wanted[column] == shown[column]) continue;
            if (!cursor || column - *cursor > longest_bridge) {
                out_ += move_to(row, static_cast<int>(column));
                cursor = column;
            }
            while (*cursor <= column) put(wanted[(*cursor)++]);
        }
    }

private:
    void put(const Glyph& glyph) {
        const bool same_ink =
            style_.foreground == glyph.foreground && style_.blinking == glyph.blinking;
        const bool same_look = style_ != unknown_glyph && style_.background == glyph.background &&
                               (same_ink || glyph.code_point == U' ');
        if (!same_look) {
            out_ += style_of(glyph);
            style_ = glyph;
        }
        append_utf8(out_, glyph.code_point);
    }

    std::string& out_;
    Glyph style_ = unknown_glyph;
};

/// On a narrow terminal, brings the cursor's column into view.
void slide_to_cursor(View& view, int columns) {
    const int excess = std::min(view.cursor_column, Screen::max_columns - 1) - columns + 1;
    if (excess <= 0) return;
    for (View::Row& row : view.rows) std::shift_left(row.begin(), row.end(), excess);
    view.cursor_column -= excess;
}

}  // namespace

std::string_view picture_form_query() {
    // The Linux console would print the kitty query, and tmux or screen, which pass on no such
    // query, make it their title; inside them TERM may still name the terminal outside.
    const std::string type = setting("TERM");
    const bool multiplexed = !setting("TMUX").empty() || !setting("STY").empty() ||
                             type.starts_with("tmux") || type.starts_with("screen");
    if (type == "linux" || multiplexed) return "\x1B[c";
    return "\x1B_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1B\\\x1B[c";
}

PictureForm picture_form_from(std::string_view replies) {
    if (replies.find("_Gi=31;OK") != std::string_view::npos) return PictureForm::kitty;
    const std::size_t start = replies.rfind("[?");
    if (start == std::string_view::npos) return PictureForm::braille;
    const auto attributes = split(replies.substr(start, replies.size() - start - 1), ';');
    return std::ranges::count(attributes, "4") > 0 ? PictureForm::sixel : PictureForm::braille;
}

void Display::reset(TerminalSize size) {
    size_ = size;
    cleared_to_.reset();
}

std::string Display::update(const Screen& screen, PictureForm picture_form) {
    std::string out{hide_cursor};
    if (screen.canvas() && picture_form != PictureForm::braille) {
        update_image(out, screen, picture_form);
    } else {
        update_text(out, screen);
    }
    return out;
}

void Display::update_image(std::string& out, const Screen& screen, PictureForm picture_form) {
    if (!cleared_to_ || !shown_image_) clear(out, Color::black);
    if (shown_image_ && shown_image_->looks_like(screen) &&
        shown_image_->column() == screen.column()) {
        return;
    }
    shown_image_ = screen;

    // A sixel image on the last row would scroll, and xterm crops one beyond 1000 pixels.
    const bool sixel = picture_form == PictureForm::sixel;
    const int rows = std::max(size_.rows - (sixel ? 1 : 0), 1);
    int width = std::min(size_.columns * size_.cell_width, rows * size_.cell_height * 4 / 3);
    if (sixel) width = std::clamp(width / 8 * 8, 8, 960);
    const int height = width * 3 / 4;
    const int columns = std::max(width / size_.cell_width, 1);
    out += move_to(0, (size_.columns - columns) / 2);
    if (sixel) {
        out += encode_sixel(render_frame(screen, width, height));
    } else {
        const int image_rows = std::clamp((height + 1) / size_.cell_height, 1, rows);
        out += encode_kitty(render_frame(screen), columns, image_rows);
        kitty_image_placed_ = true;
    }
}

void Display::update_text(std::string& out, const Screen& screen) {
    const Color border = screen.canvas() || screen.monochrome() ? Color::black : screen.border();
    View view = view_of(screen, size_.rows);
    slide_to_cursor(view, size_.columns);
    if (cleared_to_ != border || shown_image_) clear(out, border);

    // After a clearing every cell is painted, since some terminals clear to their own colour.
    View::Row unknown;
    unknown.fill(unknown_glyph);
    shown_text_.rows.resize(view.rows.size(), unknown);
    const int columns = std::min(size_.columns, Screen::max_columns);
    Painter painter{out};
    for (int row = 0; row < std::ssize(view.rows); ++row) {
        painter.paint_changes(row, std::span{view.rows[row]}.first(columns), shown_text_.rows[row]);
    }
    out += move_to(view.cursor_row, view.cursor_column);
    if (screen.cursor_shown()) out += show_cursor;
    shown_text_ = std::move(view);
}

void Display::clear(std::string& out, Color background) {
    if (std::exchange(kitty_image_placed_, false)) out += kitty_image_removal;
    out += style_of({.background = background}) + "\x1B[2J";
    cleared_to_ = background;
    shown_text_ = {};
    shown_image_.reset();
}

}  // namespace vantorel
