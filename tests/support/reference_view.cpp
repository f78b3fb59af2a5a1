/*
 * Turns a view into plain text and compares it line by line with a stored file, giving a
 * googletest result that says where the two part. cells_text fixes the layout (characters, then
 * foregrounds, then backgrounds) and place_of counts lines by that same layout, so the two must
 * change together. VANTOREL_ADOPT_PICTURES is looked at before anything is compared: a name it
 * asks for has its file overwritten and the check still fails. A missing or differing reference
 * leaves the view's text in the differences folder.
 */
#include "tests/support/reference_view.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "console/code_page.h"
#include "console/text.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

constexpr int shown_differences = 5;

// The ending is appended rather than put in place of an extension, so a dot within the name stays.
fs::path reference_path(std::string_view name) {
    return fs::path{REFERENCE_FOLDER} / (std::string{name} + ".cells");
}

std::string contents(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

// Makes the folders first, since a name may hold slashes, and replaces what the file held. A
// failed open or write leaves the stream failed, so the one test after the flush catches both.
void write_file(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary | std::ios::trunc};
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.flush()) throw std::runtime_error{"cannot write " + path.string()};
}

// Names are separated by commas and matched whole, blanks included. With "a,b" the loop reads "a"
// from 0 to 1 and "b" from 2 to 3; start then becomes 4, past the size of 3, and the loop ends.
bool adoption_asked(std::string_view name) {
    const char* setting = std::getenv("VANTOREL_ADOPT_PICTURES");
    if (setting == nullptr) return false;
    const std::string_view names = setting;
    if (names == "all") return true;
    for (std::size_t start = 0; start <= names.size();) {
        const std::size_t end = std::min(names.find(',', start), names.size());
        if (names.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

// The colour's value is the index into the digits, so it must lie from 0 to 15.
char digit_of(Color color) {
    return "0123456789ABCDEF"[static_cast<std::size_t>(color)];
}

// A newline at the very end adds no empty line, so "a" gives the same with or without one, while
// empty lines between others stay. A carriage return is kept as part of its line.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// Names a line of a cells file as the part of the view that it holds.
std::string place_of(std::size_t line, std::size_t rows) {
    const auto row = [](std::size_t number) { return "row " + std::to_string(number + 1); };
    if (line < rows) return row(line) + " of the characters";
    if (line > rows && line <= 2 * rows) return row(line - rows - 1) + " of the foregrounds";
    if (line > 2 * rows + 1) return row(line - 2 * rows - 2) + " of the backgrounds";
    return "a heading";
}

/// Counted from 1, in characters of UTF-8.
std::size_t first_difference(std::string_view a, std::string_view b) {
    const auto [at, unused] = std::ranges::mismatch(a, b);
    const auto is_lead = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    };
    return static_cast<std::size_t>(std::count_if(a.begin(), at, is_lead)) + 1;
}

}  // namespace

std::string cells_text(const View& view) {
    std::string characters;
    std::string foregrounds = "foreground\n";
    std::string backgrounds = "background\n";
    for (const View::Row& row : view.rows) {
        std::string line;
        for (const Glyph& glyph : row) {
            append_utf8(line, glyph.code_point);
            // The foreground of a blank cannot be seen, so a change of it alone must not make the
            // view differ.
            foregrounds += glyph.code_point == U' ' ? '.' : digit_of(glyph.foreground);
            backgrounds += digit_of(glyph.background);
        }
        // Only the characters are trimmed. The colour rows keep one mark a cell, so the width of a
        // row and the backgrounds of its trailing blanks are still compared.
        characters.append(trimmed_right(line)).append("\n");
        foregrounds += '\n';
        backgrounds += '\n';
    }
    return characters + foregrounds + backgrounds;
}

::testing::AssertionResult matches_reference(const View& view, std::string_view name) {
    const std::string actual = cells_text(view);
    const fs::path path = reference_path(name);
    if (adoption_asked(name)) {
        write_file(path, actual);
        return ::testing::AssertionFailure()
               << "adopted " << path.string() << " as asked by VANTOREL_ADOPT_PICTURES: check "
               << "each cell of it before it is committed";
    }
    const fs::path written = fs::path{DIFFERENCES_FOLDER} / (std::string{name} + ".actual.cells");
    if (!fs::exists(path)) {
        write_file(written, actual);
        return ::testing::AssertionFailure()
               << "there is no reference " << path.string() << "; the view is in "
               << written.string() << "; to adopt it, run with VANTOREL_ADOPT_PICTURES=" << name;
    }
    const std::vector<std::string> expected_lines = lines_of(contents(path));
    const std::vector<std::string> actual_lines = lines_of(actual);
    if (expected_lines == actual_lines) return ::testing::AssertionSuccess();

    write_file(written, actual);
    auto failure = ::testing::AssertionFailure();
    failure << "the view differs from " << path.string() << ":";
    int shown = 0;
    const std::size_t lines = std::max(expected_lines.size(), actual_lines.size());
    // A side that has run out of lines reads as empty. Places are named by the view's own number
    // of rows, even where the reference has another number.
    for (std::size_t line = 0; line < lines && shown < shown_differences; ++line) {
        const std::string expected = line < expected_lines.size() ? expected_lines[line] : "";
        const std::string got = line < actual_lines.size() ? actual_lines[line] : "";
        if (expected == got) continue;
        ++shown;
        failure << "\n  " << place_of(line, view.rows.size()) << ", from column "
                << first_difference(expected, got) << ":\n    expected \"" << expected
                << "\"\n    actual   \"" << got << "\"";
    }
    return failure << "\nThe whole view is in " << written.string();
}

}  // namespace vantorel::test
