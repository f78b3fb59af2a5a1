/*
 * Plays scripted keys to the flash-card program and compares the screens that result. Tests on the
 * FlashCards fixture put a deck of eleven cards into a sandbox and run the program in-process with
 * a fixed random seed, while the Sorvex tests start the executable, through pipes or in a
 * terminal. The deck is read after the title, so ENTER has to come first in any script that wants
 * a card. As the fixture's cards differ in their numbers alone, row 1 tells which card is up and
 * two probe cells tell which sides show.
 */
#include "flashcards/flash_cards.h"

#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/dialogue.h"
#include "tests/support/fuzzing.h"
#include "tests/support/not_files.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::flashcards {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Each card is the drawing Cl-C≡H with the name "card" and its number.
std::string deck_with_groups(const std::vector<int>& sizes) {
    // Cells are row,column,symbol after their count, then come three text lines. The O at 15,20
    // lands near the lower right corner of the frame, on screen row 17, column 42. A -1 opens each
    // group after the first, so sizes 3, 1, 0 give two markers, the empty group being just its
    // marker. The first size must be above zero, because no marker is written before the first
    // card.
    std::string text;
    int compound = 0;
    for (const int size : sizes) {
        if (compound > 0) text += "-1\n";
        for (int i = 0; i < size; ++i) {
            text += "6 1,1,7 1,2,8 1,3,2 1,4,13 1,5,1 15,20,3\nformula\ncard " +
                    std::to_string(++compound) + "\nremark\n";
        }
    }
    return text;
}

// The ENTER in front passes the title, so a test's own keys begin on the first side of the first
// card. The fixed seed makes the picks repeat from run to run.
Transcript run_sorvex(const Inputs& inputs) {
    return run_dialogue([](Console& console) { run_flash_cards(console, Random{1}); },
                        Inputs{enter} + inputs);
}

int card_number(const Screen& screen) {
    return static_cast<int>(leading_number(screen.row_text(1)));
}

/// "structure", "name" or "both".
std::string sides(const Screen& screen) {
    // The C of Cl and the c of card are enough to decide, because each card of this deck has the
    // same drawing and a name that starts alike.
    const bool structure = screen.cell(3, 4).character == 'C';
    const bool name = screen.cell(22, 41).character == 'c';
    return structure && name ? "both" : structure ? "structure" : name ? "name" : "blank";
}

/// The cards are 1-3, 4, none, 5-6, 7, 8, 9, 10-11 and none.
class FlashCards : public testing::Test {
protected:
    // The sizes run through HCX, OX and N with three levels each. HCX level 3 and N level 3 are
    // empty, one inside the deck and one at its very end.
    FlashCards() { sandbox.write("COMP.ORG", deck_with_groups({3, 1, 0, 2, 1, 1, 1, 2, 0})); }

    Sandbox sandbox;
};

TEST_F(FlashCards, TheTitleHidesWhatIsTyped) {
    const auto run =
        run_dialogue([](Console& console) { run_flash_cards(console, Random{1}); }, {'a', 'b'});
    EXPECT_EQ(run.row(5), std::string(24, ' ') + "Organic Chemical Flash Card System");
    EXPECT_EQ(run.row(22), std::string(19, ' ') + "Press ENTER to continue");
}

