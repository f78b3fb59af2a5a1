// Holds whole screens and pages: each fixed text at its row and column, in its colours.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/color.h"
#include "console/screen.h"
#include "tests/support/dialogue.h"

namespace vantorel::test {

/// A text that must stand at a place, counted from 1, in UTF-8. Where colours are given, every
/// character of the text that is not a blank must be in them. What follows it on its row is held
/// too: blanks up to the next text of the table or to the end of the row, unless `open_ended` says
/// that what comes next cannot be held (the clock).
struct Shown {
    int row = 1;
    int column = 1;
    std::string_view text;
    std::optional<Color> foreground = {};
    std::optional<Color> background = {};
    bool open_ended = false;
};

/// The texts of both, the first first.
std::vector<Shown> operator+(std::vector<Shown> first, const std::vector<Shown>& second);

/// The keys that reach a screen, from where the table's runner starts, and what it must show.
struct ScreenCase {
    std::string_view name;
    Inputs keys;
    std::vector<Shown> shows;
};

/// Where a screen differs from what it must show, one line a text; empty where it does not.
std::string differences(const Screen& screen, std::span<const Shown> shows);

/// The same for the lines of a page or a file, counted from 1, without colours.
std::string differences(std::span<const std::string> lines, std::span<const Shown> shows);

/// Splits a file's or a page's text at its line ends, CR LF or LF; a form feed stays in its line.
std::vector<std::string> lines_of(std::string_view text);

/// Runs each case and expects the screen it ends on to show all that its row asks.
void expect_screens(const std::function<Transcript(const Inputs&)>& run,
                    std::span<const ScreenCase> cases);

}  // namespace vantorel::test
