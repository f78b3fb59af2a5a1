// Every screen of the flash cards, held whole: each fixed text at its row and column, in its
// colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "console/text.h"
#include "flashcards/flash_cards.h"
#include "tests/support/sandbox.h"
#include "tests/support/screen_table.h"

namespace vantorel::flashcards {
namespace {

using namespace test;
using enum Color;

/// Groups of 1, 2, 0, 1, 0, 0, 3, 0 and 1 cards; the first, alone in HCX level 1, is drawn
/// Cl-C≡H with a bond down to an O, and every other card is an H.
std::string deck() {
    // Cl, a bond, C, a triple bond and H fill grid row 1; a vertical bond at 2,3 and an O at 3,3
    // hang under the C. With seven cells this is the largest drawing of the deck, a number the
    // test of the reading notice relies on.
    const std::string first =
        "7 1,1,7 1,2,8 1,3,2 1,4,13 1,5,1 2,3,9 3,3,3\n"
        "C2HClO\nchloroethynol\nnot a stable compound\n";
    // A card has three text lines, so the last one is written even though it is empty.
    const std::string other = "1 1,1,1\nH\nhydrogen\n\n";
    std::string text = first;
    // Eight markers part the nine groups. Cards are numbered straight through the deck: 2 and 3
    // are HCX level 2, 4 is OX level 1, 5 to 7 are N level 1 and 8 is N level 3.
    for (const int size : {2, 0, 1, 0, 0, 3, 0, 1}) {
        text += "-1\n";
        for (int card = 0; card < size; ++card) text += other;
    }
    return text;
}

// No ENTER is added, because the title is itself one of the screens to check. The sandbox has to
// live until the dialogue is over, as the deck is read in the middle of it.
Transcript run_sorvex(const Inputs& inputs) {
    Sandbox sandbox;
    sandbox.write("COMP.ORG", deck());
    return run_dialogue([](Console& console) { run_flash_cards(console, Random{1}); }, inputs);
}

// With its corners the upper box spans columns 2 to 44 and the lower one, 37 bars wide inside,
// columns 40 to 78. The screens table uses these strings while it is being initialized, and
// initialization follows the order in the file, so they have to stay above it.
const std::string structure_top = "┌" + repeated("─", 41) + "┐";
const std::string structure_bottom = "└" + repeated("─", 41) + "┘";
const std::string name_top = "┌" + repeated("─", 37) + "┐";
const std::string name_bottom = "└" + repeated("─", 37) + "┘";

/// Nothing more stands on the row after a text.
Shown row_ends_after(int row, int column, std::string_view text) {
    // The length is taken after conversion from UTF-8, so that it counts cells and not bytes.
    // R-C≡N is 7 bytes but 5 cells: from column 1 its blank belongs in column 6, where the raw
    // length would give column 8.
    return {row, column + static_cast<int>(from_utf8(text).size()), " "};
}

/// Each text, and nothing after it on its row.
std::vector<Shown> whole(std::initializer_list<Shown> texts) {
    // Each text gives two entries. "ESC to exit" at column 48 is 11 cells long, so it also asks
    // for a blank in column 59, ahead of the text at 61.
    std::vector<Shown> shows;
    for (const Shown& text : texts) {
        shows.push_back(text);
        shows.push_back(row_ends_after(text.row, text.column, text.text));
    }
    return shows;
}

/// The frame of every card, with the entries of `chosen` among F1 to F9 in white.
std::vector<Shown> card_frame(std::string_view number, std::initializer_list<int> chosen) {
    std::vector<Shown> shows = whole({
        {13, 48, "    ELEMENT HELP SCREENS", cyan, black},
        {14, 48, "O - oxygen   P - phosphorus", red},
        {15, 48, "N - nitrogen S - sulfur", red},
        {16, 48, "H - hydrocarbons       ", red},
        {17, 48, "L - list     X - next  ", red},
        {18, 48, "ESC to exit", yellow},
        {18, 61, "# for number", red},
        {21, 1, "Organic Chemical Flash Card System", green},
        {22, 1, "       Version 1.40L 09/94", green},
    });
    // The number is passed in already padded to four places, since it is compared from column 70
    // to 73.
    const Shown boxes[] = {
        {1, 70, number, black, white},  {2, 2, structure_top, red, black},
        {19, 2, structure_bottom, red}, {20, 40, name_top, red},
        {24, 40, name_bottom, red},
    };
    shows.insert(shows.end(), std::begin(boxes), std::end(boxes));
    // These loops check the edges alone, rows 3 to 18 of the upper box and 21 to 23 of the lower;
    // what stands inside is left to the structure and name lists added by each case.
    for (int row = 3; row <= 18; ++row) {
        shows.push_back({row, 2, "│", red});
        shows.push_back({row, 44, "│", red});
    }
    for (int row = 21; row <= 23; ++row) {
        shows.push_back({row, 40, "│", red});
        shows.push_back({row, 78, "│", red});
    }
    // An entry's place in this array is the number of its key, so the order has to remain F1 to
    // F9.
    const Shown keys[] = {
        {4, 48, "[F1] HCX"},      {4, 65, "[F2] OX"},       {6, 48, "[F3] N"},
        {6, 65, "[F4] ALL"},      {8, 48, "[F5] Level 1"},  {8, 65, "[F6] Level 2"},
        {10, 48, "[F7] Level 3"}, {12, 48, "[F8] Formula"}, {12, 65, "[F9] Name"},
    };
    // The search itself moves key on, so it must run exactly once for each entry. With 2, 6 and 9
    // chosen, [F2], [F6] and [F9] must be white and the other six red.
    for (int key = 1; const Shown& entry : keys) {
        const bool is_chosen = std::find(chosen.begin(), chosen.end(), key++) != chosen.end();
        shows.push_back({entry.row, entry.column, entry.text, is_chosen ? white : red});
        shows.push_back(row_ends_after(entry.row, entry.column, entry.text));
    }
    return shows;
}

/// Symbol (row, column) of the grid stands at row + 2, column 2 × column + 2.
const std::vector<Shown> structure{
    {3, 4, "Cl", red},   {3, 6, "-", yellow}, {3, 8, "C", light_blue}, {3, 10, "≡", yellow},
    {3, 12, "H", green}, {4, 8, "|", yellow}, {5, 8, "O", red},
};

/// OX level 2 is empty, so the pick gives the card that follows it, number 5, an H; with its name
/// first, its structure's half stays empty meanwhile.
const std::vector<Shown> name_before_structure{
    {3, 4, "  "},
    {21, 41, "H", yellow},
    {22, 41, "hydrogen", yellow},
};

// Padded to 37 cells, the inner width of the box from column 41 to 77, so the blanks up to the
// right edge are checked too.
const std::vector<Shown> name_side{
    {21, 41, "C2HClO                               ", yellow},
    {22, 41, "chloroethynol                        ", yellow},
    {23, 41, "not a stable compound                ", yellow},
};

// Catches a formula or name that shows while the structure should still stand alone.
const std::string blank_line = repeated(" ", 37);
const std::vector<Shown> empty_name_side{{21, 41, blank_line}, {22, 41, blank_line}};

/// The body of a help screen: its title bar, then one text a row in the heading or body colour.
std::vector<Shown> help_page(int title_row, std::string_view title,
                             std::initializer_list<std::pair<int, std::string_view>> headings,
                             std::initializer_list<std::pair<int, std::string_view>> body,
                             Shown prompt) {
    // Title bar and prompt go in first, so that their rows count as taken when the empty rows are
    // worked out below.
    std::vector<Shown> shows{{title_row, 1, title, red, white}, prompt};
    // Every line starts in column 1 and carries its indent as spaces in the text, so the indent is
    // checked for stray characters as well.
    const auto add = [&](int row, std::string_view text, Color color) {
        shows.push_back({row, 1, text, color, black});
        shows.push_back(row_ends_after(row, 1, text));
    };
    for (const auto& [row, text] : headings) add(row, text, cyan);
    for (const auto& [row, text] : body) add(row, text, yellow);
    // Every other row stands empty.
    static const std::string blank_row(Screen::max_columns, ' ');
    // A row that no entry names must be blank; on the phosphorus page these include 1, 2, 4, 7, 12
    // and 16. An entry added here names the row just looked at, so it cannot hide a later one. The
    // blank text is static so that its characters outlast this call for an entry that holds just a
    // view of them.
    for (int row = 1; row <= Screen::rows; ++row) {
        if (std::ranges::none_of(shows, [row](const Shown& shown) { return shown.row == row; }))
            shows.push_back({row, 1, blank_row});
    }
    return shows;
}

// Phosphorus and oxygen prompt on row 23, nitrogen and sulfur on row 24.
const Shown prompt_23{23, 20, "Press any key to continue", white};
const Shown prompt_24{24, 20, "Press any key to continue", white};
// The space in front is part of the text, so the words begin in column 21, one further right than
// on the other help pages.
const Shown hydrocarbon_prompt{24, 20, " Press any key to continue", white};

const std::string rule = repeated("-", 53);

// Each case gives a name, the keys from the program's start and the texts to find. The F9 case
// makes its choices on card 1: the first space turns it, the second shows it again by name, the
// third turns it and the fourth picks from OX level 2. That group and the one after it are empty,
// so card 5 comes up, with F2, F6 and F9 marked. The list's total is 1+2+0+1+0+0+3+0+1 = 8.
const std::vector<ScreenCase> screens{
    {"title",
     {},
     whole({
         {5, 25, "Organic Chemical Flash Card System", cyan, black},
         {6, 33, "Version 1.40L 09/94", cyan, black},
         {15, 20, "The  author  takes  no  responsibilty  for  any", white, black},
         {16, 20, "inaccuracies  or  errors  in  either  structure", white, black},
         {17, 20, "or names of the compounds given.", white, black},
         {22, 20, "Press ENTER to continue ", white, black},
     })},
    {"structure side", {enter}, card_frame("   1", {1, 5, 8}) + structure + empty_name_side},
    {"name side", {enter, ' '}, card_frame("   1", {1, 5, 8}) + structure + name_side},
    {"name first, after F2, F6 and F9",
     {enter, Key::f2, Key::f6, Key::f9, ' ', ' ', ' ', ' '},
     card_frame("   5", {2, 6, 9}) + name_before_structure},
    {"compound number", {enter, ' ', '#'}, {{25, 10, "Compound Number ? ", yellow, black}}},
    // The structure side, drawn last, leaves the yellow of its bonds.
    {"compound number after a structure",
     {enter, Key::f9, ' ', ' ', ' ', '#'},
     {{25, 10, "Compound Number ? ", yellow, black}}},
    {"list",
     {enter, ' ', 'L'},
     whole({
         {1, 1, "               Number of compounds in each caregory           ", red, white},
         {5, 1, "   1", yellow, black},
         {6, 1, "   2", yellow, black},
         {7, 1, "   0", yellow, black},
         {8, 1, "   1", yellow, black},
         {10, 1, "   0", yellow, black},
         {12, 1, "   0", yellow, black},
         {13, 1, "   3", yellow, black},
         {14, 1, "   0", yellow, black},
         {15, 1, "   1", yellow, black},
         {5, 15, "HCX - Level 1: Hydrocarbons", yellow, black},
         {6, 15, "HCX - Level 2: Chlorinated Hydrocarbons", yellow, black},
         {7, 15, "HCX - Level 3: Complex Hydrocarbons", yellow, black},
         {8, 15, "OX  - Level 1: Alcohols, ethers, aldehydes,", yellow, black},
         {9, 15, "               ketones and carboxylic acids", yellow, black},
         {10, 15, "OX  - Level 2: Esters, oxygen functional groups", yellow, black},
         {11, 15, "               with double and triple bonds", yellow, black},
         {12, 15, "OX  - Level 3: Multiple oxygen functional groups", yellow, black},
         {13, 15, "N   - Level 1: Amines and nitro compounds", yellow, black},
         {14, 15, "N   - Level 2: Amides", yellow, black},
         {15, 15, "N   - Level 3: Sulfur, phosphorus and complex", yellow, black},
         {16, 15, "               nitrogen functional groups", yellow, black},
         {17, 1, " 8  total", yellow, black},
         {24, 21, "Press any key to continue", white, black},
     })},
    {"phosphorus",
     {enter, ' ', 'p'},
     help_page(3, "      Phosphorus function group nomenclature      ",
               {{5, "1. PREFIX: "}, {8, "2. CENTER:  "}, {13, "3. SUFFIX: "}},
               {
                   {6, "            phosph-     indicating phosphorus atom"},
                   {9, "                  -in-       indicating 1 hydroxyl"},
                   {10, "                  -on-       indicating 2 hydroxyl"},
                   {11, "                  -or-       indicating 3 hydroxyl"},
                   {14, "                     -ous    (acid)    trivalent P"},
                   {15, "                     -ite    (ester)   trivalent P"},
                   {17, "                     -ic     (acid)  pentavalent P"},
                   {18, "                     -ate    (ester) pentavalent P"},
               },
               prompt_23)},
    {"oxygen",
     {enter, ' ', 'O'},
     help_page(
         3, "              Oxygen Functional Groups               ",
         {{5, "Functional group         Prefix             Suffix   "}, {7, rule}, {22, rule}},
         {
             {8, "-COOH carboxylic acid                       -OIC ACID"},
             {10, "-CHO  aldehyde        -OYL or -YL           -AL"},
             {11, "                                         CARBALDEHYDE"},
             {13, " |"},
             {14, " C=O  ketone               -OXO             -ONE"},
             {15, " |  "},
             {17, "-OH   alcohol            HYDROXY-           -OL"},
             {19, "-O-   ether              ALKOXY-            ETHER"},
             {20, "                         PHENOXY-"},
         },
         prompt_23)},
    {"nitrogen",
     {enter, ' ', 'N'},
     help_page(1, "              Nitrogen Functional Groups                     ",
               {{2, "     N only                          N and O atoms"},
                {3, "                       SINGLE BOND"},
                {11, "                       DOUBLE BOND"},
                {22, "                        TRIPLE BOND"}},
               {
                   {4, " R-NH2            amine          R-C=O            amide      "},
                   {5, "                                   |"},
                   {6, "                                   NH2"},
                   {8, "H2N-NH2           hydrazine      R-CH(NH2)-COOH   amino acid "},
                   {10, "H2N-C6H4-C6H4-NH2 benzidine"},
                   {12, "R"},
                   {13, " \\"},
                   {14, "  C=NH            imine          R-N=O            nitroso    "},
                   {15, " /"},
                   {16, "R'"},
                   {17, "                                 R-N-N=O          nitrosamine"},
                   {18, "                                   |"},
                   {19, "                                   R'"},
                   {21, "                                 R-NO2            nitro      "},
                   {23, "R-C≡N              nitrile"},
               },
               prompt_24)},
    {"sulfur",
     {enter, ' ', 'S'},
     help_page(1, "                 Sulfur Functional Groups                  ",
               {{2, "               Oxygen replacement         "},
                {12, "               Carbon replacement"}},
               {
                   {3, "R-S-H          thiol          [alcohol]"},
                   {4, "R-S-R'         sulfide        [ether]"},
                   {5, "R-C=S          thione         [ketone]"},
                   {6, "  |"},
                   {7, "  R'"},
                   {9, "R-C=S          thioacid       [carboxylic acid]"},
                   {10, "  |"},
                   {11, "  OH"},
                   {13, "                                    OH"},
                   {14, "                                    |"},
                   {15, "R-S=O          sulfoxide          O=S=O     sulfonic acid"},
                   {16, "  |                                 |"},
                   {17, "  R'                                R"},
                   {19, "  R                                 OH"},
                   {20, "  |                                 |"},
                   {21, "O=S=O          sulfone            O=S=O     sulfate"},
                   {22, "  |                                 |"},
                   {23, "  R'                                OR"},
               },
               prompt_24)},
    {"hydrocarbons",
     {enter, ' ', 'H'},
     help_page(1, "             Hydrocarbon nomenclature             ",
               {{3, "        Stem = number of carbon atoms in chain"},
                {10, "        Ending = degree of unsaturation"},
                {11, "         Listed in order of priority"}},
               {
                   {5, " 1. meth-         2. eth-            3. prop-"},
                   {6, " 4. but-          5. pent-           6. hex-"},
                   {7, " 7. hept-         8. oct-            9. non-"},
                   {8, "10. dec-         11. undec-         12. dodec-"},
                   {13, "          -ane       saturated"},
                   {14, "          -ene       double bond"},
                   {15, "          -yne       triple bond"},
               },
               hydrocarbon_prompt)},
};

// Each call of run_sorvex starts the program anew on a fresh deck, so no case depends on the
// choices made in another.
TEST(Screens, EachShowsItsTextsInPlaceAndInTheirColours) {
    expect_screens(run_sorvex, screens);
}

/// Keeps the passing screens, which a dialogue's transcript leaves out, and presses ENTER once.
class ProgressTerminal final : public Terminal {
public:
    void show(const Screen& /*screen*/) override {}
    // Copies are kept in the order they are drawn, so the last one is the state at the end of the
    // reading.
    void show_progress(const Screen& screen) override { progress.push_back(screen); }
    void show_passing(const Screen& /*screen*/) override {}
    void beep() override {}
    // The work handed over is run at once; leaving it out would skip whatever the program does
    // inside it.
    void lend(const Screen& /*screen*/, const std::function<void()>& use) override { use(); }
    // The first wait is on the title, and ENTER passes it to start the reading. The second wait
    // comes on the first card, where the exit for ended input stops the program. By then the
    // reading is over and its progress is all kept.
    Key read_key(const Screen& /*screen*/) override {
        if (pressed_) throw ProgramExit{ProgramExit::input_ended};
        pressed_ = true;
        return Key::enter;
    }

    std::vector<Screen> progress;

private:
    // Set once the single ENTER has been given out.
    bool pressed_ = false;
};

TEST(Screens, TheDeckIsReadUnderItsNotice) {
    Sandbox sandbox;
    sandbox.write("COMP.ORG", deck());
    ProgressTerminal terminal;
    run_on(terminal, [](Console& console) { run_flash_cards(console, Random{1}); });
    // Asserted and not just expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(terminal.progress.empty());
    // The last card read is number 8; the next would be 9, and the largest has 7 cells.
    const Shown shows[] = {
        {10, 30, "Reading COMP.ORG file .....", white, black},
        {1, 70, "   8"},
        {10, 10, " 9  7 "},
    };
    // An empty string means that all three texts stand in their places.
    EXPECT_EQ(differences(terminal.progress.back(), shows), "");
}

}  // namespace
}  // namespace vantorel::flashcards
