// The structure side of a card held whole: every cell inside the structure's box, with its colour,
// on the screen and as the terminal receives it, for cards that use every symbol of the deck.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "flashcards/flash_cards.h"
#include "tests/support/sandbox.h"
#include "tests/support/terminal_colors.h"

namespace vantorel::flashcards {
namespace {

using namespace test;

/// Inside the box: rows 3 to 18 and columns 3 to 43.
constexpr int first_row = 3;
constexpr int last_row = 18;
constexpr int first_column = 3;
constexpr int last_column = 43;

/// Rows counted from the box's first inner row, 0; the characters in UTF-8, and below them the
/// colour of each character that is not a blank as a hexadecimal digit: 2 green for H, 9 light blue
/// for C, 4 red for the other atoms, E yellow for the bonds.
struct StructureRow {
    std::string_view characters;
    std::string_view colours;
};

/// Each row as "characters|colours", the characters padded to the box's width.
std::map<int, std::string> structure_of(const Screen& screen) {
    std::map<int, std::string> rows;
    for (int row = first_row; row <= last_row; ++row) {
        std::string characters;
        std::string colours;
        for (int column = first_column; column <= last_column; ++column) {
            const Cell& cell = screen.cell(row, column);
            append_utf8(characters, to_unicode(cell.shown()));
            colours +=
                cell.shown() == ' ' ? '.' : "0123456789ABCDEF"[static_cast<int>(cell.foreground)];
        }
        if (colours.find_first_not_of('.') != std::string::npos)
            rows[row - first_row] = characters + "|" + colours;
    }
    return rows;
}

std::map<int, std::string> expected_structure(
    std::initializer_list<std::pair<int, StructureRow>> rows) {
    std::map<int, std::string> structure;
    const auto padded = [](std::string_view text, const std::string& filler) {
        std::string whole{text};
        for (auto width = from_utf8(text).size(); width < last_column - first_column + 1; ++width)
            whole += filler;
        return whole;
    };
    for (const auto& [row, texts] : rows)
        structure[row] = padded(texts.characters, " ") + "|" + padded(texts.colours, ".");
    return structure;
}

struct CardCase {
    std::string_view name;
    std::string_view
        cells;  ///< of the deck, as COMP.ORG gives them: a count, then row,column,symbol
    std::map<int, std::string> shows;
};

const CardCase cards[] = {
    {"every atom and bond, and the grid's far corner",
     "16 1,1,1 1,2,8 1,3,2 1,4,12 1,5,3 2,3,9 3,3,4 3,4,13 3,5,5 4,2,11 4,4,10 5,1,6 5,2,8 5,3,7 "
     "5,4,8 15,20,2",
     expected_structure({
         {0, {" H - C = O", ".2.E.9.E.4"}},
         {1, {"     |", ".....E"}},
         {2, {"     N ≡ S", ".....4.E.4"}},
         {3, {"   /   \\", "...E...E"}},
         // Cl takes the gap before the next cell.
         {4, {" P - Cl-", ".4.E.44E"}},
         {14,
          {"                                       C", ".......................................9"}},
     })},
    {"codes that draw nothing, a cell drawn over, and Cl against the box's side",
     "8 1,1,14 1,2,20 2,1,2 2,1,3 3,1,2 3,1,0 4,19,8 4,20,7",
     expected_structure({
         {1, {" O", ".4"}},
         {3,
          {"                                     - Cl",
           ".....................................E.44"}},
     })},
};

std::string deck() {
    std::string text;
    for (const CardCase& card : cards) text += std::string{card.cells} + "\nformula\nname\n\n";
    return text;
}

TEST(StructureDrawing, EachCellOfTheBoxIsHeldOnTheScreenAndAsTheTerminalShowsIt) {
    Sandbox sandbox;
    sandbox.write("COMP.ORG", deck());
    for (int number = 1; const CardCase& card : cards) {
        SCOPED_TRACE(card.name);
        const Inputs keys{enter, ' ', '#', std::to_string(number++)};
        const Transcript shown =
            run_dialogue([](Console& console) { run_flash_cards(console, Random{1}); }, keys);
        EXPECT_EQ(structure_of(shown.screen()), card.shows);
        EXPECT_EQ(structure_of(as_received(shown.screen())), card.shows);
    }
}

}  // namespace
}  // namespace vantorel::flashcards
