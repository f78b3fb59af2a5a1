/*
 * Edits one line in place on the screen. Each key changes the text or the cursor index, then the
 * whole field is drawn afresh over the saved row, so no key has to undo earlier drawing.
 */
#include "console/line_editor.h"

namespace vantorel {
namespace {

constexpr std::size_t longest_line = 255;
constexpr Key control_u = key_for('\x15');

}  // namespace

LineEditor::LineEditor(Screen& screen, std::string_view hint) : screen_{screen} {
    // Settles a wrap or scroll that is still due; otherwise the place and the row saved next could
    // lie off the screen or move.
    screen_.make_room();
    screen_.cursor_shown_ = true;
    row_ = screen_.row();
    first_column_ = screen_.column();
    underneath_ = screen_.cells_[row_ - 1];
    show(hint);
}

void LineEditor::press(Key key) {
    switch (key) {
        case Key::left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
        case Key::right: cursor_ = std::min(cursor_ + 1, line_.size()); break;
        case Key::home: cursor_ = 0; break;
        case Key::end: cursor_ = line_.size(); break;
        case Key::del: line_.erase(cursor_, 1); break;
        case Key::backspace:
            if (cursor_ > 0) line_.erase(--cursor_, 1);
            break;
        default:
            if (key == Key::escape || key == control_u) {
                line_.clear();
                cursor_ = 0;
            } else if (key >= key_for(' ') && key < Key::up && line_.size() < longest_line) {
                line_.insert(cursor_++, 1, character_of(key));
            }
    }
    show(line_);
}

std::string LineEditor::finish() {
    press(Key::end);
    return line_;
}

void LineEditor::withdraw() {
    press(Key::escape);
}

void LineEditor::show(std::string_view text) {
    const std::size_t width = screen_.columns() - first_column_ + 1;
    // With the field starting at column 71 of 80, the width is 10; a cursor at 12 shows the text
    // from 3 and stands in column 80.
    const std::size_t first_shown = cursor_ < width ? 0 : cursor_ - width + 1;
    screen_.cells_[row_ - 1] = underneath_;
    screen_.at(row_, first_column_).pen_.joined = first_column_ > 1;
    screen_ << text.substr(first_shown, width);
    screen_.column_ = first_column_ + static_cast<int>(cursor_ - first_shown);
}

}  // namespace vantorel
