// Every screen of QUORINE held whole: its fixed texts at their rows and columns, in their colours.
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "evaluation/screens/error_handler.h"
#include "tests/evaluation/quorine.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {
namespace {

using enum Color;
// A case is a name, the keys to type and the texts the screen must show once the keys run out. The
// helpers below differ in where the keys begin and in the switch the program gets: `from_title`
// begins at the title, so that its first key answers the title, and the others begin at the main
// menu. They are static and take the same argument, so that `expect_screens` can be given one of
// them together with a table of cases.
class Screens : public Quorine {
protected:
    // Needed for the hidden mode, which is entered at the title: in `{"4-62", "10", "5"}` the
    // first answer belongs to the title, and the next two open the configuration and its plot
    // menu.
    static Transcript from_title(const Inputs& keys) { return start(keys); }
    // With no keys at all this shows the main menu, so the first key of a case is a menu choice.
    static Transcript from_menu(const Inputs& keys) { return run_quorine(keys); }
    // Here the frames and texts are white and the highlights bright white, so a table with the
    // colours of the colour scheme would fail under this helper.
    static Transcript monochrome(const Inputs& keys) { return run_quorine(keys, "/M"); }
    static Transcript without_graphics(const Inputs& keys) { return run_quorine(keys, "/H"); }

