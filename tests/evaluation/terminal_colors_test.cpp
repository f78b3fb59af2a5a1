// The colours that the terminal is sent for QUORINE's screens in each of its schemes, and for the
// labels of its pictures: what a user sees, after the translation of a monochrome screen.
#include <string>
#include <vector>

#include "evaluation/plots/plots.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/evaluation/quorine.h"
#include "tests/support/screen_table.h"
#include "tests/support/terminal_colors.h"

namespace vantorel::test {
namespace {

using enum Color;

/// How a scheme looks on the terminal: each role as the ink and paper that the cells are sent.
struct Look {
    // Ink and paper are held apart for headings and alarms because schemes differ in both; text,
    // highlight and frame are expected on black paper on the menus, while page is itself a paper,
    // the background of the checks screen.
    Color text, highlight, frame, page, heading_ink, heading_paper, alarm_ink, alarm_paper;
};

constexpr Look color_look{.text = yellow,
                          .highlight = light_cyan,
                          .frame = magenta,
                          .page = blue,
                          .heading_ink = red,
                          .heading_paper = cyan,
                          .alarm_ink = black,
                          .alarm_paper = cyan};
// A monochrome screen is white, bright white or reversed, on black.
constexpr Look monochrome_look{.text = white,
                               .highlight = bright_white,
                               .frame = white,
                               .page = black,
                               .heading_ink = white,
                               .heading_paper = black,
                               .alarm_ink = bright_white,
                               .alarm_paper = black};
// Without graphics the highlight is the text colour itself, so an alarm is reversed.
constexpr Look plain_look = [] {
    // The copy keeps the monochrome text, frame, page and heading, so a change to monochrome_look
    // carries over to this look, except for the three fields set below.
    Look look = monochrome_look;
    look.highlight = white;
    look.alarm_ink = black;
    look.alarm_paper = white;
    return look;
}();

// One way of arriving at a look: start with command_line, type chosen, then compare the screens
// with look. The switch is in force before any menu key is read, so a scheme with both tests which
// of the two wins.
struct Scheme {
    std::string_view name;
    std::string_view command_line;
    Inputs chosen;  ///< in the configuration menu, from the main menu back to it
    Look look;
    // What the configuration menu is to show beside MONITOR and GRAPHICS once the switch and the
    // chosen keys have taken effect.
    std::string_view monitor, graphics;
};

// 10 opens the configuration menu, 1 picks MONITOR, 2 picks the monochrome setting and 9 returns
// to the main menu. The last key matters: the keys that a test adds afterwards are main menu
// options.
const Inputs monochrome_chosen{"10", "1", "2", "9"};
const Inputs plain_chosen{"10", "1", "3", "9"};
// Tried after monochrome_chosen and after /M. In the first case the colours come back but GRAPHICS
// stays at high resolution, unlike a start in colour; in the second the look stays monochrome.
const Inputs color_chosen{"10", "1", "1", "9"};

// The MONITOR setting and the switches, a switch overriding a later choice.
const std::vector<Scheme> schemes = {
    {"colour", "", {}, color_look, "- Color", "- Medium resolution - CGA"},
    {"/E", "/E", {}, color_look, "- Color", "- EGA or VGA graphics"},
    {"/M", "/M", {}, monochrome_look, "- Monochrome", "- High resolution - CGA"},
    {"/H", "/H", {}, plain_look, "- No graphics", "- High resolution - CGA"},
    {"MONITOR 2", "", monochrome_chosen, monochrome_look, "- Monochrome",
     "- High resolution - CGA"},
    {"MONITOR 3", "", plain_chosen, plain_look, "- No graphics", "- High resolution - CGA"},
    {"MONITOR 1 after 2", "", monochrome_chosen + color_chosen, color_look, "- Color",
     "- High resolution - CGA"},
    {"/M, then MONITOR 1", "/M", color_chosen, monochrome_look, "- Monochrome",
     "- High resolution - CGA"},
};

// Builds a border from its left corner, count copies of piece and its right corner, so it is count
// + 2 columns wide: a count of 38 gives 40 columns.
std::string line_of(std::string_view left, std::string_view piece, int count,
                    std::string_view right) {
    std::string line{left};
    for (int index = 0; index < count; ++index) line += piece;
    return line + std::string{right};
}

/// Every character that the terminal shows outside the held texts, where there should be none.
std::string unheld(const Screen& screen, const std::vector<Shown>& shows, int first_row) {
    // Reports are gathered in one string, so that a failure lists each stray cell and an empty
    // string means that there is none.
    std::string found;
    // Rows and columns count from 1. A first_row above 1 leaves the rows before it to some other
    // check.
    for (int row = first_row; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::max_columns; ++column) {
            // A blank is passed over whatever its paper, so this finds stray characters but not
            // stray background colours.
            if (screen.cell(row, column).shown() == ' ') continue;
            const bool held = std::ranges::any_of(shows, [&](const Shown& shown) {
                // The text covers the columns from its own up to, but not including, column plus
                // width: 40 characters from column 22 hold 22 to 61. The width is taken after
                // from_utf8, because a box character such as ║ is three bytes in UTF-8 and a count
                // of bytes would hold cells beyond the text.
                return shown.row == row && shown.column <= column &&
                       column < shown.column + static_cast<int>(from_utf8(shown.text).size());
            });
            if (!held) {
                found += "row " + std::to_string(row) + ", column " + std::to_string(column) +
                         " shows what no row holds\n";
            }
        }
    }
    return found;
}

// Adds to the QUORINE fixture a way to reach a screen under a given scheme and see it as the
// terminal gets it.
class TerminalColors : public Quorine {
protected:
    // Each call is a run of its own, so no setting leaks from one screen or scheme to the next.
    // The scheme's choices are typed first and end at the main menu, which is where keys must
    // start; empty keys leave the main menu on the screen.
    Screen received(const Scheme& scheme, const Inputs& keys) const {
        return as_received(run_quorine(scheme.chosen + keys, scheme.command_line).screen());
    }
};

// For each scheme, compares the title where it applies, the main menu, the configuration menu and
// the analytical checks. The expectations are not fatal, so one wrong screen does not hide the
// others, and each message names its scheme.
TEST_F(TerminalColors, OfWholeScreensInEachScheme) {
    for (const Scheme& scheme : schemes) {
        const Look& look = scheme.look;
        const Color text = look.text;
        // The three borders are 40 columns wide and start at column 22, so they end at column 61
        // like the menu's rows between them.
        const std::string top = line_of("╔", "═", 38, "╗");
        const std::string rule = line_of("╟", "─", 38, "╢");
        const std::string bottom = line_of("╚", "═", 38, "╝");
        // Both menus show these three texts on row 1, so they are joined to each menu's own rows.
        // Without them unheld would report the row as stray.
        const std::vector<Shown> status_line = {{1, 1, "Input is Keyboard", text, black},
                                                {1, 25, "Output is Memory", text, black},
                                                {1, 50, "Plot from Last Entry", text, black}};
        // Apart from the operation status, which is black on white in every scheme, the whole menu
        // is in the scheme's text colour. Each row is held with its side bars as one text, since
        // frame and words share that colour here.
        std::vector<Shown> main_menu =
            status_line + std::vector<Shown>{
                              {3, 22, top, text, black},
                              {4, 22, "║            MENU                      ║", text, black},
                              {5, 22, rule, text, black},
                              {6, 22, "║ 1. Input analysis                    ║", text, black},
                              {7, 22, "║ 2. View analysis                     ║", text, black},
                              {8, 22, "║ 3. View analysis checks              ║", text, black},
                              {9, 22, "║ 4. View source rock deduction        ║", text, black},
                              {10, 22, "║ 5. Edit analysis                     ║", text, black},
                              {11, 22, "║ 6. Print hard copy                   ║", text, black},
                              {12, 22, "║ 7. Plot diagram                      ║", text, black},
                              {13, 22, "║ 8. Redox equilibria                  ║", text, black},
                              {14, 22, "║ 9. Save analysis                     ║", text, black},
                              {15, 22, "║10. Set program configuration         ║", text, black},
                              {16, 22, "║11. Mixture & comparison calculation  ║", text, black},
                              {17, 22, "║12. Exit program                      ║", text, black},
                              {18, 22, rule, text, black},
                              {19, 22, "║    Choose option -->                 ║", text, black},
                              {20, 22, bottom, text, black},
                              {23, 45, "Enter [H] for help menu", text, black},
                              {24, 1, " Normal operation ", black, white},
                              {24, 45, "Enter [F] for  Fast entry", text, black},
                          };
        // The title comes before the menus, so a MONITOR choice made there cannot affect it. Only
        // the schemes set by the command line alone are compared.
        if (scheme.chosen.empty()) {
            // The banner spells the program's name in the block characters of the code page.
            const std::vector<Shown> title_texts = {
                {1, 20, "▄█▀█▄ ██ ██ ▄█▀█▄ ██▀█▄ ██ ██▄ ██ ██▀▀", look.highlight, black},
                {2, 20, "██ ██ ██ ██ ██ ██ ██▄█▀ ██ ███▄██ ██▄ ", look.highlight, black},
                {3, 20, "██ ██ ██ ██ ██ ██ ██ ██ ██ ██ ███ ██  ", look.highlight, black},
                {4, 20, " ▀▀█▄  ▀▀▀   ▀▀▀  ▀▀ ▀▀ ▀▀ ▀▀  ▀▀ ▀▀▀▀", look.highlight, black},
                {6, 20, "      Version 8.10L  --  9/94", look.highlight, black},
                {8, 20, "WATER ANALYSIS INTERPRETATION PROGRAM", look.highlight, black},
                {9, 20, "       AND PIPER DIAGRAM PLOT", look.highlight, black},
                {11, 20, "   A program of the Vantorel suite", look.highlight, black},
                {12, 20, "  for hydrogeologists and students", look.highlight, black},
                {15, 1, "Press ENTER to continue ", text, black},
            };
            // No keys are given, so the run is still at the title instead of the main menu that
            // received would reach.
            const Screen title = as_received(start({}, scheme.command_line).screen());
            // Stray characters are sought from row 5 on; the four banner rows are covered by their
            // held texts and by the cell count below. The two reports are joined, so one failure
            // shows both kinds of fault.
            EXPECT_EQ(differences(title, title_texts) + unheld(title, title_texts, 5), "")
                << scheme.name << ", the title";
            // Goes through the banner cell by cell, across the full width of its rows, so that a
            // character in another ink is found even outside the held texts.
            int banner_cells = 0;
            for (int row = 1; row <= 4; ++row) {
                for (int column = 1; column <= Screen::max_columns; ++column) {
                    const Cell& cell = title.cell(row, column);
                    if (cell.shown() == ' ') continue;
                    ++banner_cells;
                    EXPECT_EQ(cell.foreground, look.highlight) << scheme.name << ", " << row;
                }
            }
            // The loop above checks nothing on blank rows and would pass without a banner. The
            // banner is 38 columns wide, so more than 38 filled cells cannot come from a single
            // row of it.
            EXPECT_GT(banner_cells, 38) << scheme.name;
        }

        const Screen menu = received(scheme, {});
        EXPECT_EQ(differences(menu, main_menu) + unheld(menu, main_menu, 1), "")
            << scheme.name << ", the main menu";

        // Two columns wider than the main menu's box: 42 columns from column 21 end at column 62,
        // where the right side bars are placed below.
        const std::string frame_top = line_of("╔", "═", 40, "╗");
        const std::string frame_rule = line_of("╟", "─", 40, "╢");
        const std::string frame_bottom = line_of("╚", "═", 40, "╝");
        // Held in pieces, unlike the main menu, because frame, setting names and values can each
        // have their own colour: magenta, light cyan and yellow in the colour scheme.
        std::vector<Shown> configuration =
            status_line +
            std::vector<Shown>{
                {3, 21, frame_top, look.frame, black},
                {5, 21, frame_rule, look.frame, black},
                {15, 21, frame_rule, look.frame, black},
                {17, 21, frame_bottom, look.frame, black},
                {4, 27, "PROGRAM CONFIGURATION MENU", text, black},
                {16, 30, "Choose option -->", text, black},
                {23, 19, "Press enter if you do not wish to change settings", text, black},
            };
        for (int row = 4; row <= 16; ++row) {
            // Rows 5 and 15 are rules that already have their own ends, ╟ and ╢; a ║ held in the
            // same cells would contradict them.
            if (row == 5 || row == 15) continue;
            configuration.push_back({row, 21, "║", look.frame, black});
            configuration.push_back({row, 62, "║", look.frame, black});
        }
        // Only MONITOR and GRAPHICS depend on the scheme. The names are padded to nine characters,
        // so that each fills the columns up to its value.
        const std::string_view settings[][2] = {
            {"MONITOR  ", scheme.monitor},
            {"DRIVE    ", "- A:"},
            {"UNITS    ", "- Concentrations in mg/L"},
            {"GRAPHICS ", scheme.graphics},
            {"PLOT TYPE", "- Piper plot"},
            {"PLOT FROM", "- Last entry"},
            {"DATA     ", "- Enter from keyboard"},
            {"SAVE     ", "- Analysis to memory"},
            {"RETURN   ", "  TO MAIN MENU"},
        };
        const std::string_view numbers[] = {"  1. ", "  2. ", "  3. ", "  4. ", "  5. ",
                                            "  6. ", "  7. ", "  8. ", "  9. "};
        // Item 0 lands on row 6 and item 8 on row 14, just between the rules on rows 5 and 15.
        // Across, five characters of number from column 22, nine of name from 27 and the value
        // from 36 meet without a gap or overlap.
        for (int item = 0; item < 9; ++item) {
            configuration.push_back({6 + item, 22, numbers[item], text, black});
            configuration.push_back({6 + item, 27, settings[item][0], look.highlight, black});
            configuration.push_back({6 + item, 36, settings[item][1], text, black});
        }
        // The 10 follows the scheme's own choices, so the menu is opened afresh and must show the
        // settings that were made on the earlier visit.
        const Screen menu_of_settings = received(scheme, {"10"});
        EXPECT_EQ(differences(menu_of_settings, configuration) +
                      unheld(menu_of_settings, configuration, 1),
                  "")
            << scheme.name << ", the configuration menu";

        // 2 meq/L of Na and 1 of Cl: out of balance by a third, which is an alarm.
        const Inputs checks =
            typed(sample({{Constituent::Na, 45.98f}, {Constituent::Cl, 35.453f}})) + Inputs{"3"};
        // Row 4 changes colours twice: the heading's 44 characters from column 15 end at 58, the
        // alarm's seven fill 59 to 65, and the percent sign follows at 66 in the text ink on the
        // heading's paper. In the colour scheme that is red, black and yellow, all on cyan.
        const std::vector<Shown> checks_screen = {
            {1, 24, " Analytical checks and comparisons ", text, look.page},
            {4, 15, " Anion-cation balance: 100*(C-A)/(C+A)   =  ", look.heading_ink,
             look.heading_paper},
            {4, 59, "  33.33", look.alarm_ink, look.alarm_paper},
            {4, 66, " % ", text, look.heading_paper},
            {5, 1, "Sum cations    =     1.9999", text, look.page},
            {5, 40, "Sum anions     =     1.0000", text, look.page},
            {24, 1, "Press ENTER to continue ", text, look.page},
        };
        // Only the listed texts are compared; unheld is not used, so other text on this screen
        // does not fail the test.
        EXPECT_EQ(differences(received(scheme, checks), checks_screen), "")
            << scheme.name << ", the checks";
    }
}

struct PictureCase {
    std::string_view name;
    evaluation::plots::PlotSelector selector;
    // A selection of the picture's labels, not all of them.
    std::vector<Shown> labels;
};

/// Texts over an EGA drawing start in bright white; the comparison names its constituents in
/// yellow and the rest in white.
TEST_F(TerminalColors, OfThePicturesLabels) {
    using enum Constituent;
    using namespace evaluation::plots;
    // Cations and anions are both 12 meq/L, so the analysis is in balance. The piper, summary and
    // stiff cases share it.
    const PlottedAnalysis pan{.designation = "Pan",
                              .conductivity = 6000,
                              .concentration_meq_l = ions({{Na, 10}, {Cl, 10}, {Ca, 2}, {SO4, 2}})};
    const ComparisonPlot comparison{
        {.name = "Limestone water", .calculated_tds = 200, .concentration_mg_l = ions({{Ca, 40}})},
        {.name = "Halite", .calculated_tds = 200, .concentration_mg_l = ions({{Na, 40}})}};
    // The salinity hazard and bdp plots are given no analyses, so the labels held for them belong
    // to the diagram itself. Comparison is the one case with two inks, which shows that a label's
    // colour is not the same for every picture.
    const std::vector<PictureCase> cases = {
        {"piper",
         LastEntryPlot{PlotType::piper, pan},
         {{1, 1, "Pan", bright_white, black},
          {25, 5, "Ca", bright_white, black},
          {12, 54, "SO4", bright_white, black},
          {1, 60, "TDS     PPM", bright_white, black},
          {8, 66, "10,000", bright_white, black}}},
        {"salinity hazard",
         SequencePlot{PlotType::sar},
         {{23, 30, "Conductivity", bright_white, black},
          {21, 70, "5000", bright_white, black},
          {7, 1, "S", bright_white, black}}},
        {"bdp",
         SequencePlot{PlotType::bdp},
         {{24, 44, "Na/Na+Cl", bright_white, black}, {13, 2, "Ca+SO4", bright_white, black}}},
        {"summary",
         SummaryGraphic{pan},
         {{2, 22, "Dissolved solids", bright_white, black},
          {24, 1, "Pan - off graph", bright_white, black}}},
        {"stiff",
         SequencePlot{PlotType::stiff_6, {pan}},
         {{1, 36, "Cl", bright_white, black},
          {1, 2, "Na+K", bright_white, black},
          {2, 41, "Ca", bright_white, black}}},
        {"comparison",
         comparison,
         {{24, 8, "Na", yellow, black},
          {24, 36, "  mg/L", yellow, black},
          {4, 34, "Limestone", white, black},
          {1, 71, "TDS    PPM", white, black}}},
    };
    for (const PictureCase& each : cases) {
        // The plots are drawn directly on the console with no keys typed, so neither the menus nor
        // a scheme's settings play a part; the graphics mode is fixed to EGA.
        const Transcript run = run_dialogue(
            [&](Console& console) {
                draw_plots(console, {.graphics = Graphics::ega}, each.selector);
            },
            {});
        EXPECT_EQ(label_differences(run.screen(), each.labels), "") << each.name;
    }
}

}  // namespace
}  // namespace vantorel::test
