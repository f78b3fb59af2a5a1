/*
 * Lays out text by column on top of the put, end_line and column that a derived class supplies.
 * Tabs, zones and folding read the position back from column(), so put and end_line must keep it
 * current.
 */
#include "console/text_writer.h"

#include <algorithm>

namespace vantorel {

TextWriter& TextWriter::operator<<(std::string_view text) {
    for (;;) {
        const std::size_t end = text.find('\n');
        if (end != 0) put(text.substr(0, end));
        if (end == std::string_view::npos) return *this;
        end_line();
        text.remove_prefix(end + 1);
    }
}

TextWriter& TextWriter::tab(int target_column) {
    if (column() > target_column) end_line();
    return spaces(target_column - column());
}

TextWriter& TextWriter::zone() {
    constexpr int zone_width = 14;
    constexpr int last_zone = 71;
    // From column 15 this gives (14 / 14 + 1) * 14 + 1 = 29; from 71 it gives 85, past the last
    // zone, so the text goes on in column 1 of the next line.
    const int next_zone = ((column() - 1) / zone_width + 1) * zone_width + 1;
    return tab(next_zone > last_zone ? 1 : next_zone);
}

TextWriter& TextWriter::spaces(int count) {
    constexpr std::string_view blanks = "                                        ";
    for (; count > 0; count -= static_cast<int>(blanks.size())) put(blanks.substr(0, count));
    return *this;
}

TextWriter& TextWriter::fitted(std::string_view text, int end_column) {
    const int first_column = column();
    const auto room =
        static_cast<std::size_t>(std::max(std::min(end_column, line_end()) - first_column, 0));
    if (!folds() || room == 0) text = text.substr(0, room);
    while (text.size() > room) {
        // A blank at index `room` itself still serves, as the piece before it just fills the room:
        // "water test" in a room of 5 breaks after "water".
        const std::size_t blank = text.rfind(' ', room);
        const std::size_t piece = blank == std::string_view::npos || blank == 0 ? room : blank;
        put(text.substr(0, piece));
        end_line();
        spaces(first_column - 1);
        text.remove_prefix(std::min(text.find_first_not_of(' ', piece), text.size()));
    }
    if (!text.empty()) put(text);
    return *this;
}

void StringWriter::put(std::string_view text) {
    text_ += text;
    // A form feed counts as a new page when it comes last in `text`.
    column_ = text.ends_with(form_feed) ? 1 : column_ + static_cast<int>(text.size());
}

void StringWriter::end_line() {
    text_ += "\r\n";
    column_ = 1;
}

}  // namespace vantorel