    /// A hard ground water typed in, up to the main menu; its derived values are worked by hand.
    static Inputs hard_water_typed() { return typed(hard_water()); }
};

/// Kept for the whole run, so that a `Shown` may point into it.
std::string_view times(std::string_view piece, int count) {
    // A `Shown` holds a view and not the text, so the text must outlive it. A deque leaves its
    // elements where they are when it grows at the end; in a vector the strings would move, and
    // views of short strings, which live inside the string object, would dangle. Being local, it
    // is also ready when the constants below call this function before any test runs.
    static std::deque<std::string> kept;
    // Each call adds a string and none is taken out, so a view returned earlier stays valid.
    // `text` must stay a reference, since a copy would die with the call.
    std::string& text = kept.emplace_back();
    // A count of zero or less leaves the text empty. `reliability_checks` computes its count by a
    // subtraction and can rely on that.
    for (int index = 0; index < count; ++index) text += piece;
    return text;
}

std::string_view joined(std::initializer_list<std::string_view> pieces) {
    // The pieces are gathered in a local string, which ends with this function, so a view of it
    // must not be returned.
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    // One repetition copies the finished text into the store of `times`, and the view returned
    // points there.
    return times(text, 1);
}

// The double-lined box of the main menu and of the other menus drawn at column 22.
const std::string_view box_top = joined({"╔", times("═", 38), "╗"});
// 38 cells and two ends make 40 columns, 22 to 61. The count given to `times` is one of characters
// and not of bytes, as a box character takes several bytes in the source.
const std::string_view box_rule = joined({"╟", times("─", 38), "╢"});
// Other tests reuse this box at other places: the edit options hang it at rows 12 to 20 and the
// redox screen draws it from column 20.
const std::string_view box_bottom = joined({"╚", times("═", 38), "╝"});

// The frame of the setting menus and file dialogs, from column 21.
const std::string_view frame_top = joined({"╔", times("═", 40), "╗"});
// 40 cells and two ends take columns 21 to 62, which is why `frame` puts its right side at column
// 62.
const std::string_view frame_rule = joined({"╟", times("─", 40), "╢"});
// The row of this line depends on the number of options, so `frame` places it and not a constant.
const std::string_view frame_bottom = joined({"╚", times("═", 40), "╝"});

// Stands at row 23, column 19, in the configuration menus, the file dialogs and the edit screens,
// whatever the height of the frame above it.
constexpr std::string_view keep_settings = "Press enter if you do not wish to change settings";

/// The frame of a menu of `lines` options, in the frame colour of the colour scheme.
std::vector<Shown> frame(int lines) {
    // The top, the title in row 4 and the rule in row 5 have fixed places; what follows moves down
    // with the number of options. With 9 options these fill rows 6 to 14, the second rule is row
    // 15, the answer row 16 and the bottom row 17.
    std::vector<Shown> shows = {{3, 21, frame_top, magenta}, {5, 21, frame_rule, magenta}};
    // The last row with sides is the answer row, 7 + `lines`: row 10 for three options, where the
    // cases expect "Choose option -->".
    for (int row = 4; row <= 7 + lines; ++row) {
        // The two rules bring their own ends, so the plain sides must not be asked for there. For
        // three options these are rows 5 and 9.
        if (row == 5 || row == 6 + lines) continue;
        // Left and right sides are separate entries, so that the text between them is left to the
        // case that adds it.
        shows.push_back({row, 21, "║", magenta});
        shows.push_back({row, 62, "║", magenta});
    }
    // A menu of one option, as the plot menu of the hidden mode, has this rule in row 7 and its
    // bottom in row 9.
    shows.push_back({6 + lines, 21, frame_rule, magenta});
    shows.push_back({8 + lines, 21, frame_bottom, magenta});
    return shows;
}

// The state before anything is chosen. A case that changes a source or a target spells its line
// out instead, as the one that saves to a file expects "Output is A:NEW.H2O". The capital in "Last
// Entry" counts: once option 1 of the plot entry menu is chosen, the line reads "Last entry".
const std::vector<Shown> status_line = {
    {1, 1, "Input is Keyboard"}, {1, 25, "Output is Memory"}, {1, 50, "Plot from Last Entry"}};

/// The banner: four rows of 38 cells from column 20, of blocks and blanks only, whose letters
/// span its width, so that its first and last columns are written.
void expect_banner(const Screen& title) {
    // The single-byte codes a banner cell may hold, as the screen stores them. The blank belongs
    // to the set because the gaps in and between the letters are cells of the banner too.
    const std::string blocks = " \xdb\xdc\xdd\xde\xdf";
    // Counts the cells that are not blank, since a banner of blanks alone would pass the test of
    // its characters.
    int filled = 0;
    for (int row = 1; row <= 4; ++row) {
        // The column left of the banner must be empty in the four rows; together with the check of
        // column 58 below this fixes where it stands.
        EXPECT_EQ(title.cell(row, 19).shown(), ' ');
        for (int column = 20; column < 20 + 38; ++column) {
            const Cell& cell = title.cell(row, column);
            EXPECT_NE(blocks.find(cell.shown()), std::string::npos) << row << ", " << column;
            // The colour is asked of written cells alone, as a blank shows no foreground.
            if (cell.shown() != ' ') {
                ++filled;
                EXPECT_EQ(cell.foreground, Color::light_cyan);
            }
        }
    }
    // More than 38 filled cells means more than one row's worth of the 4 x 38 cells, so one solid
    // line cannot pass for the letters.
    EXPECT_GT(filled, 38);
    // Counts the written cells of one column over the four rows, from 0 to 4.
    const auto written_in = [&](int column) {
        int found = 0;
        for (int row = 1; row <= 4; ++row) found += title.cell(row, column).shown() != ' ' ? 1 : 0;
        return found;
    };
    // With the next two lines this pins the width: columns 20 and 57 have something in them and
    // column 58 has nothing. A banner moved by one column fails at one of its ends.
    EXPECT_GT(written_in(20), 0);
    EXPECT_GT(written_in(20 + 37), 0);
    // Column 58 lies outside the loop above, so it needs a check of its own.
    EXPECT_EQ(written_in(20 + 38), 0);
}

// Goes from the title to the main menu and to the answers the menu gives without leaving it. The
// title needs `from_title`, since the other helper has already passed it.
TEST_F(Screens, TitleAndMainMenu) {
    // Rows 19 and 24 are missing on purpose: the first holds the answer as it is typed and the
    // second the mode, so the cases that know their contents add them. The box ends in row 20.
    const std::vector<Shown> menu_box = {
        {3, 22, box_top, yellow},
        {4, 22, "║            MENU                      ║", yellow},
        {5, 22, box_rule, yellow},
        {6, 22, "║ 1. Input analysis                    ║", yellow},
        {7, 22, "║ 2. View analysis                     ║", yellow},
        {8, 22, "║ 3. View analysis checks              ║", yellow},
        {9, 22, "║ 4. View source rock deduction        ║", yellow},
        {10, 22, "║ 5. Edit analysis                     ║", yellow},
        {11, 22, "║ 6. Print hard copy                   ║", yellow},
        {12, 22, "║ 7. Plot diagram                      ║", yellow},
        {13, 22, "║ 8. Redox equilibria                  ║", yellow},
        {14, 22, "║ 9. Save analysis                     ║", yellow},
        {15, 22, "║10. Set program configuration         ║", yellow},
        {16, 22, "║11. Mixture & comparison calculation  ║", yellow},
        {17, 22, "║12. Exit program                      ║", yellow},
        {18, 22, box_rule, yellow},
        {20, 22, box_bottom, yellow},
        {23, 45, "Enter [H] for help menu", yellow},
    };
    // No key is typed, so the program still waits at its first question and the title is on the
    // screen.
    const std::vector<ScreenCase> from_the_title = {
        {"title",
         {},
         {{6, 20, "      Version 8.10L  --  9/94", light_cyan},
          {8, 20, "WATER ANALYSIS INTERPRETATION PROGRAM", light_cyan},
          {9, 20, "       AND PIPER DIAGRAM PLOT", light_cyan},
          {11, 20, "   A program of the Vantorel suite", light_cyan},
          {12, 20, "  for hydrogeologists and students", light_cyan},
          {15, 1, "Press ENTER to continue ", yellow}}},
    };
    expect_screens(from_title, from_the_title);

    // The banner is drawn in blocks and has no text to compare, so it gets its own check on a
    // fresh run.
    expect_banner(start({}).screen());

    // The letter `f` switches to fast entry, after which the menu offers the way back to normal
    // operation. 13 is the first number behind the last item, 12, and gets the message for a value
    // out of range. Item 9 is answered before any analysis has been entered, so there is nothing
    // to save.
    const std::vector<ScreenCase> from_the_menu = {
        {"main menu",
         {},
         status_line + menu_box +
             std::vector<Shown>{{19, 22, "║    Choose option -->                 ║", yellow},
                                {24, 1, " Normal operation ", black, white},
                                {24, 45, "Enter [F] for  Fast entry", yellow}}},
        {"main menu in fast entry",
         {"f"},
         menu_box + std::vector<Shown>{{24, 1, " Fast entry ", black, white},
                                       {24, 45, "Enter [F] for  Normal operation", yellow}}},
        {"an answer that is no item",
         {"13"},
         menu_box + std::vector<Shown>{{25, 10, "         Value out of range", light_cyan},
                                       {25, 40, "Press ENTER to continue"}}},
        {"nothing to save",
         {"9"},
         {{25, 10, "There is no analysis to save", light_cyan},
          {25, 40, "Press enter to continue "}}},
    };
    // These cases are run from the main menu, so an empty list of keys means the menu itself.
    expect_screens(from_menu, from_the_menu);
}

// The configuration is item 10 of the main menu, and its options 1 to 8 open the setting menus.
// The second key of a case therefore chooses the setting, and a third one an option in it.
TEST_F(Screens, ConfigurationMenus) {
    // Before a change the first option of a menu carries the asterisk in light cyan and the others
    // have none. To see the mark move, a case chooses an option and opens the same menu again: in
    // 10, 3, 3, 3 the second 3 takes meq/L, which returns to the configuration menu, and the last
    // 3 shows the unit menu with the mark at option 3. The monochrome case does the same with 10,
    // 1, 2, 1, and finds the frame white and the marked option bright white.
    const std::vector<ScreenCase> cases = {
        {"program configuration menu",
         {"10"},
         frame(9) + status_line +
             std::vector<Shown>{
                 {4, 27, "PROGRAM CONFIGURATION MENU"},
                 {6, 22, "  1. "},
                 {6, 27, "MONITOR  ", light_cyan},
                 {6, 36, "- Color", yellow},
                 {7, 22, "  2. "},
                 {7, 27, "DRIVE    ", light_cyan},
                 {7, 36, "- A:", yellow},
                 {8, 22, "  3. UNITS    - Concentrations in mg/L"},
                 {9, 22, "  4. GRAPHICS - Medium resolution - CGA"},
                 {10, 22, "  5. PLOT TYPE- Piper plot"},
                 {11, 22, "  6. PLOT FROM- Last entry"},
                 {12, 22, "  7. DATA     - Enter from keyboard"},
                 {13, 22, "  8. SAVE     - Analysis to memory"},
                 {14, 22, "  9. RETURN     TO MAIN MENU"},
                 {16, 30, "Choose option -->"},
                 {23, 19, keep_settings},
             }},
        {"colour menu",
         {"10", "1"},
         frame(3) + std::vector<Shown>{{4, 40, "COLOR MENU"},
                                       {6, 22, "*", light_cyan},
                                       {6, 23, "  1. - Color", light_cyan},
                                       {7, 22, "   2. - Monochrome", yellow},
                                       {8, 22, "   3. - No graphics", yellow},
                                       {10, 30, "Choose option -->"},
                                       {23, 19, keep_settings}}},
        {"drive menu",
         {"10", "2"},
         frame(5) + status_line +
             std::vector<Shown>{{4, 40, "DRIVE MENU"},
                                {6, 22, "*  1. - A:", light_cyan},
                                {7, 22, "   2. - B:", yellow},
                                {8, 22, "   3. - C:"},
                                {9, 22, "   4. - D:"},
                                {10, 22, "   5. - E:"},
                                {12, 30, "Choose option -->"},
                                {23, 19, keep_settings}}},
        {"unit menu",
         {"10", "3"},
         frame(4) + std::vector<Shown>{{4, 40, "UNIT MENU"},
                                       {6, 22, "*  1. - Concentrations in mg/L", light_cyan},
                                       {7, 22, "   2. - Concentrations in ppm", yellow},
                                       {8, 22, "   3. - Concentrations in meq/L"},
                                       {9, 22, "   4. - Concentrations in mmole/L"},
                                       {11, 30, "Choose option -->"},
                                       {23, 19, keep_settings}}},
        {"piper graphics menu",
         {"10", "4"},
         frame(3) + std::vector<Shown>{{4, 30, "PIPER GRAPHICS MENU"},
                                       {6, 22, "*  1. - Medium resolution - CGA", light_cyan},
                                       {7, 22, "   2. - High resolution - CGA", yellow},
                                       {8, 22, "   3. - EGA or VGA graphics"},
                                       {10, 30, "Choose option -->"},
                                       {23, 19, keep_settings}}},
        {"plot menu",
         {"10", "5"},
         frame(5) + std::vector<Shown>{{4, 30, "PLOT MENU"},
                                       {6, 22, "*  1. - Piper plot", light_cyan},
                                       {7, 22, "   2. - SAR plot", yellow},
                                       {8, 22, "   3. - Stiff(6) plot"},
                                       {9, 22, "   4. - Stiff(9) plot"},
                                       {10, 22, "   5. - BDP graph"},
                                       {12, 30, "Choose option -->"},
                                       {23, 19, keep_settings}}},
        {"plot entry menu",
         {"10", "6"},
         frame(3) + status_line +
             std::vector<Shown>{{4, 30, "PLOT ENTRY MENU"},
                                {6, 22, "*  1. - Last entry", light_cyan},
                                {7, 22, "   2. - Analyses in file", yellow},
                                {8, 22, "   3. - Analyses in memory"},
                                {10, 30, "Choose option -->"},
                                {23, 19, keep_settings}}},
        {"last entry chosen to plot from", {"10", "6", "1"}, {{1, 50, "Plot from Last entry"}}},
        {"data entry menu",
         {"10", "7"},
         frame(3) + status_line +
             std::vector<Shown>{{4, 30, "DATA ENTRY MENU"},
                                {6, 22, "*  1. - Enter from keyboard", light_cyan},
                                {7, 22, "   2. - Enter from file", yellow},
                                {8, 22, "   3. - Enter from memory"},
                                {10, 30, "Choose option -->"},
                                {23, 19, keep_settings}}},
        {"save data menu",
         {"10", "8"},
         frame(4) + status_line +
             std::vector<Shown>{{4, 30, "SAVE DATA MENU"},
                                {6, 22, "*  1. - Analysis to memory", light_cyan},
                                {7, 22, "   2. - Analysis to file", yellow},
                                {8, 22, "   3. - Memory to file"},
                                {9, 22, "   4. - Reset memory to zero"},
                                {11, 30, "Choose option -->"},
                                {15, 30, "If you saved MEMORY to FILE"},
                                {16, 30, "you usually zero MEMORY"},
                                {23, 19, keep_settings}}},
        {"the option in force is marked",
         {"10", "3", "3", "3"},
         {{6, 22, "   1. - Concentrations in mg/L", yellow},
          {6, 62, "║", magenta},
          {8, 22, "*  3. - Concentrations in meq/L", light_cyan},
          {8, 62, "║", magenta}}},
        {"the monochrome scheme",
         {"10", "1", "2", "1"},
         {{3, 21, frame_top, white},
          {4, 40, "COLOR MENU", white},
          {4, 62, "║", white},
          {7, 22, "*  2. - Monochrome", bright_white},
          {7, 62, "║", white},
          {6, 22, "   1. - Color", white},
          {6, 62, "║", white}}},
        {"memory reset to zero",
         {"10", "8", "4"},
         {{21, 50, "Memory reset to zero"}, {22, 50, "Press ENTER to continue"}}},
    };
    // The first row of the configuration menu is split into three texts because its number, its
    // name and its value differ in colour; a `Shown` carries one colour for its whole text.
    expect_screens(from_menu, cases);

    // The hidden mode leaves one option in the plot menu, so the frame shrinks to its smallest
    // size here and the answer moves up from row 12 to row 8.
    const std::vector<ScreenCase> hidden = {
        {"plot menu in hidden mode",
         {"4-62", "10", "5"},
         frame(1) + std::vector<Shown>{{4, 30, "PLOT MENU"},
                                       {6, 22, "*  1. - Piper plot", light_cyan},
                                       {8, 30, "Choose option -->"}}},
    };
    // Run from the title, where `4-62` has to be typed; from the main menu it would be an answer
    // to the menu.
    expect_screens(from_title, hidden);
}

// Follows an analysis typed at the keyboard through its three screens: the properties, the
// constituents and the review. The review cuts the usual keys short, the other two build their
// own.
TEST_F(Screens, KeyboardEntry) {
    // Item 1 of the main menu, keyboard as the source, mg/L as the unit, then the name. The next
    // key answers the question for the temperature.
    const Inputs designation = {"1", "1", "1", "Well"};
    // A copy that can be shortened, since the helper returns the keys up to the main menu.
    Inputs review = hard_water_typed();
    // The last key is the ENTER that leaves the review. Without it the program still waits at
    // "Enter number of parameter to be changed", with the table on the screen.
    review.pop_back();
    // The refused pH of -1 costs two rows: the message takes row 7 and the question comes again in
    // row 8, so density is found in row 12 and rock in row 15. Number 9, the unit, has no question
    // because it was chosen before. That leaves nine questions, numbers 1 to 8 and 10, and nine
    // ENTERs lead past them to the constituents. The review numbers these on from the properties,
    // so sodium is 1 at entry and 11 in the review.
    const std::vector<ScreenCase> cases = {
        {"properties",
         designation + Inputs{"12", "-1", "7.4", "420", "690", "280", "0", "0", "0"},
         {{1, 30, "Concentrations in mg/L", light_cyan},
          {3, 1, "Enter sample designation", yellow},
          {3, 30, "--> Well"},
          {5, 1, " 1  TempC     --> 12"},
          {6, 1, " 2  pH        --> -1"},
          {7, 1, "         Value out of range"},
          {8, 1, " 2  pH        --> 7.4"},
          {12, 1, " 6  DENS      --> 0"},
          {15, 1, " 10 rock      --> "}}},
        {"constituents",
         designation + Inputs(9, enter) + Inputs{"35", "3"},
         {{1, 1, "Units are  mg/L", light_cyan},
          {1, 50, "negative value will skip to end", yellow},
          {3, 1, " 1  Na+       --> 35"},
          {4, 1, " 2  K +       --> 3"},
          {5, 1, " 3  Ca++      --> "}}},
        {"review",
         review,
         {{1, 1, "Well", light_cyan},
          {1, 61, "Units are  mg/L", light_cyan},
          {3, 1, " 1  TempC  12 ", yellow},
          {4, 1, " 2  pH     7.4 "},
          {5, 1, " 3  TDS    420 "},
          {6, 1, " 4  COND   690 "},
          {7, 1, " 5  HARD   280 "},
          {8, 1, " 6  DENS   0 "},
          {9, 1, " 7  x-cor  0 "},
          {10, 1, " 8  y-cor  0 "},
          {11, 1, " 9  Units  1 "},
          {12, 1, " 10  rock   0 "},
          {3, 30, " 11  Na+    35 "},
          {4, 30, " 12  K +    3 "},
          {5, 30, " 13  Ca++   80 "},
          {6, 30, " 14  Mg++   20 "},
          {7, 30, " 15  Cl-    40 "},
          {8, 30, " 16  SO4--  60 "},
          {9, 30, " 17  HCO3-  290 "},
          {10, 30, " 18  CO3--  0 "},
          {11, 30, " 19  SiO2   22 "},
          {12, 30, " 20  Li+    0 "},
          {4, 60, " 21  Sr++   0 "},
          {5, 60, " 22  Ba++   0 "},
          {6, 60, " 23  Fe++   0 "},
          {7, 60, " 24  NO3-   0 "},
          {8, 60, " 25  F-     0 "},
          {9, 60, " 26  Br-    0 "},
          {10, 60, " 27  B      0 "},
          {15, 1, "Enter number of parameter to be changed or press ENTER to continue "}}},
    };
    // In the review the zeros stand for values that were not entered, and the 1 behind "Units" is
    // the number of mg/L in the unit menu.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, AnalysisView) {
    // Item 2 of the main menu; the water is already entered, so this key opens the first page of
    // the view.
    const Inputs view = hard_water_typed() + Inputs{"2"};
    // The sum of the constituents, 35 + 3 + 80 + 20 + 40 + 60 + 290 + 22, is the calculated TDS of
    // 550. Percentages are taken of the cations and of the anions apart: calcium has 3.9920 of
    // 7.2364 meq/L, 55.2 %, and bicarbonate 4.7529 of 7.1303, 66.7 %. Silica has 0.3661 mmole/L
    // but no charge, so its meq/L and percentage are zero. The sodium adsorption ratio is 1.5223 /
    // sqrt((3.9920 + 1.6453) / 2) = 0.91, shown as 0.9.
    const std::vector<ScreenCase> cases = {
        {"input data and calculations",
         view,
         {{1, 26, "Input data and calculations", yellow, blue},
          {2, 38, "Well", light_cyan, blue},
          {4, 32, "TempC =     12.0", yellow, blue},
          {5, 32, "pH    =      7.4"},
          {6, 32, "TDS   =    420.0"},
          {7, 32, "COND  =    690.0"},
          {8, 32, "HARD  =    280.0"},
          {9, 32, "DENS  =      0.0"},
          {10, 32, "x-cor =      0.0"},
          {11, 32, "y-cor =      0.0"},
          {12, 32, "Units =  mg/L"},
          {13, 32, "rock  =      0.0"},
          {14, 5, "BALANCE         =        0.74 %", yellow, blue},
          {14, 40, "LANGELIER INDEX =        0.12"},
          {15, 5, "TDS CALCULATED  =      550 mg/L"},
          {15, 40, "TDS(180) CALC   =      403 mg/L"},
          {16, 5, "CALC S.G.       =        1.0005"},
          {16, 40, "SAR             =        0.9 "},
          {17, 5, "Conductivity    =      690 umho"},
          {17, 40, "Est. Cond.      =      724 umho"},
          {24, 1, "Press ENTER to continue ", yellow, blue}}},
        {"constituent table",
         view + Inputs{enter},
         {{2, 38, "Well", light_cyan},
          {3, 15, "Input units", yellow},
          {3, 30, "*"},
          {4, 28, "mg/L"},
          {4, 37, "mmole/L"},
          {4, 50, "meq/L"},
          {4, 58, "% meq/L"},
          {5, 15, "Na+          35.0      1.5223       1.5223   21.0   "},
          {6, 15, "K +           3.0      0.0767       0.0767    1.1   "},
          {7, 15, "Ca++         80.0      1.9960       3.9920   55.2   "},
          {8, 15, "Mg++         20.0      0.8226       1.6453   22.7   "},
          {9, 15, "Cl-          40.0      1.1283       1.1283   15.8   "},
          {10, 15, "SO4--        60.0      0.6246       1.2492   17.5   "},
          {11, 15, "HCO3-       290.0      4.7529       4.7529   66.7   "},
          {12, 15, "CO3--         0.0      0.0000       0.0000    0.0   "},
          {13, 15, "SiO2         22.0      0.3661       0.0000    0.0   "},
          {14, 15, "Li+           0.0      0.0000       0.0000    0.0   "},
          {15, 15, "Sr++          0.0      0.0000       0.0000    0.0   "},
          {16, 15, "Ba++          0.0      0.0000       0.0000    0.0   "},
          {17, 15, "Fe++          0.0      0.0000       0.0000    0.0   "},
          {18, 15, "NO3-          0.0      0.0000       0.0000    0.0   "},
          {19, 15, "F-            0.0      0.0000       0.0000    0.0   "},
          {20, 15, "Br-           0.0      0.0000       0.0000    0.0   "},
          {21, 15, "B             0.0      0.0000       0.0000    0.0   "},
          {22, 15, "     "},
          {24, 1, "Press ENTER to continue "}}},
    };
    // The second case presses ENTER on the first page, so a failure of the first page's last
    // question would show in both.
    expect_screens(from_menu, cases);

    // The same keys as above behind the answer to the title. The final ENTER leaves the first
    // page, as the offer of the activity table is in row 22 of the second.
    const Inputs hidden = Inputs{"4-62"} + view + Inputs{enter};
    // The log activity joins two columns of the tables: sodium has 1.5223 mmole/L and a
    // coefficient of 0.901, and log10(0.0015223 x 0.901) is about -2.863. For carbonate a
    // coefficient is expected but no log activity is asked for, as the water has none entered.
    const std::vector<ScreenCase> in_hidden_mode = {
        {"offer of the activity table",
         hidden,
         {{22, 1, "      Press ENTER to continue or A to see activity table "}}},
        {"activity table",
         hidden + Inputs{"a"},
         {{1, 1, "Well"},
          {3, 10, "     Y"},
          {3, 30, "Log A"},
          // The coefficients and log activities worked in single precision.
          {5, 1, "Na"},
          {5, 10, " 0.901"},
          {5, 30, "-2.862755 "},
          {6, 1, "K "},
          {6, 10, " 0.898"},
          {6, 30, "-4.161726 "},
          {7, 1, "Ca"},
          {7, 10, " 0.675"},
          {7, 30, "-2.870768 "},
          {8, 1, "Mg"},
          {8, 10, " 0.689"},
          {8, 30, "-3.246663 "},
          {9, 1, "Cl"},
          {9, 10, " 0.898"},
          {9, 30, "-2.994241 "},
          {10, 1, "SO4"},
          {10, 10, " 0.659"},
          {10, 30, "-3.385453 "},
          {11, 1, "HCO3"},
          {11, 10, " 0.901"},
          {11, 30, "-2.368311 "},
          {12, 1, "CO3"},
          {12, 10, " 0.667"},
          {24, 1, "Press ENTER to continue "}}},
    };
    // In the normal mode row 24 asks for ENTER alone, so these two cases would fail without the
    // answer at the title.
    expect_screens(from_title, in_hidden_mode);
}

TEST_F(Screens, Checks) {
    // Item 3 of the main menu; one ENTER more leads to the element ratios.
    const Inputs checks = hard_water_typed() + Inputs{"3"};
    // The balance is 100 x (7.2364 - 7.1303) / (7.2364 + 7.1303) = 0.74 %. Colour carries a
    // verdict here: values outside the usual range are light cyan and the others yellow. The
    // calculated TDS is off by (420 - 550) / 420 = -31.0 % and 550 / 690 = 0.80 lies above 0.75,
    // so both are light cyan; 420 / 690 = 0.61 is in range. That is why such lines are split into
    // label, value and unit. The hardness differs by (280 - 282.1) / 280 = -0.8 %.
    const std::vector<ScreenCase> cases = {
        {"analytical checks and comparisons",
         checks,
         {{1, 24, " Analytical checks and comparisons ", yellow, blue},
          {2, 38, "Well", light_cyan, blue},
          {4, 15, " Anion-cation balance: 100*(C-A)/(C+A)   =  ", red, cyan},
          {4, 59, "   0.74", red, cyan},
          {4, 66, " % ", yellow, cyan},
          {5, 1, "Sum cations    =     7.2364", yellow, blue},
          {5, 40, "Sum anions     =     7.1303"},
          {7, 25, " TDS entered   =      420 mg/L ", red, cyan},
          {8, 1, "TDS calc       =      550 mg/L"},
          {8, 40, "TDS(180) calc  =      403 mg/L"},
          {9, 1, "%TDS diff      = "},
          {9, 18, "  -31.0", light_cyan},
          {9, 25, " %", yellow},
          {9, 40, "%TDS(180)diff  =     4.1 %", yellow},
          {11, 26, " Conductivity =  690  umho ", red, cyan},
          {12, 1, "TDS(I/P)/Cond  =     0.61  ", yellow},
          {12, 40, "Usual range    =   0.55 to 0.75"},
          {13, 1, "TDS(calc)/Cond ="},
          {13, 17, "     0.80  ", light_cyan},
          {13, 40, "Usual range    =   0.55 to 0.75"},
          {14, 1, "Cond/Sum-cat   =    95    ", yellow},
          {14, 40, "Usual range    =     90 to 110"},
          {16, 25, " Entered and calculated density ", red, cyan},
          {17, 1, "Meas. Density  =     0.0000"},
          {17, 40, "Calc. Density  =     1.0005"},
          {19, 10, " Difference between entered and calculated hardness ", red, cyan},
          {19, 62, "   -0.8", red, cyan},
          {19, 69, " % ", yellow, cyan},
          {20, 1, "Meas. hardness =    280.0  mg/L CaCO3", yellow},
          {20, 40, "Calc. hardness =    282.1  mg/L CaCO3"},
          {24, 1, "Press ENTER to continue "}}},
        {"element ratios",
         checks + Inputs{enter},
         {{1, 38, "Well", yellow, blue},
          {3, 33, "Element ratios", red, cyan},
          {4, 1, "Na/(Na + Cl)   =    57.4 %", yellow},
          {4, 40, "Usually > 50%"},
          {6, 1, "Ca/(Ca + SO4)  =    76.2 %"},
          {6, 40, "Usually > 50%"},
          {8, 1, "K/(Na + K)     =     4.8 %"},
          {8, 40, "Usually < 20%"},
          {10, 1, "Mg/(Mg+Ca)     =    29.2 %"},
          {10, 40, "Usually < 40% "},
          {13, 25, "Carbonate/bicarbonate at pH  =  7.4 ", red, cyan},
          {14, 1, "Meas HCO3      =   290.0    mg/L", yellow},
          {14, 40, "Meas CO3      =     0.0  mg/L"},
          {15, 1, "Calc HCO3      =   289.3    mg/L"},
          {15, 40, "Calc CO3      =     0.3  mg/L"},
          {24, 1, "Press ENTER to continue "}}},
    };
    // The ratios use meq/L: for sodium 1.5223 / (1.5223 + 1.1283) = 57.4 %, and for magnesium
    // 1.6453 / (1.6453 + 3.9920) = 29.2 %.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, SourceRock) {
    using enum Constituent;
    // The mass balance's own example, in mmol/L.
    const Inputs source_rock =
        typed(sample({{Na, 10}, {Ca, 3}, {Mg, 1.5}, {SO4, 2}, {HCO3, 5}, {Cl, 8}},
                     UnitCode::mmol_l)) +
        Inputs{"4"};
    // Two ENTERs pass the source rock and the mass balance to reach the temperatures. The water
    // has sodium, potassium, silica and chloride, so the estimates that need magnesium, lithium or
    // calcium are expected without a number. With 100 mg/L of silica, quartz without steam loss
    // gives 1309 / (5.19 - 2) - 273.15 = 137.
    const Inputs temperatures =
        typed(sample({{Na, 100}, {K, 10}, {SiO2, 100}, {Cl, 100}})) + Inputs{"4", enter, enter};
    // The example in mmol/L can be followed by hand. Halite takes the chloride, 8, gypsum the
    // sulfate, 2, and dolomite the magnesium, 1.5. Ion exchange is half of the sodium left over,
    // (10 - 8) / 2 = 1, and calcite is 3 - 1.5 - 2 + 1 = 0.5. In the silicate option anorthite is
    // 3 - 1.5 - 2 = -0.5; being negative it stands under "Precipitates", and the column for
    // dissolving stays blank. Silica from 1.5 diopside and 2 albite runs from 5 to 7 mmol/L, 300
    // to 421 mg/L.
    const std::vector<ScreenCase> cases = {
        // Worked by hand in single precision.
        {"source rock of a limestone spring",
         typed(limestone_spring()) + Inputs{"4"},
         {{2, 27, "Limestone spring (example)", light_cyan, blue},
          {3, 1, "SiO2  (mmol/L)  =      0.12", yellow, blue},
          {4, 1, "HCO3/SiO2       =     37.29"},
          {4, 32, "Carbonate weathering"},
          {5, 1, "SiO2/(Na+K-Cl)  =      8.32"},
          {5, 32, "Ferromagnesian minerals"},
          {6, 1, "(Na+K-Cl)/(Na+K-Cl+Ca)"},
          {7, 1, "                =      0.01"},
          {7, 32, "Plagioclase weathering unlikely"},
          {8, 1, "Na/(Na + Cl)    =      0.48"},
          {9, 1, "Mg/(Mg+Ca)      =      0.15  "},
          {9, 32, "Limestone-dolomite weathering"},
          {10, 1, "Ca/(Ca + SO4)   =      0.93"},
          {10, 32, "Ca source other than gypsum"},
          {11, 32, "   carbonates or silicates"},
          {12, 1, "(Ca + Mg)/SO4   =     14.6 "},
          {12, 32, "Dedolomitization unlikely"},
          {13, 1, "TDS calculated  =    431 mg/L"},
          {13, 32, "Silicate weathering possible"},
          {14, 1, "Cl/sum anions   =      0.05"},
          {14, 32, "Silicate or carbonate weathering"},
          {15, 1, "HCO3/sum anions =      0.86"},
          {15, 32, "Silicate or carbonate weathering"},
          {16, 1, "Langelier Index =      0.05"},
          {16, 32, "Oversaturated with respect to calcite"},
          {25, 1, "Press ENTER for mass balance calculations "}}},
        {"source rock evaluation",
         source_rock,
         {{1, 29, "Source rock evaluation", yellow, blue},
          {2, 38, "Well", light_cyan, blue},
          {3, 1, "SiO2  (mmol/L)  = ", yellow, blue},
          {3, 32, "SiO2 not analysed"},
          {4, 1, "HCO3/SiO2       = "},
          {4, 32, "SiO2 not analysed"},
          {5, 1, "SiO2/(Na+K-Cl)  = "},
          {5, 32, "SiO2 not analysed"},
          {6, 1, "(Na+K-Cl)/(Na+K-Cl+Ca)"},
          {7, 1, "                =      0.40"},
          {7, 32, "Plagioclase weathering possible"},
          {8, 1, "Na/(Na + Cl)    =      0.56"},
          {8, 32, "Albite or ion exchange"},
          {9, 1, "Mg/(Mg+Ca)      =      0.33  "},
          {9, 32, "Granitic weathering"},
          {10, 1, "Ca/(Ca + SO4)   =      0.60"},
          {10, 32, "Ca source other than gypsum"},
          {11, 32, "   carbonates or silicates"},
          {12, 1, "(Ca + Mg)/SO4   =      2.3 "},
          {12, 32, "Dedolomitization unlikely"},
          {13, 1, "TDS calculated  =   1167 mg/L"},
          {13, 32, "Carbonate weathering, brine,"},
          {14, 32, "   evaporites or sea water"},
          {15, 1, "Cl/sum anions   =      0.47"},
          {15, 32, "Sea water, brine or evaporites possible"},
          {16, 1, "HCO3/sum anions =      0.29  "},
          {17, 1, "Langelier Index = "},
          {25, 1, "Press ENTER for mass balance calculations "}}},
        {"mass balance calculation",
         source_rock + Inputs{enter},
         {{1, 29, "Mass Balance Calculation", yellow, blue},
          {2, 38, "Well", light_cyan, blue},
          {4, 1, "Carbonate option", yellow},
          {5, 10, "Mineral"},
          {5, 30, "Dissolves"},
          {5, 50, "Precipitates"},
          {6, 10, "HALITE  "},
          {6, 30, "    8.000"},
          {7, 10, "CALCITE "},
          {7, 30, "    0.500"},
          {8, 10, "DOLOMITE"},
          {8, 30, "    1.500"},
          {9, 10, "GYPSUM  "},
          {9, 30, "    2.000"},
          {10, 10, "ION EXCH"},
          {10, 30, "    1.000"},
          {11, 10, "CO2 GAS "},
          {11, 30, "    1.500"},
          {13, 1, "Silicate option"},
          {14, 10, "Mineral"},
          {14, 30, "Dissolves"},
          {14, 50, "Precipitates"},
          {15, 10, "HALITE  "},
          {15, 30, "    8.000"},
          {16, 10, "ALBITE(K)"},
          {16, 30, "    2.000"},
          {17, 10, "ANORTHIT(K)"},
          {17, 30, "         "},
          {17, 50, "   -0.500"},
          {18, 10, "DIOPSIDE"},
          {18, 30, "    1.500"},
          {19, 10, "GYPSUM  "},
          {19, 30, "    2.000"},
          {20, 10, "CO2 GAS "},
          {20, 50, "   -2.000"},
          {22, 5, "Analysed silica =    0"},
          {22, 30, "Silica from albite and diopside =  300 -  421"},
          {25, 1, "Press ENTER to continue or S for last screen"}}},
        {"temperature estimates",
         temperatures,
         {{1, 21, "TEMPERATURE ESTIMATES IN DEGREES C", yellow, blue},
          {2, 38, "Well", light_cyan, blue},
          {4, 20, "  Good for temperatures 20 - 350 C   ", red, cyan},
          {5, 20, "Mg-Li                     -->     ", yellow, blue},
          {6, 20, "Na-Li                     -->     "},
          {7, 20, "Na-K-Ca (Mg corrected)    -->     "},
          {9, 20, " Good for low temperatures 30 - 70 C ", red, cyan},
          {10, 20, "Chalcedony                -->  111", yellow, blue},
          {12, 20, "    Good for temperatures > 70 C     ", red, cyan},
          {13, 20, "Quartz-no steam loss      -->  137", yellow, blue},
          {14, 20, "Quartz-maximum steam loss -->  133"},
          {16, 20, "   Do not use for oil-field waters   ", red, cyan},
          {17, 20, "    May not be useful below 150 C    ", red, cyan},
          {18, 20, "Na-K (Fournier)           -->  217", yellow, blue},
          {19, 20, "Na-K (Truesdell)          -->  188"},
          {20, 20, "Na-K-Ca (t < 100 C)       -->     "},
          {21, 20, "Na-K-Ca (t > 100 C)       -->     "},
          {24, 1, "Press ENTER to continue or [G] for graphic "}}},
    };
    // The example has neither silica nor a pH, so the first three ratios are answered with "SiO2
    // not analysed" and the Langelier index is asked for as a label alone.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, EditAnalysis) {
    // Item 5 of the main menu. The next key chooses among the four edit options, and behind option
    // 3 one more key chooses the conversion.
    const Inputs edit = hard_water_typed() + Inputs{"5"};
    // Lies under the table of values, which ends in row 11. The table is the same kind of list as
    // the review but starts one row higher, in row 2.
    const std::vector<Shown> edit_options = {{12, 22, box_top, yellow},
                                             {13, 22, "║             EDIT OPTIONS             ║"},
                                             {14, 22, "║ 1. Change sample name.               ║"},
                                             {15, 22, "║ 2. Edit values.                      ║"},
                                             {16, 22, "║ 3. Calculate conversions.            ║"},
                                             {17, 22, "║ 4. Return to main menu.              ║"},
                                             {18, 22, box_rule},
                                             {19, 22, "║    Choose option --->                ║"},
                                             {20, 22, box_bottom},
                                             {23, 19, keep_settings}};
    // Number 10 starts in column 1 and the numbers below it in column 2, so that the names stand
    // under each other. The new name is typed as single characters without an ENTER, so the screen
    // is caught with the name half done. An alkalinity of 100 mg/L CaCO3 gives 100 / 100.088 x 2 x
    // 61.016 = 121.9247 mg/L of bicarbonate, two for each carbonate. 31 degrees F lies below the
    // freezing point at 32, and a message takes the place of a temperature.
    const std::vector<ScreenCase> cases = {
        {"edit screen", edit,
         edit_options +
             std::vector<Shown>{
                 {1, 1, "Sample Well", light_cyan},   {1, 61, "Units are  mg/L", light_cyan},
                 {2, 2, " 1  TempC    12.0", yellow}, {3, 2, " 2  pH        7.4"},
                 {4, 2, " 3  TDS     420.0"},         {5, 2, " 4  COND    690.0"},
                 {6, 2, " 5  HARD    280.0"},         {7, 2, " 6  DENS      0.0"},
                 {8, 2, " 7  x-cor     0.0"},         {9, 2, " 8  y-cor     0.0"},
                 {10, 2, " 9  Units     1.0"},        {11, 1, " 10  rock      0.0"},
                 {2, 30, " 11  Na+        35.0"},     {3, 30, " 12  K +         3.0"},
                 {4, 30, " 13  Ca++       80.0"},     {5, 30, " 14  Mg++       20.0"},
                 {6, 30, " 15  Cl-        40.0"},     {7, 30, " 16  SO4--      60.0"},
                 {8, 30, " 17  HCO3-     290.0"},     {9, 30, " 18  CO3--       0.0"},
                 {10, 30, " 19  SiO2       22.0"},    {11, 30, " 20  Li+         0.0"},
                 {2, 60, " 21  Sr++        0.0"},     {3, 60, " 22  Ba++        0.0"},
                 {4, 60, " 23  Fe++        0.0"},     {5, 60, " 24  NO3-        0.0"},
                 {6, 60, " 25  F-          0.0"},     {7, 60, " 26  Br-         0.0"},
                 {8, 60, " 27  B           0.0"}}},
        {"molar units, with five decimals",
         typed(sample({{Constituent::Na, 1.23456f}}, UnitCode::meq_l, "Molar")) + Inputs{"5"},
         {{1, 61, "Units are  meq/L", light_cyan},
          {2, 30, " 11  Na+     1.23456"},
          {2, 60, " 21  Sr++    0.00000"}}},
        {"change of name",
         edit + Inputs{"1"},
         {{14, 18, "Enter new sample designation followed by ENTER"},
          {16, 1, "Existing name is Well"}}},
        {"a new name being typed", edit + Inputs{"1", 'N', 'e', 'w'}, {{17, 18, "New"}}},
        {"change of a value",
         edit + Inputs{"2"},
         {{15, 19, "Enter number of parameter to be changed "}, {23, 19, keep_settings}}},
        {"conversion options",
         edit + Inputs{"3"},
         {{1, 1, "Sample Well"},
          {3, 22, box_top},
          {4, 22, "║       CONVERSION OPTIONS             ║"},
          {5, 22, box_rule},
          {6, 22, "║ 1. Calculate HCO3- from alkalinity in║"},
          {7, 22, "║    mg/L CaCO3                        ║"},
          {8, 22, "║ 2. Calculate HCO3- from temporary    ║"},
          {9, 22, "║    hardness in mg/L CaCO3            ║"},
          {10, 22, "║ 3. Convert CO3= to HCO3-             ║"},
          {11, 22, "║ 4. Estimate pH from HCO3-/CO3= ratio ║"},
          {12, 22, "║ 5. Calculate Ca from Mg and hardness ║"},
          {13, 22, "║ 6. Calculate Mg from Ca and hardness ║"},
          {14, 22, "║ 7. Calculate SiO2 from Si            ║"},
          {15, 22, "║ 8. Calculate degrees C from degrees F║"},
          {16, 22, "║ 9. Calculate sodium by difference    ║"},
          {17, 22, "║10. Return to EDIT menu               ║"},
          {18, 22, box_rule},
          {19, 22, "║    Choose option -->                 ║"},
          {20, 22, box_bottom},
          {23, 19, keep_settings}}},
        {"bicarbonate from alkalinity",
         edit + Inputs{"3", "1", "100"},
         {{21, 10, "Calculate HCO3- from alkalinity"},
          {22, 10, " Alkalinity in mg/L CaCO3 --> 100"},
          {23, 10, "HCO3- =  121.9247  mg/L"},
          {24, 10, "Press ENTER to continue "}}},
        {"degrees below freezing",
         edit + Inputs{"3", "8", "31"},
         {{21, 10, "Convert degrees F to degees C"},
          {22, 10, "Degrees F --> 31"},
          {23, 10, "Water frozen! "}}},
    };
    // The molar case needs its own water, since the hard water is in mg/L and is shown with one
    // decimal; five decimals are enough for 1.23456 to appear in full.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, SavingAndMemory) {
    using enum Constituent;
    // Memory takes five analyses, so this list fills it to the brim and the sixth one, W6, has to
    // be turned away.
    Inputs five_saved;
    // The names differ from each other, and a round of keys ends on the main menu, where the next
    // one begins.
    for (const char* name : {"W1", "W2", "W3", "W4", "W5"})
        five_saved = five_saved + kept_in_memory(sample({{Na, 1}, {Cl, 1}}, UnitCode::mg_l, name));
    // Item 9 saves, and the key behind it chooses the target: 1 is memory and 3 writes memory to a
    // file. An analysis that is already kept is questioned when it is saved again, and one that
    // was typed but not saved is questioned when item 1 would replace it. After saving to a file
    // the status line goes on naming that file as the output. `save_to` brings the keys for a file
    // name with it, so the file cases need no dialog of their own.
    const std::vector<ScreenCase> cases = {
        {"saved",
         hard_water_typed() + Inputs{"9", "1"},
         {{21, 1, "Sample Well saved to Memory"}, {22, 1, "Press ENTER to continue "}}},
        {"saved to a file",
         hard_water_typed() + save_to("new"),
         {{21, 1, "Sample Well saved to A:NEW.H2O"}, {22, 1, "Press ENTER to continue "}}},
        {"still saving to the file",
         hard_water_typed() + save_to("new") + Inputs{enter},
         {{1, 1, "Input is Keyboard"},
          {1, 25, "Output is A:NEW.H2O"},
          {1, 50, "Plot from Last Entry"}}},
        {"saved before",
         kept_in_memory(hard_water()) + Inputs{"9", "1"},
         {{19, 1, "This sample has already been saved"},
          {20, 1, "If you wish to save it anyhow press [Y]  "},
          {21, 1, "otherwise press ENTER "}}},
        {"memory full",
         five_saved + typed(sample({{Na, 1}}, UnitCode::mg_l, "W6")) + Inputs{"9", "1"},
         {{1, 1, "Exceeds the  5  samples that may be saved to memory"},
          {3, 1, "Press ENTER to continue "}}},
        {"not saved",
         hard_water_typed() + Inputs{"1"},
         {{21, 10, "Sample - Well", yellow},
          {22, 10, "This analysis has not been saved ", light_cyan},
          {23, 10, "If you do not wish to save it press N", light_cyan},
          {24, 10, "To save it press ENTER ", light_cyan}}},
        {"nothing in memory to recall",
         {"1", "3"},
         {{25, 10, "The are no analyses in memory, press ENTER to continue ", light_cyan}}},
        {"nothing in memory to plot",
         {"7", "3", enter},
         {{3, 1, "There are no analyses in memory"}, {4, 1, "Press ENTER to continue "}}},
        {"plot from memory",
         kept_in_memory(hard_water()) + Inputs{"7", "3", enter},
         {{1, 1, "If you wish to plot this analysis answer Y "},
          {2, 1, "                                  if not N "},
          {3, 1, "To end search for analyses        answer E "},
          {5, 1, "If all analyses are being plotted press ESC to exit"},
          {7, 1, "Do you wish to plot all analyses     --> "}}},
    };
    // The recall and the plot with empty memory differ in their answer: the recall writes a line
    // at the foot of the menu, the plot a screen of its own.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, FileDialogs) {
    // The dialogs list the sample files of the drive, so one has to exist before the first case;
    // without it they would answer "There are no available files".
    sandbox.write("WELLS.H2O", lines_of({hard_water()}));
    // The name as a user types it, in small letters and without an extension; the dialog answers
    // with A:WELLS.H2O.
    const Inputs wells = {"wells"};
    // What the three file dialogs share. They have the height of a menu of four options, and their
    // titles in row 4 are added by the cases.
    const std::vector<Shown> dialog =
        frame(4) + status_line +
        std::vector<Shown>{{6, 23, "File name --> "}, {23, 19, keep_settings}};
    // The first two keys choose the dialog: 7 the input data, 8 the output data, 6 the file to
    // plot from. A name may have eight characters, so the nine of `abcdefghi` are refused. A blank
    // in the name brings the question back without a message, while a wild card gets one. In the
    // input file menu option 1 examines one analysis, and options 2 and 3 write a checks file and
    // a print-out named after the input file.
    const std::vector<ScreenCase> cases = {
        {"input data file",
         {"10", "7", "2", "1"},
         dialog + std::vector<Shown>{{4, 30, "Input Data File"}, {15, 1, "WELLS.H2O"}}},
        {"output data file",
         {"10", "8", "2", "1"},
         dialog + std::vector<Shown>{{4, 30, "Output Data File"}}},
        {"input piper file",
         {"10", "6", "2", "1"},
         dialog + std::vector<Shown>{{4, 30, "Input Piper File"}}},
        {"a name given",
         {"10", "7", "2", "1", "wells"},
         frame(4) + std::vector<Shown>{{4, 30, "Input Data File"},
                                       {6, 23, "File name --> wells"},
                                       {7, 23, "Input file is A:WELLS.H2O"},
                                       {8, 23, "To return without opening file type R"},
                                       {9, 23, "To continue press ENTER"},
                                       {11, 23, "Choice --> "}}},
        {"a name too long",
         {"10", "7", "2", "1", "abcdefghi"},
         frame(4) + std::vector<Shown>{{4, 30, "Input Data File"},
                                       {13, 23, "File name too long"},
                                       {14, 23, "Press ENTER to continue"}}},
        {"a name with a blank asked again",
         {"10", "8", "2", "1", "abc def"},
         frame(4) + std::vector<Shown>{{4, 30, "Output Data File"}, {6, 23, "File name --> "}}},
        {"a wild card in the name",
         {"10", "7", "2", "1", "a*b"},
         {{20, 20, "Invalid character - * - in file name "}, {21, 20, "Press ENTER to continue "}}},
        {"input file menu",
         input_file("wells"),
         {{1, 1, "1. Select an analysis for examination", white},
          {2, 1, "2. Print all analyses checks to file A:WELLS.CHK"},
          {3, 1, "3. Print all analyses output to file A:WELLS.PRN"},
          {5, 1, "Select option --> ? "}}},
        {"one analysis to examine",
         input_file("wells") + Inputs{"1"},
         {{1, 1, "If you wish to examine this analysis answer Y ", white},
          {2, 1, "                                     if not N ", white},
          {3, 1, "Well"},
          {4, 1, "Y(es), N(o)  --> "}}},
        {"plot from a file",
         {"7", "2", enter, "wells", enter, enter},
         {{1, 1, "If you wish to plot this analysis answer Y "},
          {2, 1, "                                  if not N "},
          {3, 1, "To end search for analyses        answer E "},
          {5, 1, "If all analyses are being plotted press ESC to exit"},
          {6, 1, "Press any key for next sample"},
          {7, 1, "Press [P] to plot remainder without pausing"},
          {9, 1, "Do you wish to plot all analyses     --> "}}},
    };
    // Must run while WELLS.H2O is in the sandbox, as several cases open it.
    expect_screens(from_menu, cases);

    // Taken away last, since the cases above need it. The same keys as in the first dialog now
    // lead to the refusal.
    std::filesystem::remove(sandbox.folder() / "WELLS.H2O");
    const std::vector<ScreenCase> without_files = {
        {"no files",
         {"10", "7", "2", "1"},
         {{20, 20, "There are no available files", yellow}, {22, 20, "Press ENTER to continue "}}},
    };
    expect_screens(from_menu, without_files);
}

TEST_F(Screens, MixtureMenu) {
    using enum Constituent;
    // Sodium and chloride in meq/L are enough for a mixture that can be worked in the head. The
    // keys save the analysis to memory, where the mixture looks for its sources.
    const auto in_meq = [](double na, double cl, const char* name) {
        return kept_in_memory(sample({{Na, na}, {Cl, cl}}, UnitCode::meq_l, name));
    };
    // Two sources and their mixture half and half, in meq/L.
    const Inputs three = in_meq(12, 8, "A") + in_meq(1.5, 0.5, "B") + in_meq(6.75, 4.25, "C");
    // The mixture C has (6.75 - 1.5) / (12 - 1.5) = 0.5 of A by sodium and (4.25 - 0.5) / (8 -
    // 0.5) = 0.5 by chloride. These are the two ions used in the average, and the column CALC,
    // half of A and half of B, agrees with C. The TDS line adds the two ions, 12 + 8 = 20. With
    // exactly three analyses in memory no choice is asked for, so 11 and 3 lead straight to the
    // result.
    const std::vector<ScreenCase> cases = {
        {"mixture and comparison menu",
         {"11"},
         {{2, 25, "Mixture and comparison menu", yellow, black},
          {3, 15, "All analyses for these operations must be in memory", black, white},
          {5, 25, "1. One variable mixture ", yellow, black},
          {6, 25, "2. Two analysis comparison"},
          {7, 25, "3. Three analyses mixture"},
          {8, 25, "4. Not available at this time"},
          {9, 25, "5. Delete analysis from memory"},
          {10, 25, "6. Delete all analyses in memory"},
          {11, 25, "7. Examine analyses in memory"},
          {12, 25, "8. Return to main menu"},
          {14, 28, "Choose option --> "}}},
        {"too few analyses",
         {"11", "2"},
         {{18, 10, "You need to have  2  samples saved to memory for this routine"},
          {19, 10, "Currently there are only  0  analyses in memory"},
          {21, 10, "Press ENTER to continue "}}},
        {"nothing to examine",
         {"11", "7"},
         {{18, 10, "There are no analyses are in memory"}, {19, 10, "Press ENTER to continue"}}},
        {"memory list",
         kept_in_memory(hard_water()) + Inputs{"11", "7"},
         {{1, 20, "There are presently  1  analyses in memory", yellow, blue},
          {3, 18, "Na+   K +   Ca++  Mg++  Cl-   SO4-- HCO3- CO3-- "},
          {6, 1, " 1 . Well"},
          {6, 15, "    35     3    80    20    40    60   290     0"},
          {9, 10, "Press ENTER to continue "}}},
        {"delete one",
         kept_in_memory(hard_water()) + Inputs{"11", "5"},
         {{7, 10, "Choose analysis to delete"}, {9, 20, "Analysis to delete "}}},
        {"three analyses mixture",
         three + Inputs{"11", "3"},
         {{3, 1, "FR (conc) =  0.50000"},
          {3, 30, "FR (dilute) =  0.50000"},
          {3, 60, "R  =   1.000"},
          {4, 60, "R2 =   1.000"},
          {6, 40, "meq/L"},
          {8, 17, "SOURCE 1     SOURCE 2     MIXTURE      "},
          {9, 17, "A            B            C            CALC"},
          {11, 1, "Na+  "},
          {11, 10, "       12.00        1.50        6.75        6.75"},
          {12, 1, "K +  "},
          {12, 10, "        0.00        0.00        0.00        0.00"},
          {13, 1, "Ca++ "},
          {13, 10, "        0.00        0.00        0.00        0.00"},
          {14, 1, "Mg++ "},
          {14, 10, "        0.00        0.00        0.00        0.00"},
          {15, 1, "Cl-  "},
          {15, 10, "        8.00        0.50        4.25        4.25"},
          {16, 1, "SO4--"},
          {16, 10, "        0.00        0.00        0.00        0.00"},
          {17, 1, "HCO3-"},
          {17, 10, "        0.00        0.00        0.00        0.00"},
          {19, 1, "TDS"},
          {19, 10, "       20.00        2.00       11.00"},
          {21, 1, "Number used in average is  2 "},
          {23, 1, "Do you want a hard copy - Y or N "}}},
    };
    // The two cases with empty memory show different refusals: the comparison names the number it
    // needs, the list just says that there is nothing.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, RedoxEquilibria) {
    using enum Constituent;
    using enum Property;
    // The pH of 7, a sulfate of 96.06 mg/L, which is 0.001 mol/L, and 1 mg/L of iron keep the
    // exponents easy to follow. The last key, item 8, opens the redox menu.
    const Inputs redox = typed(sample({{ph, 7}, {SO4, 96.06}, {Fe, 1}})) + Inputs{"8"};
    // Single ends with a double line between them, unlike `box_rule`, whose line is single too. It
    // has the width of the other boxes but is drawn from column 20.
    const std::string_view separator = joined({"╟", times("═", 38), "╢"});
    // With 1 mg/L of ferrous iron, 0.001 mg/L of ferric iron gives 13 + log10(0.001) = 10, and 0.1
    // mg/L gives 12. The pressure of 1E-3 equals the sulfate in mol/L, so its logarithm drops out:
    // 5.75 - 1.25 x 7 = -3. Option 2 asks first for pe or Eh and then for its value, so 2, 1, 4
    // means a pe of 4. A system without its constituent says so, as nitrate does here.
    const std::vector<ScreenCase> cases = {
        {"redox menu",
         redox,
         {{2, 20, box_top, light_cyan},
          {3, 20, "║           REDOX EQUILIBRIA           ║", light_cyan},
          {4, 20, "║                 NOTE                 ║", light_cyan},
          {5, 20, "║  Uses concentrations not activities  ║", light_cyan},
          {6, 20, "║ 25 degrees C and 1 atmosphere assumed║", light_cyan},
          {7, 20, box_bottom, light_cyan},
          {10, 20, box_top, yellow},
          {11, 20, "║             REDOX MENU               ║", yellow},
          {12, 20, separator, yellow},
          {13, 20, "║1.  Calculate pe from concentrations  ║", yellow},
          {14, 20, "║2.  Calculate concentration ratios    ║"},
          {15, 20, "║       from given pe                  ║"},
          {16, 20, "║3.  Print hard copy of pe estimates   ║"},
          {17, 20, "║4.  Return to main menu               ║"},
          {18, 20, separator},
          {19, 20, "║    Choice --> ", yellow},
          {19, 59, "║"},
          {20, 20, box_bottom}}},
        {"a redox answer out of range",
         redox + Inputs{"5"},
         {{25, 10, "  Value out of range", light_cyan}, {25, 40, "Press ENTER to continue"}}},
        {"pe from concentrations",
         redox + Inputs{"1"},
         {{1, 30, "REDOX CALCULATIONS", light_cyan},
          {2, 1, "( pH =   7.0; ", yellow},
          {2, 16, "SO4++ =    96 mg/L; "},
          {2, 37, "Fe++ =   1 mg/L; "},
          {2, 55, "NO3- =    0 mg/L)"},
          {3, 63, "pe", light_cyan},
          {4, 10, "1. Dissolved Oxygen   0.0   mg/L - - - - - - - - ", yellow},
          {4, 60, "      "},
          {5, 10, "2. Ferrous iron       1.000 mg/L"},
          {6, 10, "      Ferric iron     0.001 mg/L - - - - - - - - "},
          {6, 60, "  10  ", light_cyan},
          {7, 10, "      Ferric iron     0.100 mg/L - - - - - - - - "},
          {7, 60, "  12  ", light_cyan},
          {8, 10, "   3. Ferric iron     0.000 mg/L - - - - - - - - "},
          {8, 60, "      "},
          {9, 10, "      Solid Fe(OH)3 "},
          {9, 42, " - - - - - - - - "},
          {9, 60, "   -.2", light_cyan},
          // 15.98 + log10(55847) - 3 x 7 = -0.273
          {10, 10, "      Solid FeOOH   "},
          {10, 42, " - - - - - - - - "},
          {10, 60, "   -.3", light_cyan},
          {11, 10, "4. Manganous (Mn++)   0.000 mg/L"},
          {12, 10, "      Solid MnO2    "},
          {12, 42, " - - - - - - - - "},
          {12, 60, "      "},
          {13, 10, "5. Nitrate            0.000 mg/L"},
          {14, 10, "      Ammonium        0.001 mg/L - - - - - - - - "},
          {14, 60, "      "},
          {15, 10, "      Ammonium        0.100 mg/L - - - - - - - - "},
          {15, 60, "      "},
          {16, 10, "   6. Ammonium        0.000 mg/L - - - - - - - - "},
          {16, 60, "      "},
          {17, 10, "      If H2S PESENT    "},
          {18, 10, "         For PH2S of 1E-3 atmos or  3.1763 mg/L"},
          {18, 60, "  -3  ", light_cyan},
          // 5.75 + log10(0.001 / 1E-8) / 8 - 10 / 8 x 7 = -2.375
          {19, 10, "         For PH2S of 1E-8 atmos or  0.0000 mg/L"},
          {19, 60, "  -2.4", light_cyan},
          {20, 10, "      If CH4 PESENT    "},
          {21, 10, "         For 1% CH4    "},
          {21, 42, " - - - - - - - - "},
          {21, 60, "  -3.9", light_cyan},
          {22, 10, "         For 99% CH4    "},
          {22, 42, " - - - - - - - - "},
          {22, 60, "  -4.4", light_cyan},
          {24, 1, "Enter choice (1,2,3,4,5 or 6) or press ENTER to return to last menu "}}},
        {"a new value for the pe table", redox + Inputs{"1", "1"}, {{23, 50, "New value = "}}},
        {"a value below 1 taken, a negative one asked again",
         redox + Inputs{"1", "1", "-1", "0.5"},
         {{4, 10, "1. Dissolved Oxygen   0.5   mg/L", {}, {}, true}}},
        {"concentrations from a given pe",
         redox + Inputs{"2"},
         {{2, 27, "CALCULATE CONCENTRATIONS FROM"},
          {4, 34, "REDOX POTENTIAL"},
          {6, 36, "1. Input Pe"},
          {7, 36, "2. Input Eh"},
          {9, 34, "Choice --> "}}},
        {"concentrations at pe 4",
         redox + Inputs{"2", "1", "4"},
         {{1, 30, "pe =  4 "},
          {3, 17, "( pH =  7 ", light_cyan},
          {3, 32, "SO4 =  96.06  mg/L )", light_cyan},
          {5, 10, "O2 / H2O system", yellow},
          {5, 40, "pO2  =   7.73E-28  atmos"},
          {6, 40, "DO   =   0.00  mg/L"},
          {8, 10, "Fe++ / Fe+++ system"},
          {8, 40, "Fe++ = 100.00 mole %"},
          {9, 10, "Fe++ / Fe(OH)3 system"},
          {9, 40, "Fe++ =   6.41E-05 mg/L"},
          {10, 10, "Fe++ / limonite system"},
          {10, 40, "Fe++ =   5.33E-05 mg/L"},
          {12, 10, "Mn++ / MnO2 system"},
          {12, 40, "Mn++ =   2.19E+10 mg/L"},
          {14, 10, "NO3- / N2 system"},
          {14, 40, "NO NO3 ENTERED"},
          {16, 10, "NO3- / NH4+ system"},
          {16, 40, "NH4  = 100.00 mole %"},
          // The sulfur and carbon exponents, 56 and 65, are held at 30.
          {18, 10, "H2S / SO4= system"},
          {18, 40, "pH2S =   1.00E-33 atmos"},
          {19, 40, "H2S  =   0.00 mg/L"},
          {21, 10, "CH4 / CO2 system"},
          {21, 40, "CH4  =   0.00 %"},
          {23, 22, "Press ENTER to continue "}}},
    };
    // The table of pe values accepts 0.5 and asks again after -1, so the same case covers both
    // sides of zero with one list of keys.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, HelpOfAGoodHelpFile) {
    // A small help file of the test's own, so that the texts of the shipped one may change. The
    // lines with @ become the options of the menu with their letters, up to END. A topic stands
    // between #NOTE_ with its letter and #END, and the line after its mark is not shown, which is
    // why topic A opens with a line that is skipped.
    sandbox.write(
        "QUORINE.HLP",
        "@Units,A\r\n@Plots,B\r\n@Return to menu,C\r\nEND\r\n"
        "#NOTE_A\r\nA line that is skipped\r\nUnits of the analysis\r\nare chosen in the "
        "UNIT MENU.\r\n#END\r\n#NOTE_B\r\nPlots\r\nAre drawn from the PLOT MENU.\r\n#END\r\n");
    // Three options fill one row of three cells, 25, 25 and 26 wide. With the four upright lines
    // that makes 80 columns, and 25 + 1 + 25 + 1 + 26 = 78 is the width of the rows without a
    // division. The title is set between 34 and 35 blanks for the same sum.
    const std::vector<Shown> menu = {
        {1, 1, joined({"╔", times("═", 78), "╗"}), yellow, blue},
        {2, 1, joined({"║", times(" ", 34), "HELP MENU", times(" ", 35), "║"}), yellow, blue},
        {3, 1, joined({"╠", times("═", 25), "╦", times("═", 25), "╦", times("═", 26), "╣"})},
        {4, 1, "║ A. Units"},
        {4, 27, "║ B. Plots"},
        {4, 53, "║ C. Return to menu        ║"},
        {5, 1, joined({"╠", times("═", 25), "╩", times("═", 25), "╩", times("═", 26), "╣"})},
        {6, 1, joined({"║", times(" ", 26), "Choose option --> ", times(" ", 34), "║"})},
        {7, 1, joined({"╚", times("═", 78), "╝"})}};
    // As wide as the screen, so that row 24 must be empty from end to end and no rest of the
    // refusal stays behind.
    const std::string blank_line(Screen::max_columns, ' ');
    // The letter `q` is no topic of this file. The second case stops at the message, the third
    // answers it with ENTER and expects row 24 to be cleared. Topic A then begins in row 2 with
    // "Units of the analysis", the second line behind its mark.
    const std::vector<ScreenCase> cases = {
        {"help menu", {"h"}, menu},
        {"not a topic",
         {"h", "q"},
         {{24, 10, "Entry not a menu option "}, {24, 40, "Press ENTER to continue "}}},
        {"asked again", {"h", "q", enter}, {{24, 1, blank_line}}},
        {"a topic",
         {"h", "a"},
         {{2, 1, "Units of the analysis"},
          {3, 1, "are chosen in the UNIT MENU."},
          {25, 1, "Press [ENTER] to continue or [N] for next help screen? "}}},
    };
    expect_screens(from_menu, cases);
}

/// Expects the lines of a page or a file to show all that `shows` asks.
void expect_lines(std::string_view name, const std::string& text, const std::vector<Shown>& shows) {
    // A page is treated as a screen whose rows are its lines, so the same `Shown` entries serve
    // both: row 1 is the first line of the text given. `name` tells the pages of one test apart
    // when a line differs, and the whole text is printed with it.
    EXPECT_EQ(differences(lines_of(text), shows), "") << "The page \"" << name << "\":\n" << text;
}

std::string joined_lines(const std::vector<std::string>& lines) {
    // Puts the lines of `from_line` back into one text, as `expect_lines` splits its text itself.
    // The last line gets its line end as well.
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

/// The lines from the first that starts with `start` on, counted from 1 there.
std::vector<std::string> from_line(const std::string& text, std::string_view start) {
    // A copy of the lines, so the part returned does not depend on the text passed in.
    std::vector<std::string> lines = lines_of(text);
    // The first match counts. In a file with two records a heading that both have is therefore
    // found in the first record, and a text of the second needs something of its own, as the name
    // of the sea water.
    const auto found = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.starts_with(start); });
    // If no line starts with `start`, both ends are the same and the result is empty. The
    // comparison that follows then reports the missing texts instead of reading past the end.
    return {found, lines.end()};
}

