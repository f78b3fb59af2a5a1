// A line being typed on the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/key.h"
#include "console/screen.h"

namespace vantorel {

/// The line lies between the cursor and the right edge. A longer one slides sideways there, so
/// that typing never disturbs the rest of the screen.
class LineEditor {
public:
    /// `hint` stands in the empty field until the first key.
    LineEditor(Screen& screen, std::string_view hint);
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;
    ~LineEditor() { screen_.cursor_shown_ = false; }

    void press(Key key);

    /// Leaves the cursor behind the line.
    std::string finish();

    /// Takes the line off the screen and puts the cursor back at its start.
    void withdraw();

private:
    void show(std::string_view text);

    Screen& screen_;
    int row_;
    int first_column_;
    Screen::Row underneath_;
    std::string line_;
    std::size_t cursor_ = 0;
};

}  // namespace vantorel