// The first space turns the randomly picked card to its second side, where # asks for a number; 10
// leads to a known card, which the last space turns as well.
TEST_F(FlashCards, ACardShowsBothSidesInItsFrame) {
    const auto run = run_sorvex({' ', '#', "10", ' '});
    EXPECT_EQ(run.text(),
              R"(                                                                       10
 ┌─────────────────────────────────────────┐
 │ Cl- C ≡ H                               │
 │                                         │   [F1] HCX         [F2] OX
 │                                         │
 │                                         │   [F3] N           [F4] ALL
 │                                         │
 │                                         │   [F5] Level 1     [F6] Level 2
 │                                         │
 │                                         │   [F7] Level 3
 │                                         │
 │                                         │   [F8] Formula     [F9] Name
 │                                         │       ELEMENT HELP SCREENS
 │                                         │   O - oxygen   P - phosphorus
 │                                         │   N - nitrogen S - sulfur
 │                                         │   H - hydrocarbons
 │                                       O │   L - list     X - next
 │                                         │   ESC to exit  # for number
 └─────────────────────────────────────────┘
                                       ┌─────────────────────────────────────┐
Organic Chemical Flash Card System     │formula                              │
       Version 1.40L 09/94             │card 10                              │
                                       │remark                               │
                                       └─────────────────────────────────────┘

)");
    std::vector<Color> colors;
    for (const int column : {4, 6, 8, 12})
        colors.push_back(run.screen().cell(3, column).foreground);
    EXPECT_THAT(colors, ElementsAre(Color::red, Color::yellow, Color::light_blue, Color::green));
    EXPECT_EQ(run.screen().cell(1, 73).background, Color::white);
}

// Group and level keys combine in either order: F7 then F2 is OX level 3, card 8, and F3 then F6
// is N level 2, cards 10 and 11.
TEST_F(FlashCards, PicksCoverTheChosenGroupAndNoOther) {
    const struct {
        Inputs keys;
        std::set<int> cards;
    } cases[] = {
        {{}, {1, 2, 3}},
        {{Key::f6}, {4}},
        {{Key::f2}, {5, 6}},
        {{Key::f7, Key::f2}, {8}},
        {{Key::f3, Key::f6}, {10, 11}},
        {{Key::f6, Key::f4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{Key::f6, Key::f4, Key::f2, Key::f1, Key::f5}, {1, 2, 3}},
        {{Key::f7}, {5}},           // an empty group: the card after it
        {{Key::f3, Key::f7}, {1}},  // the same at the end of the deck
    };
    for (const auto& [keys, cards] : cases) {
        const auto run = run_sorvex(keys + Inputs(300, ' '));
        std::set<int> seen;
        // Taking the last 280 screens leaves out the title and cards picked before the keys took
        // effect. A card takes two spaces, so about 140 picks remain for at most eleven cards. The
        // subtraction is unsigned, so a run has to give at least 280 screens.
        for (auto i = run.screens.size() - 280; i < run.screens.size(); ++i) {
            seen.insert(card_number(run.screens[i]));
        }
        EXPECT_EQ(seen, cards);
    }
}

// Each row's keys begin on the structure side of card 4. In the third row a space turns it, X goes
// to 5, a space turns that, and the last space picks from HCX level 2, which holds 4 alone. The
// entries 12, -1, 1e30 and six are refused and asked for again, and 6.6 leads to 7. After F9,
// three spaces turn card 4, show it by name and turn it again, so x then reaches 5 by its name.
TEST_F(FlashCards, KeysLeadToTheRightCardAndSide) {
    const Inputs to_card_4{' ', '#', "4"};
    const struct {
        Inputs keys;
        int card;
        std::string sides;
    } cases[] = {
        {{'x'}, 4, "both"},  // on the first side, a letter only turns the card
        {{' ', 'x'}, 5, "structure"},
        {{Key::f6, ' ', 'X', ' ', ' '}, 4, "structure"},  // X leaves the range as it was
        {{' ', '#', "11", ' ', 'x'}, 1, "structure"},
        {{' ', '#', "0"}, 1, "structure"},
        {{' ', '#', ""}, 1, "structure"},
        {{' ', '#', "12", "-1", "1e30", "six", "6.6"}, 7, "structure"},
        {{Key::f2, Key::f9}, 4, "structure"},   // function keys do not end the wait
        {{Key::f9, ' ', 'x', 'x'}, 4, "both"},  // after F9 the card comes round once more
        {{Key::f9, ' ', ' ', ' ', 'x'}, 5, "name"},
        {{Key::f9, ' ', ' ', ' ', 'x', Key::f8, ' ', 'x'}, 6, "structure"},
        {{' ', 'h', Key::f3, Key::f9, ' '}, 9, "name"},
    };
    int row = 0;
    for (const auto& expected : cases) {
        SCOPED_TRACE(++row);
        const auto run = run_sorvex(to_card_4 + expected.keys);
        EXPECT_EQ(card_number(run.screen()), expected.card);
        EXPECT_EQ(sides(run.screen()), expected.sides);
    }
}

TEST_F(FlashCards, TheMenuMarksTheChoicesFromTheNextCardOn) {
    // The digit stands two columns after its bracket, so brackets at 48 and 65 give 50 and 67. Row
    // 10 has no right-hand entry, hence the test for a digit.
    const auto marked = [](const Transcript& run) {
        std::string keys;
        for (int row = 4; row <= 12; row += 2) {
            for (const int column : {50, 67}) {
                const Cell& digit = run.screen().cell(row, column);
                if (is_digit(digit.character) && digit.foreground == Color::white) {
                    keys += digit.character;
                }
            }
        }
        return keys;
    };
    // Until the card changes, the starting choices F1, F5 and F8 stay marked. F9 brings the same
    // card round again, which takes two more spaces, so the fourth space is the one that reaches a
    // new pick.
    const Inputs choose{Key::f4, Key::f7, Key::f9};
    EXPECT_EQ(marked(run_sorvex(choose)), "158");
    EXPECT_EQ(marked(run_sorvex(choose + Inputs(4, ' '))), "479");
}

TEST_F(FlashCards, EscapeEndsTheProgramFromEitherSide) {
    const auto from_structure = run_sorvex({escape});
    const auto from_name = run_sorvex({' ', escape});
    for (const Transcript& run : {from_structure, from_name}) {
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.text(), std::string(25, '\n'));
    }
    // The emptied text is the same either way; the background tells which side was left, blue for
    // the structure and black for the name.
    EXPECT_EQ(from_structure.screen().cell(1, 1).background, Color::blue);
    EXPECT_EQ(from_name.screen().cell(1, 1).background, Color::black);
}

