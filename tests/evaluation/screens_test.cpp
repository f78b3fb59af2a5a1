// Every screen of QUORINE held whole: its fixed texts at their rows and columns, in their colours.
#include <string>
#include <vector>

#include "tests/evaluation/quorine.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {
namespace {

using enum Color;
class Screens : public Quorine {
protected:
    static Transcript from_title(const Inputs& keys) { return start(keys); }
    static Transcript from_menu(const Inputs& keys) { return run_quorine(keys); }
};

std::string times(std::string_view piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += piece;
    return text;
}

// The double-lined box of the main menu and of the other menus drawn at column 22.
const std::string box_top = "╔" + times("═", 38) + "╗";
const std::string box_rule = "╟" + times("─", 38) + "╢";
const std::string box_bottom = "╚" + times("═", 38) + "╝";

// The frame of the setting menus and file dialogs, from column 21.
const std::string frame_top = "╔" + times("═", 40) + "╗";
const std::string frame_rule = "╟" + times("─", 40) + "╢";
const std::string frame_bottom = "╚" + times("═", 40) + "╝";

constexpr std::string_view keep_settings = "Press enter if you do not wish to change settings";

/// The frame of a menu of `lines` options, in the frame colour of the colour scheme.
std::vector<Shown> frame(int lines) {
    std::vector<Shown> shows = {{3, 21, frame_top, magenta}, {5, 21, frame_rule, magenta}};
    for (int row = 4; row <= 7 + lines; ++row) {
        if (row == 5 || row == 6 + lines) continue;
        shows.push_back({row, 21, "║", magenta});
        shows.push_back({row, 62, "║", magenta});
    }
    shows.push_back({6 + lines, 21, frame_rule, magenta});
    shows.push_back({8 + lines, 21, frame_bottom, magenta});
    return shows;
}

std::vector<Shown> operator+(std::vector<Shown> first, const std::vector<Shown>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<Shown> status_line = {
    {1, 1, "Input is Keyboard"}, {1, 25, "Output is Memory"}, {1, 50, "Plot from Last Entry"}};

TEST_F(Screens, TitleAndMainMenu) {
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
    const std::vector<ScreenCase> from_the_title = {
        {"title",
         {},
         {{6, 20, "      Version 8.10L  --  9/94", light_cyan},
          {8, 20, "WATER ANALYSIS INTERPRETATION PROGRAM", light_cyan},
          {9, 20, "       AND PIPER DIAGRAM PLOT", light_cyan}}},
    };
    expect_screens(from_title, from_the_title);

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
    expect_screens(from_menu, from_the_menu);
}

TEST_F(Screens, ConfigurationMenus) {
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
          {8, 22, "*  3. - Concentrations in meq/L", light_cyan}}},
        {"the monochrome scheme",
         {"10", "1", "2", "1"},
         {{3, 21, frame_top, white},
          {4, 40, "COLOR MENU", white},
          {7, 22, "*  2. - Monochrome", bright_white},
          {6, 22, "   1. - Color", white}}},
        {"memory reset to zero",
         {"10", "8", "4"},
         {{21, 50, "Memory reset to zero"}, {22, 50, "Press ENTER to continue"}}},
    };
    expect_screens(from_menu, cases);

    const std::vector<ScreenCase> hidden = {
        {"plot menu in hidden mode",
         {"4-62", "10", "5"},
         frame(1) + std::vector<Shown>{{4, 30, "PLOT MENU"},
                                       {6, 22, "*  1. - Piper plot", light_cyan},
                                       {8, 30, "Choose option -->"}}},
    };
    expect_screens(from_title, hidden);
}

}  // namespace
}  // namespace vantorel::test
