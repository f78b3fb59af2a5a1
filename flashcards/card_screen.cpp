/*
 * Draws a flashcard at fixed screen positions: first the frame with its menus, then the structure
 * and the name inside the two boxes. Both sides take their positions from the same box constants
 * as the frame, so moving a box moves its contents too. The drawing functions set colours on the
 * shared screen and leave the last one in force.
 */
#include "flashcards/card_screen.h"

#include <string>
#include <string_view>

#include "console/text.h"
#include "flashcards/credits.h"

namespace vantorel::flashcards {
namespace {

// Screen rows and columns of the border itself; the contents lie strictly inside.
struct Box {
    int top, left, bottom, right;
};

constexpr Box structure_box{.top = 2, .left = 2, .bottom = 19, .right = 44};
constexpr Box name_box{.top = 20, .left = 40, .bottom = 24, .right = 78};

struct Label {
    int row, column;
    std::string_view text;
};

/// In the order of the keys.
constexpr Label function_key_menu[] = {
    {4, 48, "[F1] HCX"},      {4, 65, "[F2] OX"},       {6, 48, "[F3] N"},
    {6, 65, "[F4] ALL"},      {8, 48, "[F5] Level 1"},  {8, 65, "[F6] Level 2"},
    {10, 48, "[F7] Level 3"}, {12, 48, "[F8] Formula"}, {12, 65, "[F9] Name"},
};

// The edge leaves out the two corners: from column 2 to 44 it is 41 characters long. The side
// lines likewise skip the top and bottom rows.
void draw_box(Screen& screen, Box box) {
    const std::string edge = repeated("─"_cp437, box.right - box.left - 1);
    screen.at(box.top, box.left) << "┌"_cp437 << edge << "┐"_cp437;
    for (int row = box.top + 1; row < box.bottom; ++row) {
        screen.at(row, box.left) << "│"_cp437;
        screen.at(row, box.right) << "│"_cp437;
    }
    screen.at(box.bottom, box.left) << "└"_cp437 << edge << "┘"_cp437;
}

void draw_function_key_menu(Screen& screen, const StudyChoices& choices) {
    int function_key = 0;
    for (const auto& [row, column, text] : function_key_menu) {
        // The counter goes up once per label, so the first label is tested as key 1. Chosen keys
        // are white, the others red.
        screen.color(choices.is_chosen(++function_key) ? Color::white : Color::red);
        screen.at(row, column) << text;
    }
}

void draw_letter_menu(Screen& screen) {
    screen.color(Color::cyan).at(13, 48) << "    ELEMENT HELP SCREENS";
    screen.color(Color::red);
    screen.at(14, 48) << "O - oxygen   P - phosphorus";
    screen.at(15, 48) << "N - nitrogen S - sulfur";
    screen.at(16, 48) << "H - hydrocarbons       ";
    screen.at(17, 48) << "L - list     X - next  ";
    screen.at(18, 61) << "# for number";
    screen.color(Color::yellow).at(18, 48) << "ESC to exit";
}

}  // namespace

void draw_compound_number(Screen& screen, int compound) {
    screen.at(1, 70) << picture(" ###", compound);
}

void draw_card_frame(Screen& screen, int current_compound, const StudyChoices& choices) {
    draw_compound_number(screen.color(Color::black, Color::white), current_compound);
    // Ends the black on white of the compound number before the boxes are drawn.
    screen.color(Color::red, Color::black);
    draw_box(screen, structure_box);
    draw_box(screen, name_box);
    draw_function_key_menu(screen, choices);
    draw_letter_menu(screen);
    screen.color(Color::green).at(21, 1) << program_title;
    screen.at(22, 1).spaces(7) << version_text;
}

void draw_structure_grid(Screen& screen, const StructureGrid& structure_grid) {
    for (int row = 1; row <= grid_rows; ++row) {
        for (int column = 1; column <= grid_columns; ++column) {
            const StructureSymbol symbol = structure_grid.at(row).at(column);
            // Grid rows and columns count from 1, so the first cell falls on row 3, column 4, just
            // inside the border. Cells are two columns apart, which leaves room for a two-letter
            // symbol.
            screen.at(structure_box.top + row, structure_box.left + 2 * column);
            screen.color(symbol_color(symbol)) << symbol_text(symbol, "Cl");
        }
    }
    screen.color(Color::yellow);
}

void draw_text_lines(Screen& screen, const CompoundCard& card) {
    screen.color(Color::yellow);
    int row = name_box.top;
    // The row is raised before use: the first line goes on row 21, column 41, and three lines end
    // on row 23, above the bottom edge on row 24.
    for (const std::string& text : card.text_lines) screen.at(++row, name_box.left + 1) << text;
}

}  // namespace vantorel::flashcards
