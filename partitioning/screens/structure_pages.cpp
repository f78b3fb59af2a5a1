/*
 * Draws the text pages of the structure editor and shows its grid in two ways: as coloured symbols
 * inside a lettered frame, and as plain matrices of numbers. at_cell turns a grid place into a
 * screen position for the frame, the symbols and the marking star, so these stay aligned. The
 * frame clears the screen and must be drawn before the symbols. Drawing the symbols also restores
 * the yellow in which the editor's prompts appear.
 */
#include "partitioning/screens/structure_pages.h"

#include <string>

#include "console/text.h"
#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

constexpr int legend_column = 67;

std::string_view text_of(StructureSymbol symbol) {
    return symbol_text(symbol, "X");
}

// Cells are two screen columns apart: place {1, 1} lands on row 3, column 4, and {1, 30} on row 3,
// column 62. Rows -1 and 0 are valid here too and give screen rows 1 and 2, which
// draw_structure_frame uses for the column numbers.
Screen& at_cell(Screen& screen, GridPlace place) {
    return screen.at(place.row + 2, 2 * place.column + 2);
}

void draw_legend(Screen& screen) {
    screen.color(Color::yellow);
    int row = 2;
    for (int code = 0; code <= highest_symbol_code; ++code) {
        screen.at(row++, legend_column)
            << padded(std::to_string(code), 3) << text_of(static_cast<StructureSymbol>(code));
    }
    // These codes continue the symbols' numbering and must agree with the entry codes of the
    // editor.
    for (const auto* piece : {"14 BENZENE-C6", "15 CHAIN-C1", "16 ALKYL", "17 NO CHANGE"}) {
        screen.at(row++, legend_column) << piece;
    }
    // `row` already points past the last piece, so incrementing it first leaves one blank row
    // between the codes and the keys. The colour stays red after the last key, until
    // draw_structure_grid sets its own.
    const auto write_key = [&](std::string_view key, std::string_view effect) {
        screen.color(Color::blue).at(++row, legend_column) << key;
        screen.color(Color::red) << effect;
    };
    write_key("ESC ", "FOR CALC");
    write_key("*", " TO RESTART");
    write_key("#", " HELP");
}

template <typename Value>
void show_matrix(Console& console, const GridLayer<Value>& layer) {
    Screen& screen = cleared(console.screen());
    for_each_place([&](GridPlace place) {
        const auto value = static_cast<float>(layer[place]);
        // Zeros are left blank, so the shape of the molecule shows among the numbers. The symbols
        // of the grid appear as their codes.
        screen << padded(value == 0 ? "" : free_form(value), 2);
        // The line break after the last column relies on for_each_place going through the grid row
        // by row.
        if (place.column == grid_columns) screen << '\n';
    });
    console.pause("CONTINUE? ");
}

}  // namespace

void show_structure_introduction(Console& console) {
    Screen& screen = cleared(console.screen().color(Color::light_cyan, Color::black));
    screen.at(3, 20) << "STRUCTURE PLOT AND CONNECTIVITY CALCULATION";
    screen.color(Color::brown).at(5, 25) << "First order connectivity index - X";
    screen.at(7, 22) << "X = 1 / SQRT [sum (delta i * delta j)]";
    screen.at(9, 15) << "delta values of atoms = number of non adjacent H atoms";
    screen.at(11, 20) << "summation over all bonds between non H atoms";
    screen.color(Color::yellow, Color::blue).at(15, 30) << "USE WITH CAUTION";
    write_lines(screen.color(Color::white, Color::black).at(19, 1), 10,
                {"Sabljic, A. (1987). On the prediction of soil sorption coefficients",
                 "of organic pollutants from molecular structure: application of",
                 "molecular topology model. Environ. Sci. Technol. 21, 358-366."});
    screen.at(24, 1);
    console.pause("Press ENTER to continue");
}

void show_plotting_instructions(Console& console) {
    Screen& screen = cleared(use_standard_colors(console.screen()));
    screen.tab(30) << "PLOTTING SYSTEM\n\n";
    write_lines(screen, 10,
                {
                    "1. All atoms are separated by bonds except H atoms.",
                    "   H atoms are plotted adjacent to other atoms.\n",
                    "2. Horizontal carbon chains are numbered from",
                    "   the first carbon atom. That is, the row and",
                    "   column selected will be the first C atom.\n",
                    "3. Benzene rings are positioned at the C-6 position.\n",
                    "4. Vertical alkyl chains are positioned by the",
                    "   joining single bond.\n",
                    "5. The row and column selected is indicated by a",
                    "   flashing *. If this is not the position you want",
                    "   choosing atom and bond code 17 will allow you to",
                    "   make another selection.",
                });
    screen.at(22, 13);
    console.pause("Press ENTER to continue");
    // Leaves a black border and yellow on black, which the editor's frame takes over when it
    // clears the screen after this page.
    screen.set_border(Color::black);
    screen.color(Color::yellow, Color::black).clear();
}

void draw_structure_frame(Screen& screen) {
    screen.clear();
    for (int column = 1; column <= grid_columns; ++column) {
        // Column numbers are written downwards over two rows: column 27 has a 2 above a 7, and
        // column 5 a 0 above a 5. Below the grid there is just the last digit.
        at_cell(screen, {-1, column}) << std::to_string(column / 10);
        at_cell(screen, {0, column}) << std::to_string(column % 10);
        at_cell(screen, {grid_rows + 1, column}) << std::to_string(column % 10);
    }
    for (int row = 1; row <= grid_rows; ++row) {
        const auto letter = static_cast<char>('A' + row - 1);
        screen.at(row + 2, 1) << letter;
        // The letter is repeated in the column after the last cell, so a row can be read from
        // either side.
        at_cell(screen, {row, grid_columns + 1}) << letter;
    }
    draw_legend(screen);
}

// Writes every cell, empty ones included, so what was removed from the grid disappears and a star
// left by mark_cell is overwritten.
void draw_structure_grid(Screen& screen, const StructureGrid& grid) {
    for_each_place([&](GridPlace place) {
        at_cell(screen, place).color(symbol_color(grid[place])) << text_of(grid[place]);
    });
    screen.color(Color::yellow);
}

void mark_cell(Screen& screen, GridPlace place) {
    at_cell(screen, place).color(Color::bright_white).blink(true) << '*';
    // Blinking is switched off again, or the prompts that follow would blink too.
    screen.blink(false).color(Color::yellow);
}

// Three pages follow one another, each waiting for the user: the symbol codes, the delta values
// and the terms of the bonds. They replace the drawing, so the caller has to draw its frame again.
void show_structure_matrices(Console& console, const StructureGrid& grid,
                             const Connectivity& connectivity) {
    show_matrix(console, grid);
    show_matrix(console, connectivity.deltas);
    show_matrix(console, connectivity.bond_terms);
}

}  // namespace vantorel::partitioning