/// The temperatures of the hard water from their heading on; the printer sets an empty line
/// before each group, the print-out file only before the fourth.
std::vector<Shown> temperature_block(bool on_paper) {
    // Added once for each heading passed so far, up to the third. The fourth group has its empty
    // line on paper and in the file, so it adds none.
    const int gap = on_paper ? 1 : 0;
    // The line of quartz without steam loss is the 9th in the file and the 12th on paper, and the
    // last line is the 17th or the 20th. The water has no lithium, and the two estimates that need
    // it print as 0 here, where the screen leaves such places blank. With 22 mg/L of silica,
    // quartz gives 1309 / (5.19 - 1.342) - 273.15 = 67.
    return {{1, 20, "TEMPERATURE ESTIMATES IN DEGREES C"},
            {2 + gap, 20, "Good for temperatures 20 - 350 C"},
            {3 + gap, 1, "Mg-Li                     -->    0"},
            {4 + gap, 1, "Na-Li                     -->    0"},
            {5 + gap, 1, "Na-K-Ca (Mg corrected)    -->   27"},
            {6 + 2 * gap, 20, "Good for low temperatures 30 - 70 C"},
            {7 + 2 * gap, 1, "Chalcedony                -->   35"},
            {8 + 3 * gap, 20, "Good for temperatures > 70 C"},
            {9 + 3 * gap, 1, "Quartz-no steam loss      -->   67"},
            {10 + 3 * gap, 1, "Quartz-maximum steam loss -->   72"},
            {12 + 3 * gap, 20, "Do not use for oil-field waters"},
            {13 + 3 * gap, 20, "May not be useful below 150 C"},
            {14 + 3 * gap, 1, "Na-K (Fournier)           -->  204"},
            {15 + 3 * gap, 1, "Na-K (Truesdell)          -->  172"},
            {16 + 3 * gap, 1, "Na-K-Ca (t < 100 C)       -->   27"},
            {17 + 3 * gap, 1, "Na-K-Ca (t > 100 C)       -->  136"}};
}

