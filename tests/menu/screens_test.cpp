// Every screen of ZELMENU, whole: each fixed text at its row and column, in its colours.
#include <gmock/gmock.h>

#include "console/text.h"
#include "menu/program_menu.h"
#include "tests/support/sandbox.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {
namespace {

using enum Color;

// Fills the columns between the corners in columns 22 and 70: 70 - 22 - 1 = 47.
const std::string bars = repeated("═", 47);
const std::string arrow = "<══╦" + bars + "╗";
const std::string bottom = "╚" + bars + "╝";
// Blanks as wide as the arrow with its top edge, 4 + 47 + 1 = 52, and below them as wide as the
// bottom edge, 47 + 2 = 49.
const std::string no_arrow = repeated(" ", 52);
const std::string no_bottom = repeated(" ", 49);
const std::string blank_row = repeated(" ", 80);

// Padded to 44 characters, columns 25 to 68, because the blue paper reaches to the end of the
// padding and is checked with the text. Two of the cases share these lines.
const std::vector<std::string_view> tremba_lines = {
    "TREMBA is a flash card system for common    ",
    "aquifer minerals, rocks and common aqueous  ",
    "species.                                    ",
};

/// The title, the line of keys and the six entries, with `selected` in yellow.
std::vector<Shown> menu_with(int selected) {
    // The line of keys is cut where its colour changes, and the blank between two words goes with
    // the later one: " up" covers columns 20 to 22, and " and" starts in 23.
    std::vector<Shown> shows = {
        {1, 20, "               TREVANIK PROGRAM MENU               ", red, white},
        {2, 20, " VANTOREL: Evaluation and Interpretation           ", red, white},
        {4, 1, "Select program with", white, black},
        {4, 20, " up", yellow, black},
        {4, 23, " and", white, black},
        {4, 27, " down", yellow, black},
        {4, 32, " arrows", white, black},
        {4, 45, "Press", white, black},
        {4, 50, " [F1]", yellow, black},
        {4, 55, " to run chosen program", white, black},
    };
    // The order gives the entries their numbers, 1 to 6; entry 4, QUORINE, stands on row 2 * 4 + 5
    // = 13.
    const std::string_view names[] = {"SORVEX", "BRANTIX", "TREMBA", "QUORINE", "KELDRIX", "END"};
    for (int entry = 1; entry <= 6; ++entry) {
        shows.push_back({2 * entry + 5, 10, names[entry - 1], entry == selected ? yellow : white});
    }
    return shows;
}

/// The box whose arrow is on `row`: each line in white on blue between light-blue bars.
std::vector<Shown> box_at(int row, const std::vector<std::string_view>& lines) {
    // The row moves on with the lines: for an arrow on row 13 and five lines, the text is on rows
    // 14 to 18 and the bottom edge on 19. Columns 23 and 69, between the bars and the blue, are
    // not listed.
    std::vector<Shown> shows = {{row, 19, arrow, light_blue, black}};
    for (const std::string_view line : lines) {
        shows.push_back({++row, 22, "║", light_blue, black});
        shows.push_back({row, 24, " ", white, blue});
        shows.push_back({row, 25, line, white, blue});
        shows.push_back({row, 70, "║", light_blue, black});
    }
    shows.push_back({row + 1, 22, bottom, light_blue, black});
    return shows;
}

// Each case starts afresh on QUORINE. The texts of a menu say nothing about a box left behind, so
// the cases for KELDRIX and END also name blanks. The box of KELDRIX covers rows 15 to 19, for
// example, so the start of QUORINE's box on rows 13 and 14 has to be wiped separately.
const std::vector<ScreenCase> screens = {
    {"SORVEX highlighted",
     {Key::up, Key::up, Key::up},
     menu_with(1) + box_at(7, {"SORVEX is an organic chemical nomenclature  ",
                               "flash card system. Hydrocarbons, oxygen,    ",
                               "nitrogen, sulfur and phosphorus compounds   ",
                               "are included.                               "})},
    {"BRANTIX highlighted",
     {Key::up, Key::up},
     menu_with(2) + box_at(9, {"BRANTIX is a simple ecosystem partitioning  ",
                               "model for organic chemicals.                "})},
    {"TREMBA highlighted, with the capital H", {'H'}, menu_with(3) + box_at(11, tremba_lines)},
    {"QUORINE highlighted at the start",
     {},
     menu_with(4) + box_at(13, {"QUORINE is used for inorganic water quality ",
                                "evaluation. It includes routines for        ",
                                "analysis reliability estimates, source rock ",
                                "evaluation, mixing calculations and several ",
                                "types of plots including Piper and Stiff.   "})},
    {"KELDRIX highlighted, the box of QUORINE gone",
     {Key::down},
     menu_with(5) +
         box_at(15, {"KELDRIX is a NIRA water equilibrium program ",
                     "for calculating speciation, redox and       ",
                     "mineral saturation.                         "}) +
         std::vector<Shown>{{13, 19, no_arrow}, {14, 22, no_bottom}}},
    {"END highlighted, with no box",
     {Key::down, Key::down},
     menu_with(6) + std::vector<Shown>{{17, 19, no_arrow}, {18, 22, no_bottom}}},
    {"the end of a program that is not there",
     {Key::up, Key::f1},
     {{1, 1, "Bad command or file name", white, black},
      {2, 1, "Press any key to continue ", white, black},
      {3, 1, blank_row},
      {25, 1, blank_row}}},
    {"the menu again after a program, with its entry still highlighted",
     {Key::up, Key::f1, 'x'},
     menu_with(3) + box_at(11, tremba_lines)},
};

TEST(ProgramMenuScreens, AreHeldWhole) {
    Sandbox sandbox;
    // Makes TREMBA a program that is not there, which the two cases with F1 depend on.
    sandbox.set("PATH", "nowhere");
    expect_screens([](const Inputs& keys) { return run_dialogue(menu::run_program_menu, keys); },
                   screens);
    // Cleared to black, also where no text stands.
    const Transcript shown = run_dialogue(menu::run_program_menu, {});
    // The empty row under the title, the last column near the bottom, and the gap between BRANTIX
    // on row 9 and TREMBA on row 11.
    for (const auto& [row, column] : {std::pair{3, 1}, {24, 80}, {10, 40}})
        EXPECT_EQ(shown.screen().cell(row, column).background, black) << row << ", " << column;
}

}  // namespace
}  // namespace vantorel::test
