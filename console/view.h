// A screen as the characters that a terminal is to show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/color.h"
#include "console/screen.h"

namespace vantorel {

struct Glyph {
    char32_t code_point = U' ';
    Color foreground = Color::white;
    Color background = Color::black;
    bool blinking = false;

    bool operator==(const Glyph&) const = default;
};

/// Rows and columns count from 0.
struct View {
    using Row = std::array<Glyph, Screen::max_columns>;

    std::vector<Row> rows;
    int cursor_row = 0;
    int cursor_column = 0;
};

/// At most `height` rows: those around the cursor that hide least. A drawing becomes braille, with
/// its labels as ordinary text.
View view_of(const Screen& screen, int height = Screen::rows);

/// The rows in UTF-8 without trailing blanks, each with a line end.
std::string plain_text(const View& view);

}  // namespace vantorel
