/*
 * Compares tables of expected texts with a screen or with the lines of a page, and returns the
 * differences as text, empty when all is as asked. Each entry is checked for its own text first,
 * then on a screen for its colours, and last for stray characters after it on the row. That last
 * step needs the whole table, since another entry may account for what follows. Both kinds of
 * comparison share it, and each passes its own measure of a text's width: cells for a screen,
 * bytes for lines.
 */
#include "tests/support/screen_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/code_page.h"

namespace vantorel::test {
namespace {

std::string place_of(const Shown& shown) {
    return "row " + std::to_string(shown.row) + ", column " + std::to_string(shown.column) +
           ", \"" + std::string{shown.text} + "\"";
}

std::string color_name(Color color) {
    return std::to_string(static_cast<int>(color));
}

/// Whether another text of the table takes in the cell at a row and column.
bool held_elsewhere(std::span<const Shown> shows, const Shown& shown, int column,
                    const std::function<int(const Shown&)>& width) {
    // An entry is told from the others by its address, so `shown` must be an element of `shows`
    // itself, not a copy. A text at column 10 with width 5 takes in columns 10 to 14; an empty one
    // takes in none.
    return std::ranges::any_of(shows, [&](const Shown& other) {
        return &other != &shown && other.row == shown.row && other.column <= column &&
               column < other.column + width(other);
    });
}

/// Where the cells after a held text, `row` from `next` (counted from 1) on, are not blanks up to
/// the next text of the table or the end of the row: what the text runs on into, else nothing.
std::string run_on(const Shown& shown, std::string_view row, int next, std::span<const Shown> shows,
                   const std::function<int(const Shown&)>& width) {
    if (shown.open_ended) return {};
    // A text of 4 cells at column 3 makes `next` 7. Blanks are passed over from there; a cell held
    // by another entry ends the search, as that entry is checked in its own turn.
    for (int column = next; column <= static_cast<int>(row.size()); ++column) {
        if (held_elsewhere(shows, shown, column, width)) return {};
        if (row[column - 1] == ' ') continue;
        // The report starts right after the text, not at the first stray character, so the blanks
        // between them show, while those at the end of the row are cut.
        std::string_view after = row.substr(static_cast<std::size_t>(next - 1));
        after = after.substr(0, after.find_last_not_of(' ') + 1);
        return place_of(shown) + ": runs on into \"" + to_utf8(after) + "\"\n";
    }
    return {};
}

// The converted text has one byte a cell, whereas its UTF-8 form may take several, so the size is
// measured after the conversion.
int cells_of(const Shown& shown) {
    return static_cast<int>(from_utf8(shown.text).size());
}

/// Where the text of one `Shown` differs from the cells of a screen.
std::string difference(const Screen& screen, const Shown& shown, std::span<const Shown> shows) {
    const std::string wanted = from_utf8(shown.text);
    // This comes before any cell is read, so the lookups below stay within the screen. A text of 3
    // cells at column 78 ends at 78 + 3 - 1 = 80.
    if (shown.row < 1 || shown.row > Screen::rows || shown.column < 1 ||
        shown.column + static_cast<int>(wanted.size()) - 1 > Screen::max_columns)
        return place_of(shown) + ": off the screen\n";
    std::string found;
    for (std::size_t index = 0; index < wanted.size(); ++index)
        found += screen.cell(shown.row, shown.column + static_cast<int>(index)).shown();
    if (found != wanted) return place_of(shown) + ": shows \"" + to_utf8(found) + "\"\n";
    // Colours are looked at only once the text is right, and the first wrong cell returns, so an
    // entry yields at most one line.
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const Cell& cell = screen.cell(shown.row, shown.column + static_cast<int>(index));
        // The ink of a blank cannot be seen, its paper can.
        const bool blank = wanted[index] == ' ';
        if (!blank && shown.foreground && cell.foreground != *shown.foreground)
            return place_of(shown) + ": in colour " + color_name(cell.foreground) + ", not " +
                   color_name(*shown.foreground) + "\n";
        if (shown.background && cell.background != *shown.background)
            return place_of(shown) + ": on background " + color_name(cell.background) + ", not " +
                   color_name(*shown.background) + "\n";
    }
    std::string row;
    for (int column = 1; column <= screen.columns(); ++column)
        row += screen.cell(shown.row, column).shown();
    return run_on(shown, row, shown.column + static_cast<int>(wanted.size()), shows, cells_of);
}

}  // namespace

// `first` is taken by value, so the callers' tables stay as they were and sums can be chained.
std::vector<Shown> operator+(std::vector<Shown> first, const std::vector<Shown>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string differences(const Screen& screen, std::span<const Shown> shows) {
    std::string found;
    for (const Shown& shown : shows) found += difference(screen, shown, shows);
    return found;
}

std::string differences(std::span<const std::string> lines, std::span<const Shown> shows) {
    std::string found;
    for (const Shown& shown : shows) {
        // A row outside the page reads as an empty line, so an entry with a text there is reported
        // like any other mismatch.
        const std::string line = shown.row >= 1 && shown.row <= static_cast<int>(lines.size())
                                     ? lines[shown.row - 1]
                                     : std::string{};
        // Column 0 wraps round to a huge start, which the size test below turns into an empty
        // string. The separate test of the column is still needed, because an empty expected text
        // would equal it.
        const auto start = static_cast<std::size_t>(shown.column - 1);
        const std::string there = start < line.size() ? line.substr(start, shown.text.size()) : "";
        const auto bytes = [](const Shown& each) { return static_cast<int>(each.text.size()); };
        if (shown.column < 1 || there != shown.text) {
            found += place_of(shown) + ": shows \"" + there + "\"\n";
        } else {
            found += run_on(shown, line, shown.column + static_cast<int>(shown.text.size()), shows,
                            bytes);
        }
    }
    return found;
}

// A last line without a newline is kept, and a newline at the very end adds no empty line: "a" CR
// LF "b" gives "a" and "b", with or without a line end after the "b".
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

void expect_screens(const std::function<Transcript(const Inputs&)>& run,
                    std::span<const ScreenCase> cases) {
    for (const ScreenCase& each : cases) {
        // Each case gets a run of its own, and EXPECT_EQ lets the loop go on after a failure, so
        // one wrong screen does not hide the others.
        const Transcript transcript = run(each.keys);
        const std::string found = differences(transcript.screen(), each.shows);
        EXPECT_EQ(found, "") << "The screen \"" << each.name << "\":\n"
                             << found << "It shows:\n"
                             << transcript.text();
    }
}

}  // namespace vantorel::test