/// The mass balance of the hard water from its heading on, after `skip` lines of the file.
std::vector<Shown> mass_balance_block(int skip) {
    // In mmol/L the sodium beyond the chloride is 1.5223 - 1.1283 = 0.394: all of it is albite in
    // the silicate option, and half of it, 0.197, is ion exchange in the carbonate option. Calcite
    // follows as 1.9960 - 0.8226 - 0.6246 + 0.197 = 0.746. The negative CO2 of -0.029 stands in
    // the column for precipitates, 20 columns further right.
    const std::vector<Shown> lines = {{1, 29, "Mass Balance Calculation"},
                                      {2, 1, "Carbonate option"},
                                      {3, 10, "Mineral"},
                                      {3, 30, "Dissolves"},
                                      {3, 50, "Precipitates"},
                                      {4, 10, "HALITE  "},
                                      {4, 30, "    1.128"},
                                      {5, 10, "CALCITE "},
                                      {5, 30, "    0.746"},
                                      {6, 10, "DOLOMITE"},
                                      {6, 30, "    0.823"},
                                      {7, 10, "GYPSUM  "},
                                      {7, 30, "    0.625"},
                                      {8, 10, "ION EXCH"},
                                      {8, 30, "    0.197"},
                                      {9, 10, "CO2 GAS "},
                                      {9, 30, "    2.362"},
                                      {11, 1, "Silicate option"},
                                      {12, 10, "Mineral"},
                                      {12, 30, "Dissolves"},
                                      {12, 50, "Precipitates"},
                                      {13, 10, "HALITE  "},
                                      {13, 30, "    1.128"},
                                      {14, 10, "ALBITE(K)"},
                                      {14, 30, "    0.394"},
                                      {15, 10, "ANORTHIT(K)"},
                                      {15, 30, "    0.549"},
                                      {16, 10, "DIOPSIDE"},
                                      {16, 30, "    0.823"},
                                      {17, 10, "GYPSUM  "},
                                      {17, 30, "    0.625"},
                                      {18, 10, "CO2 GAS "},
                                      {18, 50, "   -0.029"},
                                      {20, 5, "Analysed silica =   22"},
                                      {20, 30, "Silica from albite and diopside =  123 -  146"}};
    std::vector<Shown> placed;
    // Taken by value because the row is changed; the table itself is constant.
    for (Shown line : lines) {
        if (line.row > 1) line.row += skip;
        placed.push_back(line);
    }
    return placed;
}