TEST_F(FlashCards, TheListCountsEachGroup) {
    const auto run = run_sorvex({' ', 'l'});
    EXPECT_EQ(run.row(5), "   3          HCX - Level 1: Hydrocarbons");
    EXPECT_THAT(run.row(7), StartsWith("   0          HCX - Level 3"));
    EXPECT_THAT(run.row(10), StartsWith("   1          OX  - Level 2"));
    EXPECT_THAT(run.row(14), StartsWith("   2          N   - Level 2"));
    EXPECT_EQ(run.row(17), " 11  total");
}

TEST_F(FlashCards, EachHelpScreenReachesItsLastRowAndReturnsToACard) {
    const struct {
        char key;
        int last_row;
        std::string text;
        int prompt_row;
    } cases[] = {
        {'p', 18, "-ate    (ester) pentavalent P", 23},
        {'O', 22, std::string(53, '-'), 23},
        {'n', 23, "R-C≡N", 24},
        {'S', 23, "  R'                                OR", 24},
        {'h', 15, "-yne       triple bond", 24},
    };
    for (const auto& help : cases) {
        const auto run = run_sorvex({' ', help.key});
        EXPECT_THAT(run.row(help.last_row), HasSubstr(help.text));
        EXPECT_THAT(run.row(help.prompt_row), HasSubstr("Press any key to continue"));
        // Escape on a help screen counts as any other key and leads to a card. Had it ended the
        // program, the screen would be empty and sides would give "blank".
        EXPECT_EQ(sides(run_sorvex({' ', help.key, escape}).screen()), "structure");
    }
}

