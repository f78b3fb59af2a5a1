/*
 * Writes decks as text to a file and checks what read_compound_file makes of them: cards, group
 * ends, the largest deck and the message for each fault. The tests go through read_deck, which
 * returns the deck or lets the reader's exception pass. In the text a card is a number of cells,
 * three numbers for each cell, then three lines of text, and a negative number in place of a card
 * ends a group.
 */
#include "flashcards/compound_file.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "console/text.h"
#include "tests/support/sandbox.h"

namespace vantorel::flashcards {
namespace {

using testing::ElementsAre;

const std::string card = "1\n1,1,2\nformula\nname\nremark\n";

Deck read_deck(const std::string& text) {
    const test::Sandbox sandbox;
    sandbox.write("COMP.ORG", text);
    // Declared after the sandbox, so it is destroyed first, while the sandbox still exists.
    InputFile file{"COMP.ORG"};
    return read_compound_file(file);
}

TEST(CompoundFile, NumbersAreFreeInFormAndTextsAreWholeLines) {
    const Deck deck = read_deck(
        "3.6 15, 20\r\n\r\n7,2 3 1\r\n 2,3,4,0,0,20 a note\r\n"
        "1,2 is text here\r\n\r\n0123456789012345678901234567890123456789" +
        std::string(100'000, 'x') +
        "\r\n"
        "0\r\nno\r\ncells\r\nat all\r\n\r\n\x1A");
    // The blank line and \x1A at the end must not count as a third card. A fatal check, because
    // the cards are read below.
    ASSERT_EQ(deck.size(), 2);
    // Texts are fitted to 37 characters: 16 are padded with 21 spaces, and the overlong line is
    // cut.
    EXPECT_THAT(deck.card(1).text_lines,
                ElementsAre("1,2 is text here" + std::string(21, ' '), std::string(37, ' '),
                            "0123456789012345678901234567890123456"));
    StructureGrid expected{};
    expected[15][20] = StructureSymbol::halogen;
    // Two cells name row 2, column 3, with codes 1 and 4, yet the grid holds one symbol there.
    expected[2][3] = StructureSymbol::nitrogen;
    EXPECT_EQ(build_structure_grid(deck.card(1)), expected);
    EXPECT_TRUE(deck.card(2).compound_cells.empty());
}

TEST(CompoundFile, SeparatorsEndGroupsAndThoseNeverBegunAreEmpty) {
    // Entry n is the last card of group n, after a leading 0, so equal neighbours mean an empty
    // group.
    EXPECT_THAT(read_deck(card + card).group_ends, ElementsAre(0, 2, 2, 2, 2, 2, 2, 2, 2, 2));
    // The -1 and -9 on one line are two separators: group 2 ends at card 1 and group 3 stays
    // empty.
    EXPECT_THAT(read_deck("-1\n" + card + "-1 -9\n" + card + card).group_ends,
                ElementsAre(0, 0, 1, 1, 3, 3, 3, 3, 3, 3));
    EXPECT_THAT(read_deck(repeated(card + "-1\n", 8) + card).group_ends,
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(CompoundFile, TheLargestDeckIsRead) {
    // Reaches both limits at once, 83 cells on a card and 500 cards.
    const std::string full_card = "83\n" + repeated("1,1,1 ", 83) + "\na\nb\nc\n";
    EXPECT_EQ(read_deck(repeated(full_card, 500)).size(), 500);
}

TEST(CompoundFile, AFaultNamesItsLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"", " is empty; expected at least one card"},
        {"-1\n-1\n", ", line 2: expected at least one card, but the file ends"},
        {"2\n1,1,2\n", ", line 2: expected a row from 0 to 15, but the file ends"},
        {"1\n1,1,2\nCH4\n", ", line 3: expected the card's three lines of text, but the file ends"},
        {"2\n1,1,2\nCH4\nmethane\n", ", line 3: expected a row from 0 to 15"},
        {card + "a fourth line\n", ", line 6: expected a number of cells from 0 to 83"},
        {"84\n", ", line 1: expected a number of cells from 0 to 83"},
        {"1\n16,1,2\n", ", line 2: expected a row from 0 to 15"},
        {"1\n1,21,2\n", ", line 2: expected a column from 0 to 20"},
        {"1\n1,-1,2\n", ", line 2: expected a column from 0 to 20"},
        {"1\n1,1,21\n", ", line 2: expected a symbol code from 0 to 20"},
        {card + repeated("-1\n", 9), ", line 14: expected at most 9 groups"},
        {repeated(card, 501), ", line 2501: expected at most 500 cards"},
        {"1\n1,1," + std::string(5000, ' ') + "2\n",
         ", line 2: expected numbers on a line of at most 4096 characters"},
    };
    for (const auto& fault : cases) {
        // The whole message must match, from the file's name on.
        EXPECT_THAT([&] { read_deck(fault.first); },
                    testing::ThrowsMessage<std::runtime_error>("COMP.ORG" + fault.second));
    }
}

}  // namespace
}  // namespace vantorel::flashcards