/// The checks of the hard water, worked by hand, as the checks file and the print-out file
/// write them from line `first` on.
std::vector<Shown> reliability_checks(int first) {
    // The rows count from 0 and are moved to their place below. The numbers are those of the
    // checks screen with fewer decimals: the difference in hardness is -0.8 % there and -1 % here.
    // In the row for carbonate the attention column holds a calculated value, 0.3, to compare with
    // the 0.0 that was entered.
    const std::vector<Shown> lines = {
        {0, 5, "Reliability check"},
        {0, 45, "Attention value"},
        {0, 65, "Analysis value"},
        {1, 5, "(C-A)/(C+A) % "},
        {1, 45, "> 5% "},
        {1, 65, "   0.7 %"},
        {2, 5, "Hardness - (Entered - Calc)/Entered "},
        {2, 45, "> 5%"},
        {2, 65, "  -1 %"},
        {3, 5, "(Entered TDS -TDSC)/Entered TDS "},
        {3, 45, "> 5%"},
        {3, 65, " -31 %"},
        {4, 5, "(Entered TDS -TDS180)/Entered TDS180 "},
        {4, 45, "> 5%"},
        {4, 65, "   4 %"},
        {5, 5, "Entered TDS / Conductivity "},
        {5, 45, "< 0.5 and > 0.75"},
        {5, 65, "   0.61"},
        {6, 5, "TDS calc / Conductivity"},
        {6, 45, "< 0.5 and > 0.75"},
        {6, 65, "   0.80"},
        {7, 5, "Conductivity/sum MEQ cations"},
        {7, 45, "< 90 and > 110"},
        {7, 65, "  95"},
        {8, 5, "Carbonate"},
        {8, 45, "   0.3  - calc"},
        {8, 65, "   0.0 "},
        {9, 5, "K/(K+Na) "},
        {9, 45, "> 0.2 "},
        {9, 65, "   0.05"},
        {10, 5, "Mg/(Mg+Ca) "},
        {10, 45, "> 0.4"},
        {10, 65, "   0.29"},
        {11, 5, "Ca/(Ca+SO4)"},
        {11, 45, "< 0.5 "},
        {11, 65, "   0.76"},
        {12, 5, "Na/(Na+Cl)"},
        {12, 45, "< 0.5 "},
        {12, 65, "   0.57"},
    };
    // Label and attention text are followed by blanks up to the next column.
    std::vector<Shown> placed;
    // A copy, as both the row and the text are changed before the entry is kept.
    for (Shown line : lines) {
        line.row += first;
        // The values in column 65 end their lines, so nothing is expected behind them.
        if (line.column < 65) {
            // The first column is 40 wide, from 5 to 44, and the second 20, from 45 to 64.
            const int width = line.column == 5 ? 40 : 20;
            // "> 5%" has 4 characters and gets 16 blanks. Comparing the blanks as well catches a
            // rest of text between the columns. The size in bytes equals the width here because
            // these texts are plain ASCII. `joined` keeps the new text alive, since the entry
            // holds a view of it.
            line.text = joined({line.text, times(" ", width - static_cast<int>(line.text.size()))});
        }
        placed.push_back(line);
    }
    return placed;
}

/// What the printed report and the print-out file share up to the checks, from line `first` on.
std::vector<Shown> report_head() {
    return {
        {1, 25, "Sample Well"},
        {2, 1, "TempC =     12.0"},
        {2, 40, "pH    =      7.4"},
        {3, 1, "TDS   =    420.0"},
        {3, 40, "COND  =    690.0"},
        {4, 1, "HARD  =    280.0"},
        {4, 40, "DENS  =      0.0"},
        {5, 1, "x-cor =      0.0"},
        {5, 40, "y-cor =      0.0"},
        {6, 1, "Units =  mg/L"},
        {6, 40, "rock  =      0.0"},
        {8, 15, "mg/L"},
        {8, 23, "mmole/L"},
        {8, 33, "meq/L"},
        {8, 42, "% meq/L"},
        {9, 1, "Na+          35.0     1.5223    1.5223   21.0   "},
        {10, 1, "K +           3.0     0.0767    0.0767    1.1   "},
        {11, 1, "Ca++         80.0     1.9960    3.9920   55.2   "},
        {12, 1, "Mg++         20.0     0.8226    1.6453   22.7   "},
        {13, 1, "Cl-          40.0     1.1283    1.1283   15.8   "},
        {14, 1, "SO4--        60.0     0.6246    1.2492   17.5   "},
        {15, 1, "HCO3-       290.0     4.7529    4.7529   66.7   "},
        {16, 1, "CO3--         0.0     0.0000    0.0000    0.0   "},
        {17, 1, "SiO2         22.0     0.3661    0.0000    0.0   "},
        {18, 1, "Li+           0.0     0.0000    0.0000    0.0   "},
        {19, 1, "Sr++          0.0     0.0000    0.0000    0.0   "},
        {20, 1, "Ba++          0.0     0.0000    0.0000    0.0   "},
        {21, 1, "Fe++          0.0     0.0000    0.0000    0.0   "},
        {22, 1, "NO3-          0.0     0.0000    0.0000    0.0   "},
        {23, 1, "F-            0.0     0.0000    0.0000    0.0   "},
        {24, 1, "Br-           0.0     0.0000    0.0000    0.0   "},
        {25, 1, "B             0.0     0.0000    0.0000    0.0   "},
    };
}

/// The checks of the report from line `first` on: the printer has no empty line after them.
std::vector<Shown> report_checks(int first) {
    const std::vector<Shown> lines = {
        {0, 20, "Analytical checks and comparisons"},
        {2, 1, "Sum cations   =      7.2364"},
        {2, 40, "Sum anions    =    7.1303"},
        {3, 40, "BALANCE       =    0.74 %"},
    };
    std::vector<Shown> placed;
    for (Shown line : lines) {
        // `first` is the line of the heading, since the rows in the table count from 0.
        line.row += first;
        placed.push_back(line);
    }
    return placed;
}

/// From the TDS block to the carbonates, from line `first` on.
std::vector<Shown> report_middle(int first) {
    const std::vector<Shown> lines = {
        {0, 20, "TDS entered   =    420      mg/L"},
        {1, 1, "TDS calc      =      550 mg/L"},
        {1, 40, "TDS(180) calc =      403 mg/L"},
        {2, 1, "Entered TDS - TDS(calc) diff= -31.0 %"},
        {2, 40, "Entered TDS - TDS(180) diff=   4.1 %"},
        {4, 25, "Conductivity =  690  umho"},
        {5, 1, "TDS(entered)/Cond ratio   =  0.61"},
        {5, 40, "Usual range   = 0.55 to 0.75"},
        {6, 1, "TDS(calc)/Cond            =  0.80"},
        {6, 40, "Usual range   = 0.55 to 0.75"},
        {7, 1, "Conductivity/Sum-cations  =  95"},
        {7, 40, "Usual range   = 90 - 110"},
        {9, 20, "Entered and calculated density"},
        {10, 1, "Meas. Density =      0.0000"},
        {10, 40, "Calc. Density =      1.0005"},
        {12, 20, "Entered and calculated hardness"},
        {13, 1, "Meas. hardness=    280.0 mg/L CaCO3"},
        {13, 40, "Calc. hardness=    282.1 mg/L CaCO3"},
    };
    std::vector<Shown> placed;
    for (Shown line : lines) {
        line.row += first;
        placed.push_back(line);
    }
    return placed;
}

