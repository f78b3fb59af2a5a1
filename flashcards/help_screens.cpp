/*
 * Draws the help pages, each a full screen that stays until a key is pressed. Every page takes the
 * same steps: open_page clears the screen and writes the title, the text runs down line by line,
 * and close_page puts the prompt at a fixed place and waits. Because the text is placed by its
 * line breaks and the prompt by row number, a page that grows can run into its own prompt. The
 * pages keep no state, and only the category counts read the deck.
 */
#include "flashcards/help_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "console/text.h"

namespace vantorel::flashcards {
namespace {

constexpr Color heading = Color::cyan;
constexpr Color body = Color::yellow;

/// A second line, if any, goes on the next row.
struct GroupLabel {
    std::string_view first_line, second_line;
};

// The order must be that of the deck's groups, category first and then level, as in card_range:
// the fifth label, OX level 2, belongs to group 3 * (2 - 1) + 2 = 5. A label left out would not
// stop the build but leave an empty one at the end.
constexpr std::array<GroupLabel, group_count> group_labels{{
    {"HCX - Level 1: Hydrocarbons"},
    {"HCX - Level 2: Chlorinated Hydrocarbons"},
    {"HCX - Level 3: Complex Hydrocarbons"},
    {"OX  - Level 1: Alcohols, ethers, aldehydes,",  //
     "               ketones and carboxylic acids"},
    {"OX  - Level 2: Esters, oxygen functional groups",
     "               with double and triple bonds"},
    {"OX  - Level 3: Multiple oxygen functional groups"},
    {"N   - Level 1: Amines and nitro compounds"},
    {"N   - Level 2: Amides"},
    {"N   - Level 3: Sulfur, phosphorus and complex",  //
     "               nitrogen functional groups"},
}};

/// Clears the screen, writes the title bar and leaves the cursor on the row below it.
Screen& open_page(Console& console, int row, std::string_view title) {
    Screen& screen = console.screen();
    screen.clear();
    screen.color(Color::red, Color::white).at(row, 1) << title;
    screen.color(body, Color::black) << '\n';
    return screen;
}

// The row has to lie below the last line of text, since the prompt is written over whatever stands
// there. The key is only waited for; which one it was is dropped.
void close_page(Console& console, int row, int column) {
    console.screen().color(Color::white).at(row, column) << "Press any key to continue";
    console.wait_key();
    console.screen().color(body);
}

}  // namespace

void show_category_counts(Console& console, const Deck& deck) {
    Screen& screen =
        open_page(console, 1, "               Number of compounds in each caregory           ");
    screen.at(5, 1);
    int group = 0;
    for (const auto& [first_line, second_line] : group_labels) {
        // The number goes up before it is used, so the first label meets group 1; Deck::group has
        // no group 0.
        screen << picture(" ###", deck.group(++group).size());
        screen.tab(15) << first_line << '\n';
        // Three of the nine labels take a second row, so the list fills rows 5 to 16 and the total
        // lands on row 17.
        if (!second_line.empty()) screen.tab(15) << second_line << '\n';
    }
    // The total is the deck's size, not the sum of the rows; the two agree as long as the last
    // entry of group_ends equals that size.
    screen << deck.size() << " total";
    close_page(console, 24, 21);
}

void show_phosphorus_help(Console& console) {
    Screen& screen = open_page(console, 3, "      Phosphorus function group nomenclature      ");
    screen.color(heading) << "\n1. PREFIX: \n";
    screen.color(body) << "            phosph-     indicating phosphorus atom\n";
    screen.color(heading) << "\n2. CENTER:  \n";
    // The parts join in the order of the headings: phosph-, -on- and -ic give phosphonic acid,
    // with two hydroxyl groups on pentavalent phosphorus.
    screen.color(body) << "                  -in-       indicating 1 hydroxyl\n"
                          "                  -on-       indicating 2 hydroxyl\n"
                          "                  -or-       indicating 3 hydroxyl\n";
    screen.color(heading) << "\n3. SUFFIX: \n";
    screen.color(body) << "                     -ous    (acid)    trivalent P\n"
                          "                     -ite    (ester)   trivalent P\n"
                          "\n"
                          "                     -ic     (acid)  pentavalent P\n"
                          "                     -ate    (ester) pentavalent P\n";
    close_page(console, 23, 20);
}

void show_oxygen_help(Console& console) {
    const std::string rule = repeated("-", 53);
    Screen& screen = open_page(console, 3, "              Oxygen Functional Groups               ");
    screen.color(heading) << "\nFunctional group         Prefix             Suffix   \n\n";
    screen << rule << '\n';
    screen.color(body) << "-COOH carboxylic acid                       -OIC ACID\n"
                          "\n"
                          "-CHO  aldehyde        -OYL or -YL           -AL\n"
                          "                                         CARBALDEHYDE\n"
                          "\n"
                          " |\n"
                          " C=O  ketone               -OXO             -ONE\n"
                          " |  \n"
                          "\n"
                          "-OH   alcohol            HYDROXY-           -OL\n"
                          "\n"
                          "-O-   ether              ALKOXY-            ETHER\n"
                          "                         PHENOXY-\n"
                          "\n";
    // No line break follows. The text began on row 4, so this rule is on row 22, and one more line
    // above it would push it onto the prompt's row 23.
    screen.color(heading) << rule;
    close_page(console, 23, 20);
}

void show_nitrogen_help(Console& console) {
    Screen& screen =
        open_page(console, 1, "              Nitrogen Functional Groups                     ");
    screen.color(heading) << "     N only                          N and O atoms\n"
                             "                       SINGLE BOND\n";
    // The left column has compounds with nitrogen alone, the right those with oxygen as well. Both
    // share one string per row, so a left entry must keep its width or the right column shifts.
    screen.color(body) << " R-NH2            amine          R-C=O            amide      \n"
                          "                                   |\n"
                          "                                   NH2\n"
                          "\n"
                          "H2N-NH2           hydrazine      R-CH(NH2)-COOH   amino acid \n"
                          "\n"
                          "H2N-C6H4-C6H4-NH2 benzidine\n";
    screen.color(heading) << "                       DOUBLE BOND\n";
    screen.color(body) << "R\n"
                          " \\\n"
                          "  C=NH            imine          R-N=O            nitroso    \n"
                          " /\n"
                          "R'\n"
                          "                                 R-N-N=O          nitrosamine\n"
                          "                                   |\n"
                          "                                   R'\n"
                          "\n"
                          "                                 R-NO2            nitro      \n";
    screen.color(heading) << "                        TRIPLE BOND\n";
    // The triple-bond sign is not ASCII, hence the _cp437 literal, which the plain strings do not
    // need. This text is on row 23, just above the prompt.
    screen.color(body) << "R-C≡N              nitrile"_cp437;
    close_page(console, 24, 20);
}

void show_sulfur_help(Console& console) {
    Screen& screen =
        open_page(console, 1, "                 Sulfur Functional Groups                  ");
    screen.color(heading) << "               Oxygen replacement         \n";
    screen.color(body) << "R-S-H          thiol          [alcohol]\n"
                          "R-S-R'         sulfide        [ether]\n"
                          "R-C=S          thione         [ketone]\n"
                          "  |\n"
                          "  R'\n"
                          "\n"
                          "R-C=S          thioacid       [carboxylic acid]\n"
                          "  |\n"
                          "  OH\n";
    screen.color(heading) << "               Carbon replacement\n";
    // Drawings side by side share their rows, so a line added to one moves the other too. The last
    // row ends without a break on row 23, right above the prompt.
    screen.color(body) << "                                    OH\n"
                          "                                    |\n"
                          "R-S=O          sulfoxide          O=S=O     sulfonic acid\n"
                          "  |                                 |\n"
                          "  R'                                R\n"
                          "\n"
                          "  R                                 OH\n"
                          "  |                                 |\n"
                          "O=S=O          sulfone            O=S=O     sulfate\n"
                          "  |                                 |\n"
                          "  R'                                OR";
    close_page(console, 24, 20);
}

void show_hydrocarbon_help(Console& console) {
    Screen& screen = open_page(console, 1, "             Hydrocarbon nomenclature             ");
    screen.color(heading) << "\n        Stem = number of carbon atoms in chain\n\n";
    screen.color(body) << " 1. meth-         2. eth-            3. prop-\n"
                          " 4. but-          5. pent-           6. hex-\n"
                          " 7. hept-         8. oct-            9. non-\n"
                          "10. dec-         11. undec-         12. dodec-\n"
                          "\n";
    screen.color(heading) << "        Ending = degree of unsaturation\n"
                             "         Listed in order of priority\n"
                             "\n";
    // Stem and ending join into a name: three carbons and one double bond give prop- and -ene,
    // propene.
    screen.color(body) << "          -ane       saturated\n"
                          "          -ene       double bond\n"
                          "          -yne       triple bond\n";
    close_page(console, 24, 21);
}

}  // namespace vantorel::flashcards
