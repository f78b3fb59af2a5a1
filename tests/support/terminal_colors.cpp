/*
 * Plays the terminal's part in tests: a small reader takes in the bytes meant for a terminal and
 * paints them on a Screen, which can then be compared like any other. For a given screen, a new
 * Display makes the bytes and a new reader consumes them, so no state passes from one call to the
 * next. The reader keeps a cursor and the current colours; control sequences change these, and
 * each printed character is put down with them. Colour codes or control sequences that it does not
 * accept are reported as test failures, and reading goes on.
 */
#include "tests/support/terminal_colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/code_page.h"
#include "console/host/display.h"

namespace vantorel::test {
namespace {

/// The codes of the xterm 256-colour cube (16 + 36 r + 6 g + b, levels 0, 95, 135, 175, 215, 255)
/// nearest to the standard colours, whose levels are 0, 85, 170 and 255; in their order.
constexpr std::array<int, 16> xterm_codes{16, 19, 34, 37, 124, 127, 130, 145,
                                          59, 63, 83, 87, 203, 207, 227, 231};

// The position in the table is the colour's value: 130 = 16 + 36 * 3 + 6 * 1 + 0 stands at index
// 6. Only exact codes match; another fails the test and reads as black so that the reader can
// continue.
Color color_of_code(int code) {
    const auto found = std::ranges::find(xterm_codes, code);
    if (found == xterm_codes.end()) {
        ADD_FAILURE() << "The terminal was sent the colour " << code << ", which is none of the 16";
        return Color::black;
    }
    return static_cast<Color>(found - xterm_codes.begin());
}

// "38;5;130" gives 38, 5 and 130, and an empty text gives no numbers. A field that does not start
// with a digit, such as "?25", leaves 0, so control compares private modes by their text instead.
std::vector<int> numbers_of(std::string_view parameters) {
    std::vector<int> numbers;
    while (!parameters.empty()) {
        const auto end = std::min(parameters.find(';'), parameters.size());
        int number = 0;
        std::from_chars(parameters.data(), parameters.data() + end, number);
        numbers.push_back(number);
        parameters.remove_prefix(std::min(end + 1, parameters.size()));
    }
    return numbers;
}

/// A terminal that knows what the display sends: moves, colours, clearing, the cursor's showing
/// and text. Any other control sequence is a failure of the test.
class Reader {
public:
    void read(std::string_view bytes) {
        while (!bytes.empty()) {
            // The longer openings must be tested before the lone ESC, which would otherwise take
            // two bytes of them and leave the rest to be printed as text.
            if (bytes.starts_with("\x1B[")) {
                const auto end =
                    bytes.find_first_of("@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 2);
                control(bytes.substr(2, end - 2), bytes[end]);
                bytes.remove_prefix(end + 1);
            } else if (bytes.starts_with("\x1B_") || bytes.starts_with("\x1BP")) {
                bytes.remove_prefix(std::min(bytes.find("\x1B\\", 2) + 2, bytes.size()));
            } else if (bytes.starts_with("\x1B")) {
                bytes.remove_prefix(std::min<std::size_t>(2, bytes.size()));
            } else if (bytes[0] == '\r' || bytes[0] == '\n' || bytes[0] == '\a') {
                if (bytes[0] == '\r') column_ = 1;
                // A line feed keeps the column, and on the last row it stays there without
                // scrolling.
                if (bytes[0] == '\n') row_ = std::min(row_ + 1, Screen::rows);
                bytes.remove_prefix(1);
            } else {
                const auto length = character_length(static_cast<unsigned char>(bytes[0]));
                put(from_utf8(bytes.substr(0, length)));
                bytes.remove_prefix(length);
            }
        }
    }

    /// With the cursor where the terminal's cursor is.
    Screen shown() const {
        Screen screen = screen_;
        screen.at(row_, column_);
        return screen;
    }

    bool cursor_visible() const { return cursor_visible_; }

private:
    // The lead byte alone tells the length: 0xE2, which opens a braille character, gives 3.
    static std::size_t character_length(unsigned char lead) {
        if (lead >= 0xF0) return 4;
        if (lead >= 0xE0) return 3;
        return lead >= 0xC0 ? 2 : 1;
    }

    void control(std::string_view parameters, char command) {
        const std::vector<int> numbers = numbers_of(parameters);
        if (command == 'H') {
            // Left-out numbers mean 1, so ESC [ H goes to the top left corner and ESC [ 5;10 H to
            // row 5, column 10.
            row_ = numbers.empty() ? 1 : numbers[0];
            column_ = numbers.size() < 2 ? 1 : numbers[1];
        } else if (command == 'J') {
            // Clears the whole screen in the current colours whatever number is given, and leaves
            // row_ and column_ alone.
            screen_.color(foreground_, background_).clear();
        } else if (parameters == "?1049" && (command == 'h') != alternate_.has_value()) {
            // The alternate screen, which starts blank, and back to the one it was put over.
            if (command == 'h') {
                alternate_ = std::move(screen_);
                screen_ = Screen{};
            } else {
                screen_ = *std::exchange(alternate_, std::nullopt);
            }
        } else if (parameters == "?25" && (command == 'h' || command == 'l')) {
            cursor_visible_ = command == 'h';
        } else if (command == 'm') {
            for (std::size_t at = 0; at < numbers.size(); ++at) {
                if (numbers[at] == 0) {
                    foreground_ = Color::white;
                    background_ = Color::black;
                    blinking_ = false;
                }
                if (numbers[at] == 5 || numbers[at] == 25) blinking_ = numbers[at] == 5;
                // A colour takes three numbers, as in 38;5;130. Skipping the last two matters: the
                // 5 would otherwise be read on its own as the code that starts blinking.
                if ((numbers[at] == 38 || numbers[at] == 48) && at + 2 < numbers.size() &&
                    numbers[at + 1] == 5) {
                    (numbers[at] == 38 ? foreground_ : background_) =
                        color_of_code(numbers[at + 2]);
                    at += 2;
                }
            }
        } else if (parameters != "?7" && command != 'c') {
            ADD_FAILURE() << "The terminal was sent ESC [" << parameters << command
                          << ", which it does not know";
        }
    }

    void put(const std::string& character) {
        // Nothing wraps: a character past the last column is dropped, but the column still counts
        // on until a move or a carriage return.
        if (row_ <= Screen::rows && column_ <= Screen::max_columns)
            screen_.color(foreground_, background_).blink(blinking_).at(row_, column_) << character;
        ++column_;
    }

    Screen screen_;
    std::optional<Screen> alternate_;  ///< the main screen while the alternate one is shown
    Color foreground_ = Color::white;
    Color background_ = Color::black;
    bool blinking_ = false;
    // The cursor counts as visible until ?25l hides it, so bytes that never mention it leave it
    // shown.
    bool cursor_visible_ = true;
    int row_ = 1;
    int column_ = 1;
};

/// A terminal of 80 by 25 cells that a fresh display has sent `screen` to.
Reader sent(const Screen& screen) {
    Display display;
    display.reset({});
    Reader terminal;
    terminal.read(display.update(screen, PictureForm::braille));
    return terminal;
}

}  // namespace

Screen as_received(const Screen& screen) {
    return sent(screen).shown();
}

bool shows_cursor(const Screen& screen) {
    return sent(screen).cursor_visible();
}

Screen as_shown(std::string_view bytes) {
    Reader terminal;
    terminal.read(bytes);
    return terminal.shown();
}

std::string label_differences(const Screen& screen, std::vector<Shown> labels) {
    // This turns off only the check of what follows each label; its text and colours are still
    // held. The vector is a copy, so the caller's table keeps its own flags.
    for (Shown& label : labels) label.open_ended = true;
    return differences(as_received(screen), labels);
}

}  // namespace vantorel::test