/// The source rock of the hard water, worked by hand, from line `first` on. Paper gives the
/// plagioclase ratio one line, the print-out file two.
std::vector<Shown> decision_table(int first, bool on_paper) {
    // The ratios are in mmol/L: bicarbonate over silica is 4.7529 / 0.3661 = 12.98, and silica
    // over the sodium and potassium beyond the chloride is 0.3661 / 0.4707 = 0.78.
    std::vector<Shown> lines = {
        {0, 1, "SiO2  (mmol/L)  =      0.37"},
        {1, 1, "HCO3/SiO2       =     12.98"},
        {1, 32, "Carbonate weathering"},
        {2, 1, "SiO2/(Na+K-Cl)  =      0.78"},
        {2, 32, "Cation exchange"},
    };
    // The line where the rest begins, one further down if the plagioclase ratio takes two lines.
    const int below = on_paper ? 4 : 5;
    if (on_paper) {
        // 0.4707 / (0.4707 + 1.9960) = 0.19, with calcium in mmol/L. Paper has the ratio behind
        // its name, with a single blank before it.
        lines.push_back({3, 1, "(Na+K-Cl)/(Na+K-Cl+Ca)= 0.19"});
        lines.push_back({3, 32, "Plagioclase weathering unlikely"});
    } else {
        // Here the name fills a line and the ratio stands in the next, lined up with the other
        // values; the verdict goes with the value and not with the name.
        lines.push_back({3, 1, "(Na+K-Cl)/(Na+K-Cl+Ca)"});
        lines.push_back({4, 1, "                =      0.19"});
        lines.push_back({4, 32, "Plagioclase weathering unlikely"});
    }
    // Counted from 0 again, so that this part needs no knowledge of the line or two above it. The
    // blanks in its fourth line are the empty left side of a verdict that runs over two lines.
    const std::vector<Shown> rest = {
        {0, 1, "Na/(Na + Cl)    =      0.57"},
        {0, 32, "Albite or ion exchange"},
        {1, 1, "Mg/(Mg+Ca)      =      0.29  "},
        {1, 32, "Limestone-dolomite weathering"},
        {2, 1, "Ca/(Ca + SO4)   =      0.76"},
        {2, 32, "Ca source other than gypsum"},
        {3, 1, "                               "},
        {3, 32, "   carbonates or silicates"},
        {4, 1, "(Ca + Mg)/SO4   =      4.5 "},
        {4, 32, "Dedolomitization unlikely"},
        {5, 1, "TDS calculated  =    550 mg/L"},
        {5, 32, "Carbonate weathering, brine,"},
        {6, 32, "   evaporites or sea water"},
        {7, 1, "Cl/sum anions   =      0.16"},
        {7, 32, "Silicate or carbonate weathering"},
        {8, 1, "HCO3/sum anions =      0.67"},
        {9, 1, "Langelier Index =      0.12"},
        {9, 32, "Oversaturated with respect to calcite"},
    };
    for (Shown line : rest) {
        line.row += below;
        lines.push_back(line);
    }
    std::vector<Shown> placed;
    for (Shown line : lines) {
        // This loop moves the lines above and below the plagioclase ratio alike, so `below` must
        // not contain `first`.
        line.row += first;
        placed.push_back(line);
    }
    return placed;
}

TEST_F(Screens, PagesAndFiles) {
    // The order matters: the hard water comes first, so the line numbers counted from the top of
    // the files and the first match of `from_line` belong to it.
    sandbox.write("WELLS.H2O", lines_of({hard_water(), sea_water()}));

    // Option 2 of the input file menu writes WELLS.CHK for the two analyses without a further
    // question.
    run_quorine(input_file("wells") + Inputs{"2"});
    // The name is centred on 80 columns, so "Well" starts in column 38 and the longer "Sea water"
    // in column 36.
    std::vector<Shown> checks_file = {{1, 38, "Well"}};
    for (const Shown& line : reliability_checks(2)) checks_file.push_back(line);
    expect_lines("checks file", sandbox.read("WELLS.CHK"), checks_file);
    // The sea water at its density, without hardness, worked by hand in single precision.
    expect_lines("checks of the sea water",
                 joined_lines(from_line(sandbox.read("WELLS.CHK"), std::string(35, ' ') + "Sea")),
                 {{1, 36, "Sea water"},
                  {4, 65, " ***"},
                  {7, 65, "   0.68"},
                  {8, 65, "   0.68"},
                  {9, 65, "  86"},
                  {10, 45, "   2.7  - calc"},
                  {10, 65, "  15.4 "},
                  {11, 65, "   0.02"},
                  {12, 65, "   0.84"},
                  {13, 65, "   0.27"},
                  {14, 65, "   0.46"}});

    // A second run of the program, now with option 3, which writes WELLS.PRN from the same sample
    // file.
    run_quorine(input_file("wells") + Inputs{"3"});
    const std::string printout = sandbox.read("WELLS.PRN");
    // Grows into the whole first record up to its source rock; the parts below are added with
    // their lines counted from the top of the file.
    std::vector<Shown> record = report_head();
    for (const auto& part :
         {std::vector<Shown>{
              {27, 1, "LANGELIER INDEX =     0.12   "},
              {28, 1, "SAR             =      0.9   "},
              {29, 1, "CONDUCTIVITY    =       690  "},
              {30, 1, "EST. COND.      =       724  "},
          },
          report_checks(32), std::vector<Shown>{}, report_middle(37),
          std::vector<Shown>{
              {52, 25, "Carbonate/bicarbonate at pH =  7.4 "},
              {53, 1, "Meas HCO3     =    290.0    mg/L"},
              {53, 40, "Meas CO3      =    0.0  mg/L"},
              {54, 1, "Calc HCO3     =    289.3    mg/L"},
              {54, 40, "Calc CO3      =    0.3  mg/L"},
          },
          reliability_checks(56),
          std::vector<Shown>{{70, 25, "Sample Well"}, {71, 30, "Source rock evaluation"}},
          decision_table(73, false)})
        record.insert(record.end(), part.begin(), part.end());
    // Rows behind the source rock are compared further down by their headings, not by their place
    // in the file.
    expect_lines("print-out file", printout, record);
    // The sea water in ppm, at its density, worked by hand in single precision.
    expect_lines("print-out of the sea water",
                 joined_lines(from_line(printout, std::string(24, ' ') + "Sample Sea water")),
                 {{1, 25, "Sample Sea water"},
                  {2, 1, "TempC =     25.0"},
                  {2, 40, "pH    =      8.2"},
                  {3, 1, "TDS   =  35819.0"},
                  {3, 40, "COND  =  53000.0"},
                  {4, 40, "DENS  =      1.0"},
                  {6, 1, "Units =  ppm"},
                  {6, 40, "rock  =      0.0"},
                  {27, 1, "LANGELIER INDEX =     0.78   "},
                  {28, 1, "SAR             =     59.7   "},
                  {29, 1, "CONDUCTIVITY    =     53000  "},
                  {30, 1, "EST. COND.      =     61969  "}});
    // The 19 blanks put the heading in column 20 and make the match exact from the start of the
    // line. The first such heading is that of the hard water.
    expect_lines("print-out temperatures",
                 joined_lines(from_line(printout, std::string(19, ' ') + "TEMPERATURE")),
                 temperature_block(false));
    // The file puts two more lines under the heading than paper does, and the sample's name is in
    // the first of them.
    std::vector<Shown> mass_balance = mass_balance_block(2);
    mass_balance.push_back({2, 20, "Well"});
    expect_lines("print-out mass balance",
                 joined_lines(from_line(printout, std::string(28, ' ') + "Mass Balance")),
                 mass_balance);
    // A record closes on an empty line, a line of asterisks and ten empty lines.
    const std::vector<std::string> lines = test::lines_of(printout);
    // The iterator below goes back 12 lines from the end, which is defined only if the file has
    // that many. An ASSERT stops the test here, where an EXPECT would go on.
    ASSERT_GT(lines.size(), 12U);
    // Twelve empty lines, of which the second is then replaced: 19 blanks and 40 asterisks, which
    // fill columns 20 to 59.
    std::vector<std::string> closing(12, "");
    closing[1] = std::string(19, ' ') + std::string(40, '*');
    // Compared as whole lines and not with `differences`, so that the empty lines must really be
    // empty.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 12, lines.end()), closing);
}

TEST_F(Screens, PrintedPages) {
    using enum Constituent;
    using enum Property;
    // Item 6 of the main menu prints the analysis that was just typed.
    run_quorine(hard_water_typed() + Inputs{"6"});
    // Read at once and kept, because later runs in this test print into sandboxes of their own.
    const std::string paper = sandbox.printed();
    std::vector<Shown> report = report_head();
    for (const auto& part : {std::vector<Shown>{{27, 5, "LANGELIER INDEX =       0.12"},
                                                {27, 40, "SAR             =        0.9 "},
                                                {28, 5, "Conductivity    =      690 umho"},
                                                {28, 40, "Est. Cond.      =      724 umho"}},
                             report_checks(30), report_middle(34),
                             std::vector<Shown>{{49, 30, "Element ratios"},
                                                {50, 1, "Na/(Na+Cl)    =     57.4 %"},
                                                {50, 40, "Usually > 50%"},
                                                {52, 1, "Ca/(Ca + SO4) =    76.2 %"},
                                                {52, 40, "Usually > 50%"},
                                                {53, 1, "K/(Na + K)    =      4.8 %"},
                                                {53, 40, "Usually < 20%"},
                                                {55, 1, "Mg/(Mg+Ca)    =    29.2 %"},
                                                {55, 40, "Usually < 40% "},
                                                {57, 25, "Carbonate/bicarbonate at pH =  7.4 "},
                                                {58, 1, "Meas HCO3     =    290.0    mg/L"},
                                                {58, 40, "Meas CO3      =    0.0  mg/L"},
                                                {59, 1, "Calc HCO3     =    289.3    mg/L"},
                                                {59, 40, "Calc CO3      =    0.3  mg/L"},
                                                {61, 1, "\f                        Sample Well"},
                                                {62, 30, "SOURCE ROCK ESTIMATE"}},
                             decision_table(64, true)})
        report.insert(report.end(), part.begin(), part.end());
    // The report is compared from its first line; its temperatures and mass balance are looked up
    // by their headings below.
    expect_lines("hard copy", paper, report);
    Sandbox sea_sandbox;
    run_quorine(typed(sea_water()) + Inputs{"6"});
    expect_lines("hard copy of the sea water", sea_sandbox.printed(),
                 {{27, 5, "LANGELIER INDEX =       0.78"},
                  {27, 40, "SAR             =       59.7 "},
                  {28, 5, "Conductivity    =    53000 umho"},
                  {28, 40, "Est. Cond.      =    61969 umho"}});
    // The block with the empty lines that the printer sets before its first three groups.
    expect_lines("printed temperatures",
                 joined_lines(from_line(paper, std::string(19, ' ') + "TEMPERATURE")),
                 temperature_block(true));
    // No lines are skipped here: on paper "Carbonate option" follows directly under the heading.
    expect_lines("printed mass balance",
                 joined_lines(from_line(paper, std::string(28, ' ') + "Mass Balance")),
                 mass_balance_block(0));
    // The last page must be sent out of the printer too, so the form feed has to be the last
    // character and not just occur somewhere.
    EXPECT_TRUE(paper.ends_with('\f'));

    // Potassium is zero here, so its line is expected with its name and its usual range and no
    // value is asked for. Counted from the heading the line is the fifth, as in the hard copy,
    // where 49 is the heading and 53 the potassium.
    Sandbox no_potassium_sandbox;
    run_quorine(typed(sample({{Na, 23}, {Cl, 35.45}})) + Inputs{"6"});
    expect_lines("element ratios without potassium",
                 joined_lines(from_line(no_potassium_sandbox.printed(),
                                        std::string(29, ' ') + "Element ratios")),
                 {{5, 1, "K/(Na + K)    = "}, {5, 40, "Usually < 20%"}});

    // Option 3 of the redox menu prints. The ENTER behind it answers the question for pe with
    // nothing, and the page then says "For given pe =  0".
    Sandbox redox_sandbox;
    run_quorine(typed(sample({{ph, 7}, {SO4, 96.06}, {Fe, 1}})) + Inputs{"8", "3", enter});
    // The pe values are the ones on the screen, moved to other lines. The page joins the two
    // screens of the redox menu: first the table of estimates, then, under the box of asterisks,
    // the concentrations at the given pe.
    expect_lines("redox hard copy", redox_sandbox.printed(),
                 {{1, 30, "REDOX EQUILIBRIA"},
                  {3, 25, "          NOTE"},
                  {4, 20, "  Concentrations not activities are used"},
                  {5, 20, "  25 degrees C and 1 atmosphere assumed"},
                  {7, 23, "pH =  7 "},
                  {7, 40, "SO4 =  96.06  mg/L"},
                  {9, 30, "REDOX CALCULATIONS"},
                  {10, 63, "pe"},
                  {11, 10, "1. Dissolved Oxygen   0.0   mg/L"},
                  {12, 10, "2. Ferrous iron       1.000 mg/L"},
                  {13, 10, "      Ferric iron     0.001 mg/L"},
                  {13, 60, "  10  "},
                  {14, 10, "      Ferric iron     0.100 mg/L"},
                  {14, 60, "  12  "},
                  {15, 10, "   3. Ferric iron     0.000 mg/L"},
                  {16, 10, "      Solid Fe(OH)3 "},
                  {16, 60, "   -.2"},
                  {17, 10, "      Solid FeOOH   "},
                  {17, 60, "   -.3"},
                  {18, 10, "4. Manganous (Mn++)   0.000 mg/L"},
                  {19, 10, "      Solid MnO2    "},
                  {20, 10, "5. Nitrate            0.000 mg/L"},
                  {21, 10, "      Ammonium        0.001 mg/L"},
                  {22, 10, "      Ammonium        0.100 mg/L"},
                  {23, 10, "   6. Ammonium        0.000 mg/L"},
                  {24, 10, "      If H2S PESENT    "},
                  {25, 10, "         For PH2S of 1E-3 atmos or  3.1763 mg/L"},
                  {25, 60, "  -3  "},
                  {26, 10, "         For PH2S of 1E-8 atmos or  0.0000 mg/L"},
                  {26, 60, "  -2.4"},
                  {27, 10, "      If CH4 PESENT    "},
                  {28, 10, "         For 1% CH4    "},
                  {28, 60, "  -3.9"},
                  {29, 10, "         For 99% CH4    "},
                  {29, 60, "  -4.4"},
                  {32, 17, "****************************************"},
                  {33, 17, "* Concentration ESTIMATES for given pe *"},
                  {34, 17, "****************************************"},
                  {36, 30, "For given pe =  0 "}});
    // The nine systems at pe 0 and pH 7, worked by hand; the oxygen, ammonium and sulfur
    // exponents -58, -50 and 24 are held at -30, -30 and 24.
    expect_lines("redox hard copy at a given pe",
                 joined_lines(from_line(redox_sandbox.printed(), std::string(9, ' ') + "O2 / H2O")),
                 {{1, 10, "O2 / H2O system"},          {1, 40, "pO2  =   7.73E-28  atmos"},
                  {2, 40, "DO   =   0.00  mg/L"},      {4, 10, "Fe++ / Fe+++ system"},
                  {4, 40, "Fe++ = 100.00 mole %"},     {5, 10, "Fe++ / Fe(OH)3 system"},
                  {5, 40, "Fe++ =   6.41E-01 mg/L"},   {6, 10, "Fe++ / limonite system"},
                  {6, 40, "Fe++ =   5.33E-01 mg/L"},   {8, 10, "Mn++ / MnO2 system"},
                  {8, 40, "Mn++ =   2.19E+18 mg/L"},   {10, 10, "NO3- / N2 system"},
                  {10, 40, "NO NO3 ENTERED"},          {12, 10, "NO3- / NH4+ system"},
                  {12, 40, "NH4  = 100.00 mole %"},    {14, 10, "H2S / SO4= system"},
                  {14, 40, "pH2S =   1.00E-27 atmos"}, {15, 40, "H2S  =   0.00 mg/L"},
                  {17, 10, "CH4 / CO2 system"},        {17, 40, "CH4  =   0.00 %"}});

    // The nitrogen pair at pe 4 and pH 7, where the exponent -86 is held at -30; the printer gives
    // the pressure of nitrogen one more decimal than the screen.
    Sandbox nitrogen_sandbox;
    // Works out the concentrations at pe 4 on the screen, goes back with ENTER and prints from the
    // redox menu. The nitrate of 62.004 mg/L is 0.001 mol/L; squared and multiplied by 10 to the
    // power 30, the limit, it gives 1E+24 atmosphere of nitrogen.
    run_quorine(typed(sample({{ph, 7}, {NO3, 62.004}})) +
                Inputs{"8", "2", "1", "4", enter, "3", enter});
    expect_lines(
        "redox hard copy with nitrate",
        joined_lines(from_line(nitrogen_sandbox.printed(), std::string(9, ' ') + "NO3- / N2")),
        {{1, 10, "NO3- / N2 system"},
         {1, 40, "NO3  =  62.00 mg/L"},
         {2, 40, "PN2  =   1.000E+24 atmos"}});

    Sandbox mixture_sandbox;
    // The same three waters as on the mixture screen, so the two results can be compared line by
    // line.
    const auto in_meq = [](double na, double cl, const char* name) {
        return kept_in_memory(sample({{Na, na}, {Cl, cl}}, UnitCode::meq_l, name));
    };
    // The `y` answers "Do you want a hard copy"; without it the sandbox would have no printed
    // page.
    run_quorine(in_meq(12, 8, "A") + in_meq(1.5, 0.5, "B") + in_meq(6.75, 4.25, "C") +
                Inputs{"11", "3", "y"});
    expect_lines("mixture hard copy", mixture_sandbox.printed(),
                 {{3, 1, "FR (conc) =  0.50000"},
                  {3, 30, "FR (dilute) =  0.50000"},
                  {3, 60, "R  =   1.000"},
                  {4, 60, "R2 =   1.000"},
                  {6, 40, "meq/L"},
                  {8, 17, "SOURCE 1     SOURCE 2     MIXTURE      "},
                  {9, 17, "A            B            C            CALC"},
                  {11, 1, "Na+      "},
                  {11, 10, "       12.00        1.50        6.75        6.75"},
                  {12, 1, "K +              0.00        0.00        0.00        0.00"},
                  {15, 1, "Cl-      "},
                  {15, 10, "        8.00        0.50        4.25        4.25"},
                  {17, 1, "HCO3-            0.00        0.00        0.00        0.00"},
                  {19, 1, "TDS"},
                  {19, 10, "       20.00        2.00       11.00"},
                  {22, 1, "Number used in average is  2 "}});

    // Saving writes OUT.H2O, which the last check reads as a whole line.
    Sandbox save_sandbox;
    run_quorine(hard_water_typed() + save_to("out"));
    // The record is one line: the name in quotes, then the values in the order of their parameter
    // numbers. The ninth value is the unit, 1 for mg/L, and sodium is the eleventh. Values that
    // were not entered are written as 0, so the places of the others do not shift. A blank stands
    // before and after a number, the last one included.
    expect_lines("sample file", save_sandbox.read("OUT.H2O"),
                 {{1, 1,
                   "\"Well\", 12 , 7.4 , 420 , 690 , 280 , 0 , 0 , 0 , 1 , 0 , 35 , 3 , 80 , 20 , "
                   "40 , 60 , 290 , 0 , 22 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 "}});
}