TEST_F(FlashCards, RandomKeysNeverLeadToABlankCard) {
    const Inputs phrases[] = {{'#'},     {'x'},     {'l'},     {'p'},      {'o'},     {'n'},
                              {'s'},     {'h'},     {Key::f2}, {Key::f3},  {Key::f4}, {Key::f6},
                              {Key::f7}, {Key::f8}, {Key::f9}, {'#', "11"}};
    for_each_seed(100, [&](Random& random) {
        Inputs inputs = random_inputs(random, 100, phrases);
        // An escape among the random keys would end the run early.
        std::erase_if(inputs, [](const Input& input) {
            return std::holds_alternative<Key>(input) && std::get<Key>(input) == escape;
        });
        for (const Screen& screen : run_sorvex(inputs).screens) {
            // This text on row 18 marks a card screen; the title, the list and the help pages do
            // not have it.
            if (screen.row_text(18).ends_with("# for number")) {
                EXPECT_NE(sides(screen), "blank");
            }
        }
    });
}

TEST_F(FlashCards, ADamagedDeckIsUsableOrRefusedWithItsLine) {
    // Both decks are read before the loop, because each damaged copy is written over COMP.ORG.
    const std::string decks[] = {shipped_file("COMP.ORG"), sandbox.read("COMP.ORG")};
    for_each_seed(100, [&](Random& random) {
        sandbox.write("COMP.ORG", damaged(decks[random.below(2)], random));
        try {
            // The keys visit the last group, the list, a pick from the whole deck and the card
            // after it. None of them is escape, so a usable deck must leave the program waiting.
            // An exception that is no runtime_error passes the handler by and fails the test.
            const auto run =
                run_sorvex({Key::f3, Key::f7, ' ', 'l', ' ', Key::f4, ' ', ' ', ' ', 'x'});
            EXPECT_TRUE(run.still_waiting());
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), StartsWith("COMP.ORG, line "));
        }
    });
}

// No deck is put into the sandbox, so the shipped one must be found. The keys pass the title, turn
// the first card, ask for number 1, turn that card and leave.
TEST(Sorvex, FindsTheShippedDeckFromAnyFolder) {
    const Sandbox sandbox;
    const Finished run = run_process({"sorvex"}, "\n #1\n \x1B");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_THAT(run.output, HasSubstr("│methane "));
}

TEST(Sorvex, ShowsThatItReadsTheDeckWhileItDoes) {
    const Sandbox sandbox;
    TerminalProcess sorvex{{"sorvex"}};
    ASSERT_TRUE(sorvex.await("ENTER"));
    // Long enough after the title's paint for the reading's first step to be painted at once.
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    sorvex.type("\r");
    EXPECT_TRUE(sorvex.await("Reading COMP.ORG file ....."));
    sorvex.type("\x1B");
    EXPECT_EQ(sorvex.finish().exit_status, 0);
}

TEST(Sorvex, WithoutASoundDeckItSaysWhyAndFails) {
    Sandbox sandbox;
    // With the data folder set to the empty sandbox, the shipped deck is not found.
    sandbox.set("VANTOREL_DATA", sandbox.folder().string());
    const Finished missing = run_process({"sorvex"}, "\n");
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_THAT(missing.errors, HasSubstr("COMP.ORG: file not found"));

    sandbox.write("COMP.ORG", "1\n99,1,2\n");
    TerminalProcess sorvex{{"sorvex"}};
    ASSERT_TRUE(sorvex.await("ENTER"));
    sorvex.type("\r");
    EXPECT_TRUE(sorvex.await("COMP.ORG, line 2: expected a row from 0 to 15"));
    EXPECT_EQ(sorvex.finish().exit_status, 1);
    EXPECT_TRUE(sorvex.is_cooked());
}

TEST(Sorvex, ADeckThatIsNoFileIsSaidForWhatItIs) {
    Sandbox sandbox;
    for (const NotAFile& thing : stand_ins) {
        // Stays in scope while the program runs. VANTOREL_DATA is not set here, and still the
        // shipped deck must not be used in place of the unreadable COMP.ORG.
        const StandIn stand_in{thing, "COMP.ORG"};
        const Finished run = run_process({"sorvex"}, "\n");
        EXPECT_EQ(run.exit_status, 1) << thing.kind;
        EXPECT_THAT(run.errors, HasSubstr("COMP.ORG" + std::string{thing.said})) << thing.kind;
    }
}

}  // namespace
}  // namespace vantorel::flashcards