TEST_F(Screens, ErrorMessages) {
    // The first case needs a data folder without a help file, which the line behind this table
    // arranges.
    const std::vector<ScreenCase> cases = {
        {"no help file", {"h"}, {{24, 1, "File not available -  Press ENTER to continue "}}},
        {"nothing in memory to write",
         hard_water_typed() + Inputs{"9", "3", enter, "out", enter},
         {{21, 1, " There are no analyses in memory"}, {22, 1, "Press ENTER to continue "}}},
        {"delete all",
         kept_in_memory(hard_water()) + Inputs{"11", "6"},
         {{15, 1, "Are you sure you want to delete all analyses from memory? "}}},
    };
    // The sandbox holds no QUORINE.HLP in this test, so with the data looked for here the key `h`
    // finds no file.
    sandbox.set("VANTOREL_DATA", ".");
    expect_screens(from_menu, cases);

    // The folder `missing` does not exist, so the printer's file cannot be opened, and printing
    // fails as if no printer were there.
    sandbox.set("VANTOREL_PRINTER", "missing/PRINTER.TXT");
    // "Printer not selected" has 20 characters and covers columns 20 to 39 of the bottom of the
    // menu's box. From column 40 on the rest of it is still seen: 21 cells and the corner in
    // column 61.
    const std::vector<ScreenCase> printer = {
        {"printer not ready",
         {"6"},
         // The message is written over the foot of the menu's box.
         {{20, 20, "Printer not selected", yellow},
          {20, 40, joined({times("═", 21), "╝"}), yellow},
          {21, 20, "Press ENTER when ready", yellow}}},
    };
    expect_screens(from_menu, printer);

    // Drive A now points to a folder that is not there yet. It must stay missing for the first two
    // cases, so the case that creates it comes last.
    sandbox.set("VANTOREL_DRIVE_A", "floppy");
    // Lies outside the folder of the drive. It shows that the list in the last case is read from
    // the drive, where the file is DEEP.H2O.
    sandbox.write("WELLS.H2O", "");
    // Answer 1 asks for the disk and waits for ENTER. The `Meanwhile` step runs between these two
    // keys, so the folder and its file appear while the program waits, as a disk put in would. The
    // ENTER then makes it try again, and the listing succeeds.
    const std::vector<ScreenCase> drive = {
        {"drive not ready",
         {"10", "7", "2", enter},
         {{19, 20, "1. Put disk in drive", yellow},
          {20, 20, "2. Change drive", yellow},
          {22, 20, "Choice --> ", yellow}}},
        {"disk to be put in",
         {"10", "7", "2", enter, "1"},
         {{23, 10, "Put disk in drive A:"}, {23, 40, " - Press ENTER when ready"}}},
        // The files are listed again from row 15, where the question for the disk leaves the
        // cursor.
        {"disk put in",
         {"10", "7", "2", enter, "1", Meanwhile{[&] {
              std::filesystem::create_directory("floppy");
              sandbox.write("floppy/DEEP.H2O", "");
          }},
          enter},
         {{15, 1, "DEEP.H2O"}, {23, 19, keep_settings}}},
    };
    // The printer set above has no part in these cases, as none of them prints.
    expect_screens(from_menu, drive);
}

TEST_F(Screens, SodiumByDifference) {
    using enum Constituent;
    // 2 meq/L of cations and 3 of anions leave 1 meq/L of sodium, 22.991 mg/L.
    const Inputs edited =
        typed(sample({{Ca, 40.08}, {Cl, 106.359}})) + Inputs{"5", "3", "9", enter, "10"};
    // The value is marked as calculated: the edit screen puts an asterisk behind it and explains
    // it in row 13, and the view writes the words out. The edit screen rounds 22.991 to 23. In the
    // view the sodium is 1 of 3 meq/L of cations, 33.3 %. The edited keys go on with ENTER and 10,
    // back to the edit menu, and the view is reached by 4, the main menu, and 2.
    const std::vector<ScreenCase> cases = {
        {"sodium by difference",
         typed(sample({{Ca, 40.08}, {Cl, 106.359}})) + Inputs{"5", "3", "9"},
         {{21, 10, "Na+   =  22.991  mg/L"}}},
        {"edit screen after it",
         edited,
         {{2, 30, " 11  Na+        23 mg/L *"},
          {2, 60, " 21  Sr++        0.0"},
          {13, 64, "* by difference"}}},
        {"analysis view after it",
         edited + Inputs{"4", "2", enter},
         // The mark takes the blanks behind the percentage, so that it ends at column 80.
         {{5, 15, "Na+          23.0      1.0000       1.0000   33.3"},
          {5, 64, " Na by difference"}}},
    };
    expect_screens(from_menu, cases);
}

TEST_F(Screens, QuestionsAndRefusals) {
    using enum Constituent;
    using enum Property;
    // An analysis without a name, which the case "no designation" takes from the file and tries to
    // save. It is also the one analysis in the file, so refusing it leads to the end of the file.
    sandbox.write("WELLS.H2O", lines_of({sample({{Na, 1}, {Cl, 1}}, UnitCode::mg_l, "")}));
    // The hard water at the edit menu. Its values decide several answers below: a hardness of 280,
    // a bicarbonate of 290, no carbonate and a sodium that is not zero.
    const Inputs edit = hard_water_typed() + Inputs{"5"};
    // 61.016 mg/L of bicarbonate is 1 mmol/L and 0.60008 mg/L of carbonate is 0.01, a ratio of
    // 100. The pH is two units below 10.38, thus 8.38. The hardness of zero lets the same water
    // serve for "Hardness is not reported".
    const Inputs carbonates = typed(sample({{hardness, 0}, {HCO3, 61.016}, {CO3, 0.60008}}));
    // The refusals follow from the waters: a temporary hardness of 300 exceeds the total of 280,
    // and 20 mg/L of magnesium alone is more than a hardness of 10 allows, so calcium would be
    // negative. With 4 meq/L of calcium against 1 of chloride nothing is left for sodium. A pH of
    // 15 is too high. Where a conversion works, the result is checked: 28.09 mg/L of silicon gives
    // 60.09 of silica, and 212 degrees F are 100 degrees C.
    const std::vector<ScreenCase> cases = {
        {"unit of a saved analysis",
         typed(sample({{Ca, 2}}, UnitCode::meq_l)) + save_to("out"),
         {{15, 10, "Units for analysis being saved"},
          {16, 10, "1. mg/L"},
          {17, 10, "2. Input units which are  meq/L"},
          {19, 10, "Enter choice --> "}}},
        {"memory written to a file",
         kept_in_memory(hard_water()) + Inputs{"9", "3", enter, "out", enter},
         {{21, 1, "Press [Y] if you wish to zero memory --> "}}},
        {"saving back to memory once written",
         kept_in_memory(hard_water()) + Inputs{"9", "3", enter, "out", enter, "n"}, status_line},
        {"no designation",
         input_file("wells") + Inputs{"1", "y", "9", "1"},
         {{19, 1, "This sample has no identification"},
          {20, 1, "If you wish to save it anyhow press [Y]  "}}},
        {"end of the file",
         input_file("wells") + Inputs{"1", "n"},
         {{6, 1, "End of file - Press ENTER to continue ? ", yellow}}},
        {"recall from memory",
         kept_in_memory(hard_water()) + Inputs{"1", "3"},
         {{1, 1, "Well"}, {2, 1, "Y(es), N(o) or Q(uit) --> "}}},
        {"plot one by one",
         kept_in_memory(hard_water()) + Inputs{"7", "3", enter, "n"},
         {{8, 1, "Well"}, {9, 1, "Y(es), N(o) OR E(nd) --> "}}},
        {"units are not edited",
         edit + Inputs{"2", "9"},
         {{16, 1, "You cannot edit units "}, {17, 1, "Press ENTER to continue "}}},
        {"old value",
         edit + Inputs{"2", "2", "15"},
         {{16, 1, "Old pH    is  7.4 "}, {17, 1, "New value = 15"}, {18, 1, "pH too high"}}},
        {"negative value",
         edit + Inputs{"2", "1", "-1"},
         {{17, 1, "New value = -1"}, {18, 1, "cannot be negative"}}},
        {"bicarbonate from temporary hardness",
         edit + Inputs{"3", "2", "300"},
         {{21, 10, "Calculate HCO3- from temporary hardness"},
          {22, 10, "Temporary hardness in mg/L CaCO3 --> 300"},
          {23, 10, "Temp hardness >= total hardness"}}},
        {"carbonate to bicarbonate",
         edit + Inputs{"3", "3"},
         {{21, 10, "Convert CO3-- to HCO3-"}, {22, 10, "Total HCO3- =  290  mg/L"}}},
        {"pH from the carbonates",
         carbonates + Inputs{"5", "3", "4"},
         {{21, 10, "Estimate pH from HCO3-/CO3-- ratio"},
          {22, 10, "Estimated pH =  8.38 "},
          {23, 10, "Do you wish to use this value? Y or N "}}},
        {"pH from the carbonates refused",
         carbonates + Inputs{"5", "3", "4", "N"},
         {{24, 10, "Press ENTER to continue "}}},
        {"no carbonate",
         edit + Inputs{"3", "4"},
         {{21, 10, "Estimate pH from HCO3-/CO3-- ratio"}, {22, 10, "HCO3 OR CO3 = 0"}}},
        {"calcium from hardness",
         edit + Inputs{"3", "5"},
         // (280 / 100.088 - 20 / 24.312) x 40.08, in single precision.
         {{21, 10, "Calculate Ca from Mg and hardness"}, {22, 10, "Ca =  79.15397  mg/L"}}},
        {"magnesium from hardness",
         edit + Inputs{"3", "6"},
         {{21, 10, "Calculate Mg from Ca and hardness"}, {22, 10, "Mg =  19.48681  mg/L"}}},
        {"too little hardness",
         typed(sample({{hardness, 10}, {Mg, 20}, {Cl, 10}})) + Inputs{"5", "3", "5"},
         {{22, 10, "Negative value"}}},
        {"no hardness", carbonates + Inputs{"5", "3", "5"}, {{22, 10, "Hardness is not reported"}}},
        {"silica from silicon",
         edit + Inputs{"3", "7", "28.09"},
         {{21, 10, "Calculate SiO2 from Si in mg/L"},
          {22, 10, "Si in mg/L --> 28.09"},
          {23, 10, "SiO2 =  60.09  mg/L"}}},
        {"degrees Celsius",
         edit + Inputs{"3", "8", "212"},
         {{23, 10, "Temperature = "}, {23, 29, " 100  degrees C"}}},
        {"sodium given", edit + Inputs{"3", "9"}, {{21, 10, "Sodium not zero"}}},
        {"cations enough",
         typed(sample({{Ca, 80.16}, {Cl, 35.453}})) + Inputs{"5", "3", "9"},
         {{21, 10, "Sum of cations greater than or equal to sum of anions"}}},
    };
    // In the case where memory is written out and then kept, the whole status line is expected, so
    // the output must have gone back from the file to memory.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, MixtureAndRedoxRefusals) {
    using enum Constituent;
    using enum Property;
    // A and B hold the same sodium and C twice as much. Three analyses are one more than a
    // comparison needs, so the program has to ask which two, and a mixture of them meets two equal
    // totals.
    const Inputs twins = kept_in_memory(sample({{Na, 10}}, UnitCode::mg_l, "A")) +
                         kept_in_memory(sample({{Na, 10}}, UnitCode::mg_l, "B")) +
                         kept_in_memory(sample({{Na, 20}}, UnitCode::mg_l, "C"));
    // With exactly two analyses in memory the comparison starts at once; with three it asks, and 1
    // and 3 mark A and C in rows 6 and 8. Naming slot 1 twice is refused at the second question. Z
    // holds silica alone, which is not among the ions of the mixture page, so it counts as an
    // analysis of zero. The redox cases leave out first the pH and then the sulfate: without a pH
    // the table says so in column 60 for oxygen and for sulfide, and with a pH the sulfide still
    // lacks its sulfate.
    const std::vector<ScreenCase> cases = {
        {"a slot to delete",
         kept_in_memory(hard_water()) + Inputs{"11", "5", "1"},
         {{6, 1, " 1 . Well", black, white},
          {6, 15, "    35     3    80    20    40    60   290     0"},
          {11, 10, "Press D to delete or ENTER to keep "}}},
        {"two analyses to compare",
         kept_in_memory(hard_water()) + kept_in_memory(sample({{Na, 10}}, UnitCode::mg_l, "B")) +
             Inputs{"11", "2"},
         {{24, 10, "Press ENTER  to continue "}}},
        {"two of three chosen",
         twins + Inputs{"11", "2", "1", "3"},
         {{6, 1, " 1 . A", black, white},
          {6, 15, "    10     0     0     0     0     0     0     0"},
          {8, 1, " 3 . C", black, white},
          {8, 15, "    20     0     0     0     0     0     0     0"},
          {24, 10, "Press ENTER  to continue "}}},
        {"a slot chosen twice",
         twins + Inputs{"11", "2", "1", "1"},
         {{11, 10, "Choose  2  analyses"},
          {12, 1, "Analysis  1  --> 1"},
          {13, 1, "Analysis  2  --> 1"},
          {13, 24, "Analysis already chosen"}}},
        {"an empty analysis",
         kept_in_memory(sample({{SiO2, 10}}, UnitCode::mg_l, "Z")) + twins +
             Inputs{"11", "3", enter},
         {{1, 1, "One analysis is zero"}, {2, 1, "Press ENTER to continue "}}},
        {"identical totals",
         twins + Inputs{"11", "3"},
         {{1, 1, "Two analyses are identical"}, {2, 1, "Press ENTER to continue "}}},
        {"no pH for the concentrations",
         typed(sample({{Na, 1}})) + Inputs{"8", "2", "1", "4"},
         {{1, 30, "pe =  4 "}, {4, 28, "PH NOT ENTERED"}}},
        {"no sulfate for the concentrations",
         typed(sample({{ph, 7}, {Na, 1}})) + Inputs{"8", "2", "1", "4"},
         {{18, 10, "H2S / SO4= system"}, {18, 40, "NO SO4 ENTERED"}}},
        {"no pH in the table",
         typed(sample({{Na, 1}})) + Inputs{"8", "1"},
         {{4, 60, " NO pH"}, {18, 60, " NO pH"}}},
        {"no sulfate in the table",
         typed(sample({{ph, 7}, {Na, 1}})) + Inputs{"8", "1"},
         {{18, 60, " NOSO4"}, {19, 60, " NOSO4"}}},
    };
    expect_screens(from_menu, cases);

    // The hard copy of the redox page for a water without a pH, as the screen cases above have it.
    run_quorine(typed(sample({{Na, 1}})) + Inputs{"8", "3", enter});
    const std::vector<std::string> lines = test::lines_of(sandbox.printed());
    // Guards the step back from the end in the next check, which would be undefined for an empty
    // page.
    ASSERT_FALSE(lines.empty());
    // The last line alone is passed on, so row 1 means the end of the page, whatever its length.
    EXPECT_EQ(differences(std::vector<std::string>(lines.end() - 1, lines.end()),
                          std::vector<Shown>{{1, 30, "NO pH ENTERED"}}),
              "")
        << sandbox.printed();
}

// Drives the error handler directly instead of provoking a failure in the program, so codes can be
// tested that a sandbox cannot bring about, such as a printer out of paper. The first table checks
// what the handler says, the second what it leaves on the screen after the answer.
TEST(ErrorScreens, SayWhatFailedAndWhatToDo) {
    // The handler on its own, as a failure of the printer or of a disk leaves it.
    const auto after = [](ErrorCode code, evaluation::FileKind file_kind,
                          std::optional<HostCause> cause) {
        // No keys are given, so the dialogue stops at the handler's question and the transcript
        // holds the message.
        return run_dialogue(
            [&](Console& console) {
                // The handler works on a desk, and the desk is built from the console, its screen
                // and a store. The store is therefore made first and lives to the end of the call.
                evaluation::GlobalStore store;
                evaluation::Desk desk{console, console.screen(), store};
                // The handler for a file kind is made first and then called with the error. 77 is
                // the line number that the general message repeats. The cause is passed on just
                // where the row has one, since the messages with the host's own words depend on
                // it.
                evaluation::error_handler(
                    desk, file_kind)(cause ? DeviceError{code, "WELLS.H2O", *cause, 77}
                                           : DeviceError{code, "WELLS.H2O", 77});
            },
            {});
    };
    using enum ErrorCode;
    // The file kind decides as much as the code does. The same `disk_media_error` offers another
    // drive when an input file was being read, and says "Bad disk" for the help file. A code
    // without a text of its own gets the number and the line, and ENTER then leaves for the
    // system.
    const struct {
        ErrorCode code;
        evaluation::FileKind file_kind;
        std::vector<Shown> shows;
        // Last in the struct and with a default, so that rows without a cause can leave it out.
        std::optional<HostCause> cause = {};
    } cases[] = {
        {out_of_paper,
         evaluation::FileKind::none,
         {{20, 20, "Printer not on", yellow}, {21, 20, "Press ENTER when ready", yellow}}},
        {disk_full, evaluation::FileKind::output, {{20, 20, "Disk full"}}},
        {permission_denied, evaluation::FileKind::output, {{20, 20, "Disk write protected"}}},
        {disk_not_ready, evaluation::FileKind::help, {{20, 20, "Disk not ready"}}},
        {disk_media_error, evaluation::FileKind::help, {{20, 20, "Bad disk"}}},
        {bad_file_name,
         evaluation::FileKind::none,
         {{21, 20, "ERROR NUMBER =  64  AT LINE NUMBER  77 ", yellow},
          {23, 20, "Press ENTER to return to system", yellow}}},
        {disk_media_error,
         evaluation::FileKind::input,
         {{20, 20, "2. Change drive"},
          {21, 20, "WELLS.H2O: too many open files", yellow},
          {22, 20, "Choice --> "}},
         HostCause::too_many_open_files},
        {disk_media_error,
         evaluation::FileKind::help,
         {{20, 20, "Bad disk"},
          {21, 20, "Press ENTER when ready"},
          {22, 20, "WELLS.H2O: too many open files", yellow}},
         HostCause::too_many_open_files},
        {file_not_found,
         evaluation::FileKind::output,
         {{20, 20, "WELLS.H2O is a folder, not a file", yellow},
          {22, 20, "Press ENTER to continue ", yellow}},
         HostCause::folder},
        {file_not_found, evaluation::FileKind::output, {{20, 1, ""}, {22, 1, ""}}},
    };
    // The codes have no names in a failure report, so the number is printed along with the text of
    // the run.
    for (const auto& row : cases) {
        const Transcript run = after(row.code, row.file_kind, row.cause);
        EXPECT_EQ(differences(run.screen(), row.shows), "") << static_cast<int>(row.code) << '\n'
                                                            << run.text();
    }
    // Once the disk has room again, 40 columns of the message go from column 20, and the answer
    // as far as it was typed: 22 + 38 columns reach column 79. What was there before stays.
    const std::string row_of_dots(80, '.');
    // 19 + 40 + 21 = 80 columns: columns 20 to 59 are blank and the dots on both sides show that
    // nothing else was touched.
    const std::string message_gone =
        std::string(19, '.') + std::string(40, ' ') + std::string(21, '.');
    // 19 + 60 + 1 = 80 columns. "Press ENTER when ready" takes 22 and the answer 38, so columns 20
    // to 79 are blank and one dot is left at the end.
    const std::string answer_gone = std::string(19, '.') + std::string(60, ' ') + '.';
    // An empty answer and a long one. With the empty one the 22 columns of the question are fewer
    // than 40, so row 21 loses the same 40 as row 20.
    const struct {
        std::string answer;
        std::vector<Shown> shows;
    } answers[] = {
        {"", {{20, 1, message_gone}, {21, 1, message_gone}}},
        {std::string(38, 'x'), {{20, 1, message_gone}, {21, 1, answer_gone}}},
    };
    for (const auto& [answer, shows] : answers) {
        const Transcript run = run_dialogue(
            [&](Console& console) {
                // The two rows are filled before the handler writes, since on an empty screen one
                // could not tell a cleared column from one that was left alone.
                console.screen().at(20, 1) << row_of_dots;
                console.screen().at(21, 1) << row_of_dots;
                evaluation::GlobalStore store;
                evaluation::Desk desk{console, console.screen(), store};
                // A full disk with an output file is the case in which the handler asks for ENTER
                // and then clears its message.
                evaluation::error_handler(
                    desk, evaluation::FileKind::output)(DeviceError{disk_full, "WELLS.H2O", 77});
            },
            {answer});
        // The answer is printed on failure, as the two rows of the table differ in nothing else
        // that would name them.
        EXPECT_EQ(differences(run.screen(), shows), "") << answer;
    }
}

TEST_F(Screens, KeyboardEntryInEachUnit) {
    // The three units that `KeyboardEntry` leaves out; option 1, mg/L, is covered there.
    const struct {
        const char* unit;
        const char* title;
        const char* unit_word;
    } units[] = {
        {"2", "Concentrations in ppm", "Units are  ppm"},
        {"3", "Concentrations in meq/L", "Units are  meq/L"},
        {"4", "Concentrations in mmole/L", "Units are  mmole/L"},
    };
    // Filled in a loop and then run in one go, together with one more case at the end.
    std::vector<ScreenCase> cases;
    for (const auto& each : units) {
        // The third key is the unit, which sets the title in row 1 and the words on the screens
        // that follow.
        const Inputs designation = {"1", "1", each.unit, "Well"};
        cases.push_back({each.title, designation, {{1, 30, each.title, light_cyan}}});
        // Nine ENTERs pass the properties, numbers 1 to 8 and 10, and stop at the first
        // constituent.
        cases.push_back(
            {each.unit_word,
             designation + Inputs(9, enter),
             {{1, 1, each.unit_word, light_cyan}, {1, 50, "negative value will skip to end"}}});
        // A negative value for the first constituent skips the others and opens the review, where
        // the unit stands in column 61 instead of column 1.
        cases.push_back({each.unit_word,
                         designation + Inputs(9, enter) + Inputs{"-1"},
                         {{1, 61, each.unit_word, light_cyan}}});
    }
    // Typed in mg/L, as the last case is about the review and not about the unit.
    Inputs review = typed(hard_water());
    // Drops the ENTER that would leave the review, so that the next key is still an answer to its
    // question.
    review.pop_back();
    cases.push_back(
        {"a changed value",
         review + Inputs{"3"},
         {{15, 1, "Enter number of parameter to be changed or press ENTER to continue 3"},
          {16, 1, "New value = ", yellow}}});
    // The 3 of the last case is expected behind the question and "New value" below it, so the
    // program has taken it as the number of the TDS and not as a menu choice.
    expect_screens(from_menu, cases);
}

TEST_F(Screens, DegreesCelsiusFromFahrenheit) {
    // Item 5 of the main menu and option 3 of the edit menu; the key that follows chooses the
    // conversion.
    const Inputs conversions = typed(hard_water()) + Inputs{"5", "3"};
    // (212 - 32) x 5 / 9 = 100. The number is set in a field, so the blanks in front of it are
    // part of the text expected; the shorter check in `QuestionsAndRefusals` leaves them out.
    const std::vector<ScreenCase> cases = {
        {"boiling water",
         conversions + Inputs{"8", "212"},
         {{21, 10, "Convert degrees F to degees C"},
          {22, 10, "Degrees F --> 212"},
          {23, 10, "Temperature =       100  degrees C"},
          {24, 10, "Press ENTER to continue "}}},
    };
    expect_screens(from_menu, cases);
}

// The question for the potential, and the units behind the values that are given as pictures.
TEST_F(Screens, ConcentrationsFromAGivenPe) {
    using enum Constituent;
    using enum Property;
    // Option 2 of the redox menu. The next key chooses between pe and Eh, and the one after it
    // gives the value.
    const Inputs redox = typed(sample({{ph, 7}, {SO4, 96.06}, {Fe, 1}})) + Inputs{"8", "2"};
    // The units stand further right behind values with an exponent: column 57 for a pressure such
    // as 7.73E-28 and column 53 behind one such as 0.00. The nitrogen case needs nitrate, which
    // the first water lacks: 0.001 mol/L squared, times 10 to the power 30, makes 1.00E+24
    // atmosphere.
    const std::vector<ScreenCase> cases = {
        {"pe asked", redox + Inputs{"1"}, {{11, 20, "Enter Pe     --> "}}},
        {"eh asked", redox + Inputs{"2"}, {{11, 20, "Enter Eh     --> "}}},
        {"units",
         redox + Inputs{"1", "4"},
         {{5, 57, "  atmos"},
          {6, 53, "  mg/L"},
          {8, 53, " mole %"},
          {9, 57, " mg/L"},
          {16, 40, "NH4  = 100.00"},
          {16, 53, " mole %"},
          {18, 57, " atmos"},
          {19, 53, " mg/L"},
          {21, 53, " %"}}},
        {"nitrogen",
         typed(sample({{ph, 7}, {NO3, 62.004}})) + Inputs{"8", "2", "1", "4"},
         {{14, 10, "NO3- / N2 system"},
          {14, 40, "NO3  =  62.00 mg/L"},
          {15, 40, "PN2  =   1.00E+24 atmos"}}},
    };
    expect_screens(from_menu, cases);
}

// R at the question after the name returns to the question for a name.
TEST_F(Screens, ANameTakenBack) {
    // The file must exist, so that the name is accepted and the question after it is reached.
    sandbox.write("WELLS.H2O", lines_of({hard_water()}));
    // The frame and the title are asked for as well, so the dialog must have been drawn again and
    // not just its question.
    const std::vector<ScreenCase> cases = {
        {"input data file asked again",
         {"10", "7", "2", "1", "wells", "r"},
         frame(4) + std::vector<Shown>{{4, 30, "Input Data File"}, {6, 23, "File name --> "}}},
    };
    expect_screens(from_menu, cases);
}

// An analysis kept in memory is offered again and again until it is taken or the user quits.
TEST_F(Screens, RecallFromMemory) {
    // One analysis in memory, then item 1 with memory as the source. The offer is on the screen
    // when these keys are used up.
    const Inputs recall = kept_in_memory(hard_water()) + Inputs{"1", "3"};
    // With a single analysis in memory, N brings the same name again, two rows further down. Q
    // leaves for the main menu, which is known by its title line.
    const std::vector<ScreenCase> cases = {
        {"offer",
         recall + Inputs{"n"},
         {{1, 1, "Well"},
          {2, 1, "Y(es), N(o) or Q(uit) --> n"},
          {3, 1, "Well"},
          {4, 1, "Y(es), N(o) or Q(uit) --> "}}},
        {"quit",
         recall + Inputs{"q"},
         {{4, 22, "║            MENU                      ║", yellow}}},
    };
    expect_screens(from_menu, cases);
}

// The monochrome scheme writes white on black where the colour scheme has its blue, and so does the
// display without graphics.
TEST_F(Screens, TheMonochromeScheme) {
    // The keys are those of the analysis view in colour, so the texts are the same and the colours
    // are what differs.
    const Inputs view = typed(hard_water()) + Inputs{"2"};
    // White on black takes the place of yellow on blue for texts and of red on cyan for headings.
    // A value out of range is bright white here instead of light cyan. The hard water's balance of
    // 0.74 % is in range, so a water of its own is needed to see the other colour: (2 - 1) / (2 +
    // 1) = 33.33 %.
    const std::vector<ScreenCase> cases = {
        {"input data and calculations",
         view,
         {{1, 26, "Input data and calculations", white, black},
          {14, 5, "BALANCE         =        0.74 %", white, black},
          {14, 40, "LANGELIER INDEX =        0.12"},
          {24, 1, "Press ENTER to continue ", white, black}}},
        {"constituent table",
         view + Inputs{enter},
         {{3, 15, "Input units", white, black},
          {3, 30, "*"},
          {4, 28, "mg/L", white, black},
          {4, 37, "mmole/L"},
          {4, 50, "meq/L"},
          {4, 58, "% meq/L"}}},
        {"checks",
         typed(hard_water()) + Inputs{"3"},
         {{4, 15, " Anion-cation balance: 100*(C-A)/(C+A)   =  ", white, black},
          {4, 59, "   0.74"},
          {4, 66, " % "}}},
        // 2 meq/L of Na and 1 of Cl are out of balance by a third.
        {"a balance out of range",
         typed(sample({{Constituent::Na, 45.98f}, {Constituent::Cl, 35.453f}})) + Inputs{"3"},
         {{4, 59, "  33.33", bright_white, black}, {4, 66, " % "}}},
    };
    // Run with /M and not through the colour menu, so that the scheme holds from the first screen
    // on.
    expect_screens(monochrome, cases);

    // Without graphics the highlight is the text colour itself.
    const std::vector<ScreenCase> plain = {
        {"keyboard entry",
         {"1", "1", "1"},
         {{1, 30, "Concentrations in mg/L", white, black},
          {3, 1, "Enter sample designation", white, black},
          {3, 30, "-->"}}},
        {"memory question",
         {"1", "3"},
         {{25, 10, "The are no analyses in memory, press ENTER to continue ", white, black}}},
    };
    expect_screens(without_graphics, plain);
}

}  // namespace
}  // namespace vantorel::test
