// Holds every screen, printed page and written file of BRANTIX whole: its fixed texts at their
// rows and columns, in their colours, and the values of a worked example.
#include <span>

#include "partitioning/calculations/ecosystem.h"
#include "partitioning/screens/error_handler.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/screen_table.h"

namespace vantorel::partitioning {
namespace {

using test::ScreenCase;
using test::Shown;
using Shows = std::vector<Shown>;
using Screens = Brantix;

// Unqualified names for five colours, so that a row of a table stays short; the others keep their
// `Color::` prefix.
constexpr Color black = Color::black;
constexpr Color blue = Color::blue;
constexpr Color brown = Color::brown;
constexpr Color white = Color::white;
constexpr Color yellow = Color::yellow;

/// The frame of the four boxes at the top.
const Shows status_frame{
    {2, 3, "╔═══════════════╗", white, blue},
    {2, 22, "╔═══════════════╗", white, blue},
    {2, 41, "╔═══════════════╗", white, blue},
    {2, 60, "╔═══════════════╗", white, blue},
    {3, 3, "║LOG Koc=", white, blue},
    {3, 19, "║", white, blue},
    {3, 22, "║LOG BCF=", white, blue},
    {3, 38, "║", white, blue},
    {3, 41, "║KH = ", white, blue},
    {3, 57, "║", white, blue},
    {3, 60, "║HL-days=", white, blue},
    {3, 76, "║", white, blue},
    {4, 3, "╚═══════════════╝", white, blue},
    {4, 22, "╚═══════════════╝", white, blue},
    {4, 41, "╚═══════════════╝", white, blue},
    {4, 60, "╚═══════════════╝", white, blue},
};

/// The four boxes for a chemical of that name, with as many of its values as are given: a value
/// stands in yellow, a zero in black on white.
Shows header(std::string_view name, std::initializer_list<std::string_view> values = {}) {
    // The name and the frame come first and the values are appended after them. A screen without a
    // chemical is had by passing an empty name and four zeros; leaving `values` out gives the
    // boxes with their labels alone.
    Shows shows = Shows{{1, 30, name, yellow, blue}} + status_frame;
    // Where the value of each box starts, right behind its label: `║LOG Koc=` begins in column 3
    // and is nine characters long, so its value stands in column 12, and `║KH = ` begins in column
    // 41 and is six long, which gives 47. The values are passed at the full width of their boxes,
    // 7, 7, 10 and 7 characters, so that the leading blanks are compared as well.
    constexpr int columns[] = {12, 31, 47, 69};
    // `box` counts along with the values, which must therefore come in the order Koc, BCF, KH,
    // half-life, and may not be more than the four columns there are.
    for (int box = 0; const std::string_view value : values) {
        // A zero is a value whose first character that is not blank is also its last one, and is a
        // 0. So `      0` counts as zero, while `     10` and ` .22500000` do not, though they end
        // in 0 too. For an empty value `find_first_not_of` gives `npos`, which equals `size() - 1`
        // wrapped round, and `ends_with` is what then makes the answer false.
        const bool zero = value.find_first_not_of(' ') == value.size() - 1 && value.ends_with('0');
        shows.push_back({3, columns[box++], value, zero ? black : yellow, zero ? white : blue});
    }
    return shows;
}

// Uses `status_frame` while it is being built, so it has to stand below it: the globals of one
// source file are initialised in the order in which they are defined. The KH of .225 fills its box
// to the last column, 47 to 56.
const Shows status_header = header("Benzene", {"  1.990", "  1.910", " .22500000", "     10"});

/// Rows that stand empty between the texts of a screen.
Shows blank_rows(std::initializer_list<int> rows) {
    // Static, so that the blanks are still there after the return for a `Shown` that views them
    // and does not copy them. The same string serves every row asked for.
    static const std::string blanks(Screen::max_columns, ' ');
    Shows shows;
    for (const int row : rows) shows.push_back({row, 1, blanks});
    return shows;
}

/// The blanks before `column` on the rows from `first` to `last`.
Shows blanks_before(int column, int first, int last) {
    // Static for the same reason as in `blank_rows`. The part cut from it is taken through a
    // `string_view`, because `std::string::substr` would make a temporary that is gone at the end
    // of the statement.
    static const std::string blanks(Screen::max_columns, ' ');
    Shows shows;
    // Both ends are included. For `blanks_before(50, 24, 24)` the result is a single entry of 49
    // blanks in row 24, which ends right before a message that starts in column 50.
    for (int row = first; row <= last; ++row)
        shows.push_back({row, 1, std::string_view{blanks}.substr(0, column - 1)});
    return shows;
}

/// The refusal of a menu answer near the foot of the screen.
const Shows value_out_of_range{
    {24, 50, "Value out of range"},
    {25, 50, "Press ENTER to continue "},
};

TEST_F(Screens, TitleAndMainMenu) {
    // The title is what stands before any key is typed, so the case has no keys. It needs `start`,
    // which begins at the title and its question about graphics; `run`, used for the cases further
    // down, begins at the main menu, as `run({})` shows.
    const ScreenCase title{
        "title",
        {},
        {
            {1, 24, "█▀▀▄ █▀▀▄ ▄▀▀▄ █▄ █ ▀▀█▀▀ ▀█▀ ▀▄ ▄▀", yellow, blue},
            {2, 24, "█▀▀▄ █▄▄▀ █▄▄█ █▀██   █    █   ▐█▌", yellow, blue},
            {3, 24, "█▄▄▀ █ ▀▄ █  █ █  █   █   ▄█▄ ▄▀ ▀▄", yellow, blue},
            {5, 24, "     Version 3.50L - 9/94", yellow, blue},
            {7, 15, "Environmental Partitioning of an Organic Chemical", yellow, blue},
            {9, 1, "Press enter to continue (H if no graphics or E for EGA) --> ", yellow, blue},
        }};
    // `expect_screens` takes a span of cases, and `{&title, 1}` makes one of the single case
    // without a vector around it.
    test::expect_screens([&](const Inputs& keys) { return start(keys); }, {&title, 1});

    // As wide as the box, whose texts are 31 characters long and fill the columns 25 to 55. Blanks
    // have no ink to compare, so what these rows really hold is the black background above and
    // below the items.
    const std::string black_band(31, ' ');
    const Shows main_menu{
        {8, 25, "           MAIN MENU           ", black, brown},
        {9, 25, black_band, black, black},
        {10, 25, "  1. NEW DATA AND RETARDATION  ", blue, white},
        {11, 25, "  2. CHEM.BRX FILE ENTRY       ", blue, white},
        {12, 25, "  3. HALF LIFE CALCULATION     ", blue, white},
        {13, 25, "  4. GROUND WATER CALCULATION  ", blue, white},
        {14, 25, "  5. ECO SYSTEM EXAMINATION    ", blue, white},
        {15, 25, "  6. ADD TO CHEM.BRX FILE      ", blue, white},
        {16, 25, "  7. EXIT PROGRAM              ", blue, white},
        {17, 25, black_band, black, black},
        {18, 25, "     Choose option --> ? ", black, brown},
        {23, 45, "Enter [H] for help menu", black, brown},
    };
    // The box stands on the blue of the page from column 25 to 55.
    Shows box_sides;
    // One column to the left and one to the right of the box, on each of its rows from the heading
    // to the question. A box drawn a column too wide would put its own colours there.
    for (int row = 8; row <= 18; ++row) {
        box_sides.push_back({row, 24, " ", yellow, blue});
        box_sides.push_back({row, 56, " ", yellow, blue});
    }
    // The refusal is laid over the menu, which has to stay whole beneath it, with the refused 8
    // still in column 50, where the question ends: it starts in column 25 and is 25 characters
    // long. After ENTER the menu is back. The two cases of saving show that item 6 asks first and
    // names the chemical only once the answer is y.
    const std::vector<ScreenCase> cases{
        {"main menu", {}, status_header + main_menu + box_sides},
        {"a refused item",
         {"8"},
         status_header + main_menu + value_out_of_range + Shows{{18, 50, "8"}}},
        {"asked again", {"8", enter}, status_header + main_menu + box_sides},
        {"saving to the file",
         {"6"},
         status_header + Shows{{10, 10, "Do you wish to save data to CHEM.BRX file? [Y, N] "}}},
        {"saved",
         {"6", "y"},
         status_header + Shows{{12, 10, "Benzene added to CHEM.BRX file "},
                               {13, 10, "Press ENTER to continue "}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // Each case starts from a renewed store and gets its chemical after that, so that
            // nothing an earlier case typed can reach a later one, and the order of the cases does
            // not matter.
            store = {};
            chemical = benzene;
            return run(keys);
        },
        cases);

    // The pictures of the boxes for sizes out of the common: 2E9 and 5E-5 for KH, 2E6 and 5E-4
    // days. Nine digits are the most a KH may have in full, as 999999900 does; 1E9 has ten and
    // takes the exponent form, which leaves the box whole. Likewise six for a half-life in days.
    for (const auto& [extreme, henry_constant, half_life] :
         {std::tuple{Chemical{1.99F, 1.91F, 2e9F, 2e6F, "Extreme"}, "  2000E+06", " 20E+05"},
          {Chemical{1.99F, 1.91F, 5e-5F, 5e-4F, "Extreme"}, " .5000E-04", "5.0E-04"},
          {Chemical{1.99F, 1.91F, 999'999'900.0F, 10, "Extreme"}, " 999999900", "     10"},
          {Chemical{1.99F, 1.91F, 1e9F, 10, "Extreme"}, "  1000E+06", "     10"},
          {Chemical{1.99F, 1.91F, 10, 999'999, "Extreme"}, "        10", " 999999"},
          {Chemical{1.99F, 1.91F, 10, 1e6F, "Extreme"}, "        10", " 10E+05"}}) {
        // The extremes are put into the store directly and not typed, and `run({})` stops at the
        // main menu, whose boxes show them at once. The name and the two logarithms stay the same
        // in all six, so a difference can come only from the picture of KH or of the half-life.
        store = {};
        chemical = extreme;
        EXPECT_EQ(differences(run({}).screen(),
                              header("Extreme", {"  1.990", "  1.910", henry_constant, half_life})),
                  "");
    }

    // The box has black bars above and below the items, and the program leaves in white on black.
    const test::Transcript shown = run({});
    // The transcript above has a name, so that it lives as long as this reference into it.
    const Screen& menu = shown.screen();
    // Looks at the cells one by one, over the 31 columns of the box, and names the column in a
    // failure. This checks the background without relying on how a table entry of blanks is
    // compared.
    for (int column = 25; column < 25 + 31; ++column) {
        EXPECT_EQ(menu.cell(9, column).background, black) << column;
        EXPECT_EQ(menu.cell(17, column).background, black) << column;
    }
    // The blue of the menus reaches the edge of the screen.
    EXPECT_EQ(menu.border(), blue);
    EXPECT_EQ(run(to_half_life_menu).screen().border(), blue);
    // Item 7 ends the program. What it leaves is more than the colours for the next text: the cell
    // at the top left shows that the page itself has been cleared to black, and the border has
    // lost the blue of the menus as well.
    const test::Transcript ended = run({"7"});
    const Screen& left = ended.screen();
    EXPECT_EQ(left.foreground(), white);
    EXPECT_EQ(left.background(), black);
    EXPECT_EQ(left.cell(1, 1).background, black);
    EXPECT_EQ(left.border(), black);
}

TEST_F(Screens, ChemicalFile) {
    // The order of the steps matters here. The first screen needs a sandbox without a CHEM.BRX;
    // then benzene is saved, which creates the file; then a second chemical is added by hand, and
    // the listing shows both. What the file holds and what the listing shows differ: the file has
    // the plain Koc and BCF and the inverse of KH, the listing their logarithms and KH itself.
    EXPECT_EQ(differences(run({"2"}).screen(), Shows{{19, 1, "There are no available files"},
                                                     {20, 1, "Press ENTER to continue "}}),
              "");
    chemical = benzene;
    // Item 6 and the y write the file. Its numbers are 10^1.99 = 97.72372, 10^1.91 = 81.28305 and
    // 1 / 0.225 = 4.444444, each with seven digits, and the half-life of 10 as it is.
    run({"6", "y"});
    // One chemical a line: the name quoted, then Koc, BCF, 1/KH and the half-life.
    EXPECT_EQ(differences(test::lines_of(sandbox.read("CHEM.BRX")),
                          Shows{{1, 1, "\"Benzene\",97.72372,81.28305,4.444444,10"}}),
              "");
    // The line is 39 characters long: 9 for the quoted name, 8 for each of the three numbers, 2
    // for the half-life and 4 commas. What follows has to be the one line end and nothing else,
    // neither a blank line nor an end mark, since the next record is put straight behind it.
    EXPECT_EQ(sandbox.read("CHEM.BRX").substr(39), "\r\n");
    // Water tries the smallest entries: a Koc and a BCF of 1, whose logarithms are 0, and an
    // inverse KH of 0, for which the listing must show a KH of 0 and not attempt 1 / 0.
    sandbox.write("CHEM.BRX", sandbox.read("CHEM.BRX") + "\"Water\",1,1,0,0\r\n");

    // The two chemicals are numbered from 1 in the order of the file, and that number is what the
    // question at the foot asks for. The values come back through the logarithm, so that 97.72372
    // is 1.990 again, and 1 / 4.444444 is 2.250E-01.
    const Shows listing{
        {1, 20, "Page  1 of  1  listing  2 compounds", white, black},
        {2, 42, "LKOC", white, black},
        {2, 53, "LBCF", white, black},
        {2, 64, "H", white, black},
        {2, 70, "HL-days", white, black},
        {3, 1, "   1  Benzene", yellow, black},
        {3, 35, "      1.990      1.910   2.250E-01      10", yellow, black},
        {4, 1, "   2  Water", yellow, black},
        {4, 35, "      0.000      0.000   0.000E+00       0", yellow, black},
        {23, 20, "Press N for next page, P for previous page", white, black},
        {24, 20, "or enter number of sample to be retrieved ? ", white, black},
    };
    // With a single page, P has nowhere to go and must leave the listing as it is, with the
    // message row blank. The 3 is one more than the two compounds listed. A valid number does not
    // take the chemical over yet: it shows its values on a new screen and asks for Y, N or Esc.
    const std::vector<ScreenCase> cases{
        {"listing", {"2"}, listing},
        {"the previous page", {"2", "p"}, listing + Shows{{25, 20, "                   "}}},
        {"refused",
         {"2", "3"},
         listing + Shows{{24, 64, "3"}, {25, 20, "Input out of range Press ENTER to continue "}}},
        {"chosen",
         {"2", "1"},
         {{1, 1, "Benzene"},
          {1, 30, "      1.990      1.910   2.250E-01      10"},
          {2, 1, "If you wish to use this analysis ENTER "},
          {3, 1, "          (Y)es,"},
          {4, 1, "       or (N)o for next chemical, "},
          {5, 1, "       or (E)sc to return without new data --> "}}},
    };
    // The store is not renewed between these cases. They depend on the file in the sandbox, and
    // the last of them stops at the question before the chemical would be taken over.
    test::expect_screens([&](const Inputs& keys) { return run(keys); }, cases);
}

/// The brighter refusal of the property screens.
const Shows property_out_of_range{
    {24, 50, "Value out of range", Color::bright_white},
    {25, 50, "Press ENTER to continue? "},
};

TEST_F(Screens, PropertyEntry) {
    // The lists of keys build on one another, each going on from the one before to the first
    // question of the next property, so a change of the dialogue early on shifts all that follow.
    // This one goes from the main menu through item 1 twice and gives the name, whose comma must
    // not split it.
    const Inputs to_identity{"1", "1", "Test, pure"};
    // Answers the molecular weight, the melting point and the boiling point, and ends at the list
    // of the four entries, in which number 5 goes on.
    const Inputs to_review = to_identity + Inputs{"100", "5.5", "80.1"};
    // The 5 leaves the list of names and points, and the 1 says that one vapour pressure will
    // follow.
    const Inputs to_vapour_pressure = to_review + Inputs{"5", "1"};
    // 95 in unit 2, which is mm Hg. The next 2 is an item of the list of entered values: with one
    // value entered, that value is item 1 and NO MORE CHANGES is item 2. The last 1 is the count
    // of solubilities. The two lists below follow the same pattern of value, unit, 2 and count.
    const Inputs to_solubility = to_vapour_pressure + Inputs{"95", "2", "2", "1"};
    const Inputs to_kow = to_solubility + Inputs{"1000", "1", "2", "1"};
    const Inputs to_henry_constant = to_kow + Inputs{"2", "2", "2", "1"};
    // What the boxes show while nothing is known: no name and four zeros, which `header` expects
    // in black on white.
    const Shows empty_header = header("", {"      0", "      0", "         0", "      0"});
    // The prompt in row 13 starts in column 13 and is 15 characters long, which is why the refused
    // answer is looked for in column 28.
    const Shows first_menu{
        {6, 13, "  NEW DATA AND RETARDATION MENU  ", black, white},
        {8, 10, "1. Enter new data for parameter estimation", yellow, blue},
        {9, 10, "2. Direct input or edit and retardation coefficient calculation", yellow, blue},
        {10, 10, "3. Edit multiple parameter entries", yellow, blue},
        {11, 10, "4. Return to main program", yellow, blue},
        {23, 45, "Enter [H] for help menu", black, white},
        {13, 13, "Choose option? ", yellow, blue},
    };
    // The cases go through the dialogue in its order, two or three per property: the count, the
    // value, the unit, the list with the conversion, and a correction. A count of 0 skips a
    // property, as the KH before the Koc cases. The formula with eight counts stops at the ninth
    // question, in row 20, as each takes two rows from row 4 on; one more empty answer completes
    // it and opens the edit list. After the refused correction, the blanks from column 37 on show
    // that nothing of the long number is left.
    const std::vector<ScreenCase> cases{
        {"first menu", {"1"}, empty_header + first_menu},
        {"a refused item",
         {"1", "5"},
         empty_header + first_menu + property_out_of_range + Shows{{13, 28, "5"}}},
        {"asked again", {"1", "5", enter}, empty_header + first_menu},
        {"name", {"1", "1"}, {{1, 10, "SAMPLE NAME        --> ", yellow, blue}}},
        {"molecular weight", to_identity, {{1, 1, "Mol. Wt or C to calculate it --> "}}},
        {"no molecular weight",
         to_identity + Inputs{"0"},
         {{1, 1, "Mol. Wt or C to calculate it --> 0"},
          {2, 1, "Molecular weight must be > 0 "},
          {3, 1, "Press ENTER to continue "}}},
        {"formula",
         to_identity + Inputs{"c"},
         {{2, 30, "Enter molecular formula"}, {4, 1, "# C ATOMS     --> "}}},
        {"formula, all atoms",
         to_identity + Inputs{"c", "6", "6", "", "", "", "", "", ""},
         {{8, 1, "# N ATOMS     --> "},
          {10, 1, "# S ATOMS     --> "},
          {12, 1, "# P ATOMS     --> "},
          {14, 1, "# O ATOMS     --> "},
          {16, 1, "# Cl ATOMS    --> "},
          {18, 1, "# F ATOMS     --> "},
          {20, 1, "# Br ATOMS    --> "}}},
        {"formula edited",
         to_identity + Inputs{"c", "6", "6", "", "", "", "", "", "", ""},
         {{1, 30, "Edit data"},
          {3, 30, "1. # C =  6 "},
          {4, 30, "2. # H =  6 "},
          {5, 30, "3. # N =  0 "},
          {6, 30, "4. # S =  0 "},
          {7, 30, "5. # P =  0 "},
          {8, 30, "6. # Cl=  0 "},
          {9, 30, "7. # F =  0 "},
          {10, 30, "8. # Br=  0 "},
          {11, 30, "9. # O =  0 "},
          {13, 1, "MWT =  78.114 "},
          {15, 1, "Do you want to make any changes? [Y or N] ? "}}},
        {"formula kept",
         to_identity + Inputs{"c", "6", "6", "", "", "", "", "", "", "", "n"},
         {{1, 10, "Sample name          = Test, pure"},
          {3, 10, "Molecular Weight     =  78.114 "}}},
        {"an atom changed",
         to_identity + Inputs{"c", "6", "6", "", "", "", "", "", "", "", "y", "6"},
         {{15, 1, "Do you want to make any changes? [Y or N] ? y"},
          {16, 1, "Number to be changed --> 6"},
          {17, 1, "# Cl--> ? "}}},
        {"melting and boiling points",
         to_identity + Inputs{"100"},
         {{1, 10, "Sample name          = Test, pure"},
          {3, 10, "Molecular Weight     =  100 "},
          {5, 10, "Melt. Pt C         --> "}}},
        {"boiling point", to_identity + Inputs{"100", "5.5"}, {{7, 10, "Boil. Pt C         --> "}}},
        {"identity reviewed",
         to_review,
         {{3, 20, "1. NAME"},
          {3, 40, "Test, pure"},
          {4, 20, "2. MOLECULAR WT"},
          {4, 40, " 100 "},
          {5, 20, "3. MELTING PT"},
          {5, 40, " 5.5 "},
          {6, 20, "4. BOILING PT"},
          {6, 40, " 80.1 "},
          {7, 20, "5. NO MORE CHANGES"},
          {9, 25, "Choice --> "}}},
        {"identity changed", to_review + Inputs{"3"}, {{15, 25, "NEW MELT. PT "}}},
        {"the melting point alone changed",
         to_review + Inputs{"3", "10"},
         {{5, 40, " 10 "}, {6, 40, " 80.1 "}, {9, 25, "Choice --> "}}},
        {"boiling point changed", to_review + Inputs{"4"}, {{15, 25, "NEW BOIL. PT "}}},
        {"count of vapour pressures",
         to_review + Inputs{"5"},
         {{3, 10, "Number of Vapor Pressure values to be entered  (Max. = 5) "}}},
        {"vapour pressure",
         to_vapour_pressure,
         {{1, 10, "Enter vapor pressure and units from list"},
          {3, 10, "Vapor pressure unit options"},
          {4, 15, "1. atmos."},
          {5, 15, "2. mm Hg (Torr) *"},
          {6, 15, "3. kilo Pascals"},
          {7, 15, "4. bars"},
          {8, 15, "5. psi OR psia"},
          {13, 1, "# 1 "},
          {13, 10, "Vap. Press.        --> "}}},
        {"its unit", to_vapour_pressure + Inputs{"95"}, {{14, 10, "V. P. units        --> "}}},
        {"vapour pressures reviewed",
         to_vapour_pressure + Inputs{"95", "2"},
         {{3, 25, " ENTERED VAPOR PRESSURES"},
          {3, 60, "V.P. mm Hg"},
          {5, 20, " 1 "},
          {5, 25, " 95 "},
          {5, 40, " mm Hg"},
          {5, 60, " 95 "},
          {6, 20, " 2 "},
          {6, 25, "NO MORE CHANGES"},
          {8, 25, "Choice --> "}}},
        {"a vapour pressure corrected",
         to_vapour_pressure + Inputs{"95", "2", "1"},
         {{15, 25, "NEW V. P. --> "}}},
        {"count of solubilities",
         to_vapour_pressure + Inputs{"95", "2", "2"},
         {{3, 10, "Number of solubility values to be entered (Max =5) "}}},
        {"solubility",
         to_solubility,
         {{1, 10, "Enter solubility and units from list"},
          {3, 10, "Solubility options"},
          {4, 15, "1. mg/l or ppm *"},
          {5, 15, "2. mmole/l"},
          {6, 15, "3. micromole/l"},
          {7, 15, "4. mole fraction"},
          {12, 1, "# 1 "},
          {12, 10, "Solubility         --> "}}},
        {"its unit", to_solubility + Inputs{"1000"}, {{13, 10, "Solubility units   --> "}}},
        {"solubilities reviewed",
         to_solubility + Inputs{"1000", "1"},
         {{3, 25, "ENTERED SOLUBILITY VALUES"},
          {3, 60, "SOLUBILITY IN mg./L"},
          {5, 25, " 1000 "},
          {5, 40, " mg/L or ppm"},
          {5, 60, " 1000 "},
          {6, 25, "NO MORE CHANGES"}}},
        {"a solubility corrected",
         to_solubility + Inputs{"1000", "1", "1"},
         {{15, 25, "NEW SOL. --> "}}},
        {"count of Kow values",
         to_solubility + Inputs{"1000", "1", "2"},
         {{3, 10, "Number of Kow values to be entered  (Max. = 5) "}}},
        {"Kow",
         to_kow,
         {{1, 10, "Enter Kow and type from list "},
          {3, 10, "Kow options"},
          {4, 15, "1. Kow "},
          {5, 15, "2. log Kow "},
          {12, 1, "# 1 "},
          {12, 10, "Kow                --> "}}},
        {"its type", to_kow + Inputs{"2"}, {{13, 10, "Type Kow           --> "}}},
        {"Kow values reviewed",
         to_kow + Inputs{"2", "2"},
         {{3, 25, "ENTERED Kow VALUES"},
          {3, 60, "log Kow"},
          {5, 25, " 2 "},
          {5, 40, " log Kow"},
          {5, 60, " 2 "},
          {6, 25, "NO MORE CHANGES"}}},
        {"a Kow corrected", to_kow + Inputs{"2", "2", "1"}, {{15, 25, "NEW Kow. --> "}}},
        {"count of KH values",
         to_kow + Inputs{"2", "2", "2"},
         {{3, 10, "Enter number of KH values to be entered  (Max. = 5) "}}},
        {"KH",
         to_henry_constant,
         {{1, 10, "Enter KH and units from list"},
          {3, 10, "KH unit options"},
          {4, 15, "1. atmos-m3 / mol"},
          {5, 15, "2. unitless *"},
          {6, 15, "3. atmos-m3 water/m3 air"},
          {7, 15, "4. 1/KH unitless"},
          {12, 1, "# 1 "},
          {12, 10, "KH value           --> "}}},
        {"its unit", to_henry_constant + Inputs{"10"}, {{13, 10, "KH units           --> "}}},
        {"KH values reviewed",
         to_henry_constant + Inputs{"10", "4"},
         {{3, 25, "ENTERED KH VALUES"},
          {3, 60, "UNITLESS KH"},
          {5, 25, " 10 "},
          {5, 35, "1/KH dimensionless)"},
          {5, 60, " .1 "},
          {6, 25, "NO MORE CHANGES"}}},
        {"a KH corrected", to_henry_constant + Inputs{"10", "4", "1"}, {{15, 25, "NEW KH. --> "}}},
        {"count of Koc values",
         to_henry_constant + Inputs{"10", "4", "2"},
         {{3, 10, "Number of Koc/Ksom values to be entered  (Max. = 5) "}}},
        {"Koc",
         to_kow + Inputs{"2", "2", "2", "0", "1"},
         {{1, 10, "Enter Koc or Ksom and type from list"},
          {3, 10, "Koc options"},
          {4, 15, "1. Koc "},
          {5, 15, "2. log Koc"},
          {6, 15, "3. Ksom"},
          {7, 15, "4. log Ksom"},
          {12, 1, "# 1 "},
          {12, 10, "Koc or Ksom       --> "}}},
        {"its type",
         to_kow + Inputs{"2", "2", "2", "0", "1", "100"},
         {{13, 10, "Koc type          --> "}}},
        {"Koc values reviewed",
         to_kow + Inputs{"2", "2", "2", "0", "1", "100", "3"},
         {{3, 25, "ENTERED Koc VALUES"},
          {3, 60, "Log Koc"},
          {5, 25, " 100 "},
          {5, 40, " Ksom"},
          // log10(100 × 1.724)
          {5, 60, " 2.236537 "},
          {6, 25, "NO MORE CHANGES"}}},
        {"a Koc corrected",
         to_kow + Inputs{"2", "2", "2", "0", "1", "100", "3", "1"},
         {{15, 25, "NEW Koc --> "}}},
        {"a refused correction, asked again on its cleared row",
         to_kow + Inputs{"2", "2", "2", "0", "1", "100", "3", "1", "-1234567890123", enter},
         blanks_before(25, 15, 15) +
             Shows{{15, 25, "NEW Koc --> "},
                   {15, 37, "                                            "}}},
        {"count of BCF values",
         to_kow + Inputs{"2", "2", "2", "0", "0"},
         {{3, 10, "Number of BCF values to be entered  (Max. = 5) "}}},
        {"BCF",
         to_kow + Inputs{"2", "2", "2", "0", "0", "1"},
         {{1, 10, "Enter BCF type from list"},
          {3, 10, "BCF options"},
          {4, 15, "1. BCF "},
          {5, 15, "2. log BCF"},
          {12, 1, "# 1 "},
          {12, 10, "BCF               --> "}}},
        {"its type",
         to_kow + Inputs{"2", "2", "2", "0", "0", "1", "1000"},
         {{13, 10, "BCF type          --> "}}},
        {"BCF values reviewed",
         to_kow + Inputs{"2", "2", "2", "0", "0", "1", "1000", "1"},
         {{3, 25, "ENTERED BCF VALUES"},
          {3, 60, "Log BCF"},
          {5, 25, " 1000 "},
          {5, 40, " BCF"},
          {5, 60, " 3 "},
          {6, 25, "NO MORE CHANGES"}}},
        {"a BCF corrected",
         to_kow + Inputs{"2", "2", "2", "0", "0", "1", "1000", "1", "1"},
         {{15, 25, "NEW BCF --> "}}},
        {"a value refused", to_vapour_pressure + Inputs{"-1"}, property_out_of_range},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // The dialogue would not begin at the same question with a name already stored, as the
            // case of replaced data further down shows, so each case starts from nothing.
            store = {};
            return run(keys);
        },
        cases);

    // Each unit's label in the review, for a value of 1, and what 1 is in the unit of the review
    // (the molecular weight being 100).
    const Inputs to_koc = to_kow + Inputs{"2", "2", "2", "0", "1"};
    // Reaches the value of the first BCF: after the Kow come a count of 0 for KH, a count of 0 for
    // Koc and a count of 1 for BCF.
    const Inputs to_bcf = to_kow + Inputs{"2", "2", "2", "0", "0", "1"};
    // A row for each unit that the cases above leave out. `entry` only refers to one of the lists
    // of keys, which are named variables and so outlive the table; a list put together inside a
    // row would not serve here unless it lived as long. The column is 35 for KH, whose labels are
    // longer, and 40 for the rest. Among the results, 1 µmol/L × 100 g/mol is .1 mg/L, a mole
    // fraction of 1 is 55510 mmol/L × 100, and one Ksom step adds log10(1.724) = .236537.
    const struct {
        const Inputs& entry;
        std::string_view unit_code;
        int column;
        std::string_view label;
        std::string_view converted;
    } units[] = {
        {to_vapour_pressure, "1", 40, " atmos", " 760 "},
        {to_vapour_pressure, "3", 40, " kilopascals", " 7.501 "},
        {to_vapour_pressure, "4", 40, " Bars", " 750.1 "},
        {to_vapour_pressure, "5", 40, "   psi", " 51.72 "},
        {to_solubility, "2", 40, " mmole/L", " 100 "},
        {to_solubility, "3", 40, " micromole/L", " .1 "},
        {to_solubility, "4", 40, " mole fraction", " 5551000 "},
        {to_kow, "1", 40, " Kow", " 0 "},
        {to_henry_constant, "1", 35, " atmos-m3 / mol", " 40.87463 "},
        {to_henry_constant, "2", 35, " dimensionless", " 1 "},
        // 1 / 55510 / 0.02446505
        {to_henry_constant, "3", 35, " atmos-m3 water/m3 air)", " 7.363472E-04 "},
        {to_koc, "1", 40, " Koc", " 0 "},
        {to_koc, "2", 40, " log Koc", " 1 "},
        {to_koc, "4", 40, " log Ksom", " 1.236537 "},
        {to_bcf, "2", 40, " log BCF", " 1 "},
    };
    // The rows become ordinary cases, so that a failure is reported in the same way; the label of
    // the unit also serves as the name of the case.
    std::vector<ScreenCase> labels;
    for (const auto& [entry, unit_code, column, label, converted] : units) {
        // Types the value 1 and then the unit, which leads to the list of entered values. The 1 in
        // column 20 is the number of the item and the 1 in column 25 the value as entered; the
        // converted one stands in column 60.
        labels.push_back(
            {label,
             entry + Inputs{"1", std::string{unit_code}},
             {{5, 20, " 1 "}, {5, 25, " 1 "}, {5, column, label}, {5, 60, converted}}});
    }
    test::expect_screens(
        [&](const Inputs& keys) {
            store = {};
            return run(keys);
        },
        labels);

    // Has a table and a runner of its own, because the warning comes only when there is a named
    // chemical to lose. With an empty store the same two keys lead straight to the question for
    // the name.
    const std::vector<ScreenCase> replacing{
        {"data replaced",
         {"1", "1"},
         status_header + first_menu +
             Shows{{13, 28, "1"},
                   {15, 20, "Are you sure you want to do this?", Color::light_red, blue},
                   {16, 20, "Your data entries will be lost and overwritten.", Color::light_red},
                   {17, 20, "If you want to edit the data use menu option 3.", Color::light_red},
                   {18, 20, "If you want to replace your data enter C(ontinue)", Color::light_red},
                   {19, 20, "Any other key will return to previous menu ", Color::light_red}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            store = {};
            // The name in the store is what brings up the warning.
            chemical = benzene;
            return run(keys);
        },
        replacing);
}

/// The worked example of `new_data`, as the EDIT & EVALUATION MENU shows it. KH is that of 95 mm Hg
/// over 1000 mg/L: 95 / (1000 × 298.15) × 16.04 × 100.
const Shows evaluated_header =
    header("Test, pure", {"  2.007", "  0.375", " .51108503", "      0"});

/// Two vapour pressures, .05 and 15 mm Hg, the first below the size where the pictures change;
/// two entered KH, .05 and .5; log Koc 2 and 3; log BCF 1 and 2. Ends at the evaluation menu.
const Inputs second_data = Inputs{"1", "1", "Second", "100", "5.5", "80.1", "5"} +
                           Inputs{"2", ".05", "2", "15", "2", "3"} + Inputs{"1", "1000", "1", "2"} +
                           Inputs{"1", "2", "2", "2"} + Inputs{"2", ".05", "2", ".5", "2", "3"} +
                           Inputs{"2", "2", "2", "3", "2", "3"} +
                           Inputs{"2", "1", "2", "2", "2", "3"};

/// Its means: log Koc (5 × 5 + 2.167 + 4 × 1.967) / 15; log BCF (5 × 3 + 5 × 0.375) / 15; KH
/// (5 × .55 + 4 × (2.690E-4 + 8.070E-2)) / 18, the pairs being .05 and 15 mm Hg over 1000 mg/L.
const Shows second_header = header("Second", {"  2.336", "  1.125", " .17077036", "      0"});

/// A chemical that boils at 300 °C, without measured vapour pressures: its estimated vapour
/// pressure, 760 e^-12.236 = .003684 mm Hg, and its solubility, .5 mg/L and 10^-5.49 × 100000 =
/// .3236 mg/L from its log Kow of 6, are below the sizes where the pictures change. Its log Koc is
/// (3.979 + 4 × 5.283) / 5; its log BCF 0.935 × 6 - 1.495; without any KH but that from the
/// estimated vapour pressure, which is not weighed in, KH stays 0.
const Inputs third_data = Inputs{"1", "1", "Third", "100", "5.5", "300", "5", "0"} +
                          Inputs{"1", ".5", "1", "2"} + Inputs{"1", "6", "2", "2", "0", "0", "0"};
const Shows third_header = header("Third", {"  5.023", "  4.115", "         0", "      0"});

/// A vapour pressure of 10 mm Hg and nothing else measured: no solubility to pair it with, and
/// so no KH from it or from the estimated vapour pressure, and every mean stays 0.
const Inputs vapour_pressure_alone = Inputs{"1", "1", "Testchem", "100", "20", "80", "5"} +
                                     Inputs{"1", "10", "2", "2"} + Inputs{"0", "0", "0", "0", "0"};
const Shows vapour_pressure_alone_header =
    header("Testchem", {"      0", "      0", "         0", "      0"});

/// A chemical that boils at -50 °C and melts at -60 °C, with a solubility of 1000 mg/L and nothing
/// else: x = -(4.4 + ln 223.15) (1.803 × .74845 - 1.803 - .803 ln .74845) = 2.1663, and so an
/// estimated vapour pressure of 760 e^2.1663 = 6632 mm Hg, above 1 atm. Its log Koc is that of the
/// solubility alone, as in `new_data`; KH stays 0.
const Inputs boiling_data = Inputs{"1", "1", "Boiling", "100", "-60", "-50", "5", "0"} +
                            Inputs{"1", "1000", "1", "2"} + Inputs{"0", "0", "0", "0"};
const Shows boiling_header = header("Boiling", {"  2.167", "      0", "         0", "      0"});

/// Each entered value exactly where its pictures change: a vapour pressure of .1 mm Hg, a
/// solubility of 1 mg/L and a KH of .1, one of each, so that each mean is the value itself. A value
/// at the size where the picture changes takes the picture of the larger values.
const Inputs limits_data = Inputs{"1", "1", "Limits", "100", "5.5", "80.1", "5"} +
                           Inputs{"1", ".1", "2", "2"} + Inputs{"1", "1", "1", "2", "0"} +
                           Inputs{"1", ".1", "2", "2"} + Inputs{"0", "0"};

// As wide as the space from column 5 to column 59, so that on paper the heading of the means, in
// column 60, follows it directly.
const std::string_view dashes_55 = "-------------------------------------------------------";

// The keys of these cases start with one of the data lists above, which end at the evaluation
// menu, so what is added is a choice of this menu. `new_data` has one value of each kind that the
// estimates need; the other lists are for small values, for large ones, for values exactly at a
// limit and for a chemical without a solubility.
TEST_F(Screens, EvaluationMenu) {
    // Its prompt in row 19 begins in column 28 and is 18 characters long, so a typed answer, such
    // as the refused 11, stands in column 46.
    const Shows evaluation_menu{
        {6, 28, "  EDIT & EVALUATION MENU  ", Color::magenta, white},
        {8, 25, "1. Edit Name, M.Wt, B.Pt, M.Pt & V.P.", yellow, blue},
        {9, 25, "2. Edit solubility & Kow", yellow, blue},
        {10, 25, "3. Edit Koc", yellow, blue},
        {11, 25, "4. Edit BCF", yellow, blue},
        {12, 25, "5. Edit KH", yellow, blue},
        {13, 25, "6. Edit weighting factors", yellow, blue},
        {14, 25, "7. View results", yellow, blue},
        {15, 25, "8. Print hard copy on printer", yellow, blue},
        {16, 25, "9. Calculate retardation coefficient", yellow, blue},
        {17, 25, "10. Return to main menu", yellow, blue},
        {23, 45, "Enter [H] for help menu", yellow, blue},
        {19, 28, "Choose option --> ", yellow, blue},
    };
    // The block of options that several edit screens share, at different heights: the heading in
    // `row`, the items in the rows right below it, and the prompt in a row given apart, since the
    // gap before it varies. With 17, four items and 23, the items take the rows 18 to 21 and the
    // row 22 stays free; with six items from 16 on there is no gap.
    const auto options = [](int row, std::initializer_list<std::string_view> items,
                            int prompt_row) {
        Shows shows{{row, 30, "OPTIONS"}};
        // `row` is a copy, raised before each use, so the first item goes into the row after the
        // heading.
        for (const std::string_view item : items) shows.push_back({++row, 20, item});
        shows.push_back({prompt_row, 23, "Choose option --> "});
        return shows;
    };
    // Within a screen the items are numbered through: on the first one the vapour pressures follow
    // the name, weight and two points, from 5 on, and on the second the Kow follow the
    // solubilities, which is why one of each allows only 2 - 2 for deletion. Screens of Koc and KH
    // stop for an ENTER before their options appear. The small values change from the plain
    // picture to one with an exponent, and the limits differ from screen to screen, so each kind
    // of value is tried on the edit screens and on the result pages.
    const std::vector<ScreenCase> cases{
        {"menu", new_data, evaluated_header + evaluation_menu},
        {"a refused item", new_data + Inputs{"11"},
         evaluated_header + evaluation_menu + property_out_of_range + Shows{{19, 46, "11"}}},
        // Boiling at 25 degrees C, x = 0 and so exactly 760 mm Hg: one atmosphere does not boil.
        {"an estimated vapour pressure of one atmosphere",
         Inputs{"1", "1", "Boiling", "100", "-60", "25", "5", "0"} + Inputs{"1", "1000", "1", "2"} +
             Inputs{"0", "0", "0", "0", "1"},
         {{10, 40, "V.P. =  760.000 mm Hg (calc)"}}},
        {"vapour pressure", new_data + Inputs{"1"},
         evaluated_header +
             Shows{{6, 2, "[1] Name    Test, pure"},
                   {7, 2, "[2] Mol. Wt. =  100 "},
                   {8, 2, "[3] Melt. Pt =  5.5  degrees C"},
                   {9, 2, "[4] Boil. Pt =  80.1  degrees C"},
                   {8, 40, "M.Pt =  -40.70 (Calc)"},
                   {9, 40, "B.Pt =  124.96 (Calc)"},
                   {10, 40, "V.P. =  100.518 mm Hg (calc)"},
                   {11, 25, "Vapor pressure in mm Hg"},
                   {12, 2, "[5] V.P.(1)  =   95.00"}} +
             options(17,
                     {"1. Edit data", "2. Add another vapor pressure", "3. Delete a vapor pressure",
                      "4. Return to previous menu"},
                     23)},
        {"an item to change",
         new_data + Inputs{"1", "1"},
         {{17, 10, "Select item to be changed or press ENTER to return --> "}}},
        {"the name changed", new_data + Inputs{"1", "1", "1"}, {{19, 20, "New name     "}}},
        // Back at the options with the melting point kept, and the estimates from 10^(3 - 4/8)
        // - 273.15 = 43.08 °C and 0.5839 · 43.08 - 113.657715 = -88.50 °C.
        {"the molecular weight changed",
         new_data + Inputs{"1", "1", "2", "64"},
         {{7, 2, "[2] Mol. Wt. =  64 "},
          {8, 2, "[3] Melt. Pt =  5.5  degrees C"},
          {8, 40, "M.Pt =  -88.50 (Calc)"},
          {9, 40, "B.Pt =   43.08 (Calc)"},
          {23, 23, "Choose option --> "}}},
        {"the melting point changed",
         new_data + Inputs{"1", "1", "3"},
         {{19, 20, "New Melt. Pt ? "}}},
        {"the boiling point changed",
         new_data + Inputs{"1", "1", "4"},
         {{19, 20, "New Boil. Pt ? "}}},
        {"a vapour pressure to delete",
         new_data + Inputs{"1", "3"},
         {{24, 20, "Enter vapor pressure number to be deleted (5+) --> "}}},
        {"solubility and Kow", new_data + Inputs{"2"},
         evaluated_header +
             Shows{{6, 15, "Entered solubility in mg/L or ppm"},
                   {6, 65, " MEAN"},
                   {7, 1, "[1] Sol(1) = 1000    "},
                   {7, 65, " 1000"},
                   {9, 15, "Sol calc from Kow in mg/L"},
                   {10, 1, "  3236    "},
                   {10, 65, " 3236"},
                   {12, 15, "Entered log Kow "},
                   {13, 1, "[2] Kow(1) = 2.000 "},
                   {13, 65, " 2.000"}} +
             options(16,
                     {"1. Edit data", "2. Add another solubility", "3. Delete a solubility",
                      "4. Add another Kow", "5. Delete a Kow", "6. Return to previous menu"},
                     23)},
        {"a solubility to delete",
         new_data + Inputs{"2", "3"},
         {{24, 20, "Enter solubility number to be deleted (1-5) --> "}}},
        {"a Kow to delete",
         new_data + Inputs{"2", "5"},
         {{24, 10, "Enter Kow number to be deleted ( 2 - 2 ) --> "}}},
        {"a Kow number of a solubility, refused",
         new_data + Inputs{"2", "5", "1"},
         {{24, 1, "         Enter Kow number to be deleted ( 2 - 2 ) -->                "}}},
        {"Koc", new_data + Inputs{"3"},
         evaluated_header +
             Shows{{6, 30, "Entered log Koc values"},
                   {6, 61, " MEAN"},
                   {8, 1, " Eq. #1    Eq. #2    Eq. #3    Eq. #4    Eq. #5    Eq. #6   "},
                   {10, 20, "Koc from solubility using 3 equations "},
                   {11, 1, " 1.990     2.462     2.049    "},
                   {11, 61, " 2.167   "},
                   {13, 25, "Koc from Kow using 6 equations"},
                   {14, 1,
                    " 2.465     1.868     1.790     1.900     1.878     1.903    "
                    " 1.967   "},
                   {24, 20, "Press ENTER to continue "}}},
        {"its options", new_data + Inputs{"3", enter},
         options(18,
                 {"1. Edit data", "2. Add another Koc", "3. Delete a Koc",
                  "4. Return to previous menu"},
                 23)},
        {"a Koc to change",
         new_data + Inputs{"3", enter, "1"},
         {{22, 10, "Select item to be changed or press ENTER to return --> "}}},
        {"a Koc to delete", new_data + Inputs{"3", enter, "3"},
         blank_rows({18, 19, 20, 21, 22, 23}) +
             Shows{{24, 20, "Enter Koc number to be deleted (1-5) --> "}}},
        {"BCF", new_data + Inputs{"4"},
         evaluated_header +
             Shows{{6, 20, "Entered log bioconcentration factor"},
                   {6, 65, "MEAN"},
                   {10, 25, "BCF calculated from Kow"},
                   {12, 1, "  0.375  "},
                   {12, 65, " 0.375"}} +
             options(17,
                     {"1. Edit data", "2. Add another BCF", "3. Delete a BCF",
                      "4. Return to previous menu"},
                     23)},
        {"a BCF to delete",
         new_data + Inputs{"4", "3"},
         {{24, 20, "Enter BCF number to be deleted (1-5) --> "}}},
        {"KH", new_data + Inputs{"5"},
         evaluated_header +
             Shows{{6, 10, "Entered Henry's law constants - dimensionless"},
                   {6, 65, " MEAN"},
                   {10, 10, "Henry's law values calculated from V.P. &  sol."},
                   {12, 1, "   0.511  "},
                   {13, 65, "   0.511"},
                   {15, 10, "Henry's law value calculated from estimated V.P. & sol."},
                   {17, 1, "   0.541    "},
                   {17, 65, "   0.541"},
                   {24, 20, "Press ENTER to continue "}}},
        {"KH of a vapour pressure alone", vapour_pressure_alone + Inputs{"5"},
         vapour_pressure_alone_header +
             Shows{{6, 10, "Entered Henry's law constants - dimensionless"},
                   {6, 65, " MEAN"},
                   {10, 10, "Henry's law values calculated from V.P. &  sol."},
                   {24, 20, "Press ENTER to continue "}} +
             blank_rows({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})},
        {"its options", new_data + Inputs{"5", enter},
         options(19,
                 {"1. Edit data", "2. Add another KH ", "3. Delete a KH ",
                  "4. Return to previous menu"},
                 24)},
        {"a KH to delete",
         new_data + Inputs{"5", enter, "3"},
         {{24, 20, "Enter KH  number to be deleted (1-5) --> "}}},
        {"four values, three to a line",
         new_data + Inputs{"4", "2", "1", "2"} + Inputs{"2", "1", "2"} + Inputs{"2", "1", "2"} +
             Inputs{"2", "1", "2"},
         {{8, 1, "[1] BCF(1) = 1.000 [2] BCF(2) = 1.000 [3] BCF(3) = 1.000"},
          {9, 1, "[4] BCF(4) = 1.000", {}, {}, true}}},
        {"a sixth value",
         new_data + Inputs{"4", "2", "1", "2"} + Inputs{"2", "1", "2"} + Inputs{"2", "1", "2"} +
             Inputs{"2", "1", "2"} + Inputs{"2", "1", "2"} + Inputs{"2"},
         {{24, 50, "Only 5 values are allowed", Color::bright_white},
          {25, 50, "Press ENTER to continue? "}}},
        {"a sixth Koc, with the options cleared away",
         new_data + Inputs{"3", enter} + Inputs{"2", "100", "1", enter} +
             Inputs{"2", "100", "1", enter} + Inputs{"2", "100", "1", enter} +
             Inputs{"2", "100", "1", enter} + Inputs{"2", "100", "1", enter} + Inputs{"2"},
         blank_rows({16, 17, 18, 19, 20, 21, 22, 23}) + blanks_before(50, 24, 24) +
             Shows{{24, 50, "Only 5 values are allowed", Color::bright_white},
                   {25, 50, "Press ENTER to continue? "}}},
        {"weights",
         new_data + Inputs{"6"},
         {{1, 30, "Mean weighting factors"},
          {3, 25, "1. Entered Koc values: weighting     =  5 "},
          {4, 25, "2. Koc derived from sol: weighting   =  1 "},
          {5, 25, "3. Koc derived from Kow: weighting   =  4 "},
          {7, 25, "4. Entered BCF values:   weighting   =  5 "},
          {8, 25, "5. BCF derived from Kow: weighting   =  5 "},
          {10, 25, "6. Entered Kh values:    weighting   =  5 "},
          {11, 25, "7. Kh derived from S & VP: weighting =  4 "},
          {12, 25, "8. Kh derived from est VP: weighting =  0 "},
          {13, 25, "9. Return to main menu "},
          {15, 27, "Choose weighting to be changed"},
          {16, 27, "zero excludes item from average --> ? "}}},
        {"a weight changed", new_data + Inputs{"6", "2"}, {{18, 27, "Enter new value --> ? "}}},
        {"the menu again after the weights", new_data + Inputs{"6", "9"},
         evaluated_header + evaluation_menu},
        {"results, first page", new_data + Inputs{"7"},
         evaluated_header +
             Shows{
                 {5, 1, "Mol. Wt. =  100 "},
                 {6, 1, "Melt. Pt =  5.5  degrees C"},
                 {6, 35, "M.Pt =  -40.70 (Calc)"},
                 {7, 1, "Boil. Pt =  80.1  degrees C"},
                 {7, 35, "B.Pt =  124.96 (Calc)"},
                 {8, 35, "V.P. =  100.518  mm Hg (Calc)"},
                 {9, 5, "-------------------------------------------------------  MEAN"},
                 {11, 1, "--------------------Entered vapor pressure in mm Hg--------------------"},
                 {12, 1, "    95.000 "},
                 {12, 61, "  95.000"},
                 {13, 1, "--------------------Entered solubility in mg/L--------------------"},
                 {14, 1, "1000      "},
                 {14, 61, " 1000     "},
                 {15, 20, "Solubility calculated from Kow"},
                 {16, 1, "3236      "},
                 {16, 61, "3236       "},
                 {17, 1,
                  "--------------------        Entered log Kow         --------------------"},
                 {18, 1, " 2.000    "},
                 {18, 61, " 2.000    "},
                 {25, 10, "Press ENTER for next page "}}},
        {"results, second page", new_data + Inputs{"7", enter},
         evaluated_header +
             Shows{
                 {5, 1,
                  "--------------------       Entered log Koc values       --------------------"},
                 {7, 20, "Koc from Solubility using 3 equations "},
                 {8, 1, " 1.990     2.462     2.049    "},
                 {8, 61, " 2.167   "},
                 {9, 20, "Koc from Kow using 6 equations"},
                 {10, 1, " 2.465     1.868     1.790     1.900     1.878     1.903     1.967   "},
                 {11, 1,
                  "-------------------- Entered log bioconcentration factor --------------------"},
                 {13, 25, "BCF calculated from Kow"},
                 {14, 1, "  0.375  "},
                 {14, 61, " 0.375"},
                 {25, 10, "Press ENTER for next page "}}},
        {"results, third page", new_data + Inputs{"7", enter, enter},
         evaluated_header +
             Shows{{5, 1,
                    "--------------------Henry's law constant - dimensionless--------------------"},
                   {6, 24, "Entered Henry's Law constant"},
                   {8, 10, "Henry's law values calculated from V.P. and sol."},
                   {9, 1, "V.P.( 1 ) =  0.511   "},
                   {10, 61, " 0.511   "},
                   {11, 20, "Henry's Law value from estimated V.P."},
                   {12, 11, " 0.541   "},
                   {12, 61, " 0.541   "},
                   {25, 10, "Press ENTER to return to menu; [P] for first page "}}},
        {"a vapour pressure alone, third page", vapour_pressure_alone + Inputs{"7", enter, enter},
         vapour_pressure_alone_header +
             Shows{{5, 1,
                    "--------------------Henry's law constant - dimensionless--------------------"},
                   {6, 24, "Entered Henry's Law constant"},
                   {25, 10, "Press ENTER to return to menu; [P] for first page "}} +
             blank_rows({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})},
        {"an estimated vapour pressure above 1 atm, third page",
         boiling_data + Inputs{"7", enter, enter},
         boiling_header +
             Shows{{5, 1,
                    "--------------------Henry's law constant - dimensionless--------------------"},
                   {6, 24, "Entered Henry's Law constant"},
                   {8, 20, "Henry's Law value from estimated V.P."},
                   {9, 1, "Press ENTER to return to menu; [P] for first page "}} +
             blank_rows({7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})},
        {"small vapour pressures", second_data + Inputs{"1"},
         second_header +
             Shows{{12, 2, "[5] V.P.(1)  = .50E-01"}, {13, 2, "[6] V.P.(2)  =   15.00"}}},
        {"entered Koc values", second_data + Inputs{"3"},
         second_header + Shows{{7, 1, "[1]  2.000  [2]  3.000  "}, {8, 61, " 2.500"}}},
        {"entered BCF values", second_data + Inputs{"4"},
         second_header + Shows{{8, 1, "[1] BCF(1) = 1.000 [2] BCF(2) = 2.000 "},
                               {8, 65, " 1.500"},
                               {12, 1, "  0.375  "},
                               {12, 65, " 0.375"}}},
        {"entered KH values", second_data + Inputs{"5"},
         second_header + Shows{{8, 1, "[1] HEN(1) =.50E-01 [2] HEN(2) = 0.500  "},
                               {8, 65, " 0.275"},
                               {12, 1, " .269E-03 "},
                               {13, 1, " .807E-01 "},
                               {14, 65, ".405E-01"},
                               {18, 1, "   0.541    "},
                               {18, 65, "   0.541"}}},
        {"small values, first page", second_data + Inputs{"7"},
         second_header + Shows{{12, 1, "  .500E-01    15.000 "}, {12, 61, "   7.525"}}},
        {"small values, second page", second_data + Inputs{"7", enter},
         second_header + Shows{{6, 1, " 2.000     3.000    "},
                               {6, 61, " 2.500    "},
                               {12, 1, " 1.000     2.000    "},
                               {12, 61, " 1.500  "}}},
        {"small values, third page", second_data + Inputs{"7", enter, enter},
         second_header + Shows{{7, 11, " .500E-01 0.500   "},
                               {7, 61, " 0.275   "},
                               {9, 1, "V.P.( 1 ) =  .269E-03"},
                               {10, 1, "V.P.( 2 ) =  .807E-01"},
                               {11, 61, " .405E-01"}}},
        {"small estimates", third_data + Inputs{"1"},
         third_header + Shows{{9, 2, "[4] Boil. Pt =  300  degrees C"},
                              // From the molecular weight of 100: 10^2.6 - 273.15 °C.
                              {9, 40, "B.Pt =  124.96 (Calc)"},
                              {10, 40, "V.P. =     .368E-02 mm Hg (calc)"}}},
        {"small solubilities", third_data + Inputs{"2"},
         third_header + Shows{{7, 1, "[1] Sol(1) = .50E+00 "},
                              {7, 65, ".50E+00"},
                              {10, 1, "  .324E+00"},
                              {10, 65, ".32E+00"},
                              {13, 1, "[2] Kow(1) = 6.000 "},
                              {13, 65, " 6.000"}}},
        {"from a large Kow", third_data + Inputs{"3"},
         third_header + Shows{{11, 1, " 3.806     4.245     3.888    "},
                              {11, 61, " 3.979   "},
                              {14, 1,
                               " 4.641     5.616     5.790     5.660     5.994     3.999    "
                               " 5.283   "}}},
        {"its BCF", third_data + Inputs{"4"},
         third_header + Shows{{12, 1, "  4.115  "}, {12, 65, " 4.115"}}},
        {"small estimates, first page", third_data + Inputs{"7"},
         third_header + Shows{{8, 35, "V.P. =     .368E-02 mm Hg (Calc)"},
                              {14, 1, "  .500E+00"},
                              {14, 61, "  .500E+00"},
                              {16, 1, "  .324E+00"},
                              {16, 61, "  .324E+00"}}},
        {"small estimates, third page", third_data + Inputs{"7", enter, enter},
         third_header + Shows{{8, 20, "Henry's Law value from estimated V.P."},
                              {9, 11, " .396E-01"},
                              {9, 61, " .396E-01"}}},
        // Without the .5, KH is (5 × .05 + 4 × (2.690E-4 + 8.070E-2)) / 13.
        {"one small KH", second_data + Inputs{"5", enter, "3", "2"},
         header("Second", {"  2.336", "  1.125", " .04414358", "      0"}) +
             Shows{{8, 1, "[1] HEN(1) =.50E-01 "}, {8, 65, ".50E-01"}}},
        {"one small vapour pressure",
         second_data + Inputs{"1", "3", "6", enter, "4", "7"},
         {{12, 1, "  .500E-01"}, {12, 61, ".500E-01"}}},
        // A vapour pressure of .05 mm Hg over .5 mg/L gives KH .05 / (.5 × 298.15) × 16.04 × 100.
        {"a small KH from the estimated vapour pressure",
         third_data + Inputs{"1", "2", ".05", "2", "4", "5"},
         header("Third", {"  5.023", "  4.115", " .53798425", "      0"}) +
             Shows{{12, 1, "   0.538  "},
                   {13, 65, "   0.538"},
                   {17, 1, " .396E-01   "},
                   {17, 65, ".396E-01"}}},
        // The edit screen changes the picture of a vapour pressure at 1 mm Hg, the results at .1.
        {"a vapour pressure of 1 mm Hg",
         limits_data + Inputs{"1", "2", "1", "2"},
         {{12, 2, "[5] V.P.(1)  = .10E+00"}, {13, 2, "[6] V.P.(2)  =    1.00"}}},
        {"a solubility of 1 mg/L",
         limits_data + Inputs{"2"},
         {{7, 1, "[1] Sol(1) =    1    "}, {7, 65, "    1"}}},
        {"a KH of .1",
         limits_data + Inputs{"5"},
         {{8, 1, "[1] HEN(1) = 0.100  "}, {8, 65, " 0.100"}}},
        {"values at the limits, first page",
         limits_data + Inputs{"7"},
         {{12, 1, "     0.100 "},
          {12, 61, "   0.100"},
          {14, 1, "   1      "},
          {14, 61, "    1     "}}},
        {"values at the limits, third page",
         limits_data + Inputs{"7", enter, enter},
         {{7, 11, " 0.100   "}, {7, 61, " 0.100   "}}},
        {"results again",
         new_data + Inputs{"7", enter, enter, "p"},
         {{11, 1, "--------------------Entered vapor pressure in mm Hg--------------------"}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // The data lists type in a new chemical from the first menu on, which takes an empty
            // store; otherwise the warning about lost data would swallow some of their keys.
            store = {};
            return run(keys);
        },
        cases);
    // The number of the Kow to delete is typed well to the right of its question.
    store = {};
    // The run stops while the question is open, so the cursor is where the answer would be typed.
    const auto kow_to_delete = run(new_data + Inputs{"2", "5"});
    // The question begins in column 10 and is 45 characters long, up to column 54, but the answer
    // is taken in column 60. The table above compares texts and cannot tell where the cursor is,
    // so this is checked by itself.
    EXPECT_EQ(std::pair(kow_to_delete.screen().row(), kow_to_delete.screen().column()),
              std::pair(24, 60));
}

// Prints one report after the other and compares them as lines of text. The pictures on paper are
// not those of the screen: widths and blanks differ, and a value that has an exponent on the
// screen may be plain here. After the first report, the printer's file is emptied before each
// further one, so that the rows count from the head of the report in question.
TEST_F(Screens, PropertyReport) {
    run(new_data + Inputs{"8"});
    // Row and column mean the line and the character of the printout. A half-life of 0 is printed
    // as .000E+00, though the screen shows a plain 0 for it. The form feed in row 46 closes the
    // page, and with one value of each kind this is the shortest full report; each further line of
    // values moves what follows down.
    const Shows page{
        {1, 30, "Test, pure"},
        {3, 1, "LOG Koc=  2.007   LOG BCF=  0.375   KH =   0.511   HL-days= .000E+00   "},
        {4, 5, dashes_55},
        {6, 1, "Mol. Wt. =  100 "},
        {7, 1, "Melt. Pt =  5.5  degrees C"},
        {7, 35, "M.Pt =  -40.70 (Calc)"},
        {8, 1, "Boil. Pt =  80.1  degrees C"},
        {8, 35, "B.Pt =  124.96 (Calc)"},
        {9, 35, "V.P. =  100.518 mm Hg (Calc)"},
        {11, 5, dashes_55},
        {11, 60, "  MEAN"},
        {12, 5, dashes_55},
        {13, 25, "Entered vapor pressure in mm Hg"},
        {14, 1, "  95.000  "},
        {14, 61, " 95.000"},
        {15, 5, dashes_55},
        {16, 25, "Entered solubility in mg/L"},
        {17, 1, " 1000     "},
        {17, 61, " 1000     "},
        {18, 20, "Solubility calculated from Kow"},
        {19, 1, " 3236     "},
        {19, 61, " 3236     "},
        {20, 5, dashes_55},
        {21, 30, "Entered log Kow"},
        {22, 1, " 2.000    "},
        {22, 61, " 2.000    "},
        {23, 5, dashes_55},
        {24, 25, "Entered log Koc values"},
        {26, 1, " Eq. #1    Eq. #2    Eq. #3    Eq. #4    Eq. #5    Eq. #6   "},
        {28, 20, "Koc from Solubility using 3 equations "},
        {29, 1, " 1.990     2.462     2.049    "},
        {29, 61, " 2.167   "},
        {30, 20, "Koc from Kow using 6 equations"},
        {31, 1, " 2.465     1.868     1.790     1.900     1.878     1.903     1.967   "},
        {32, 5, dashes_55},
        {33, 20, "Entered log bioconcentration factor"},
        {35, 25, "BCF calculated from Kow"},
        {36, 1, " 0.375   "},
        {36, 61, " 0.375"},
        {37, 5, dashes_55},
        {38, 20, "Henry's law constant - dimensionless"},
        {39, 20, "Entered Henry's law constant"},
        {41, 10, "Henry's law values calculated from V.P. and sol."},
        {42, 1, "V.P.( 1 ) =  0.511    "},
        {43, 61, " 0.511"},
        {44, 20, "Henry's Law value from estimated V.P."},
        {45, 11, " 0.541    "},
        {45, 61, " 0.541"},
        {46, 1, "\f"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), page), "");

    // A vapour pressure keeps its picture on paper, however small.
    sandbox.write("PRINTER.TXT", "");
    store = {};
    // Two vapour pressures, so the KH derived from them take the rows 42 and 43 and their mean
    // moves to row 44, one lower than in the report above.
    run(second_data + Inputs{"8"});
    // The mean vapour pressure is (.05 + 15) / 2 = 7.525. The mean of the derived KH is (2.690E-4
    // + 8.070E-2) / 2 = .0405, small enough for the exponent, and that of the entered ones, .275,
    // is not. In the head line, KH is the weighted mean .17077 cut to three places.
    const Shows small_values{
        {3, 1, "LOG Koc=  2.336   LOG BCF=  1.125   KH =   0.171   HL-days= .000E+00   "},
        {14, 1, "   0.050    15.000  "},
        {14, 61, "  7.525"},
        {25, 1, " 2.000     3.000    "},
        {25, 61, " 2.500    "},
        {34, 1, " 1.000     2.000    "},
        {34, 61, " 1.500  "},
        {40, 11, " .500E-01  0.500    "},
        {40, 61, " 0.275   "},
        {42, 1, "V.P.( 1 ) =  .269E-03 "},
        {43, 1, "V.P.( 2 ) =  .807E-01 "},
        {44, 61, "  .405E-01"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), small_values), "");

    // Without the 15 mm Hg, the mean is small too; KH is then (5 × .55 + 4 × 2.690E-4) / 14.
    sandbox.write("PRINTER.TXT", "");
    store = {};
    // On the vapour pressure screen, 3 asks which one to delete, and 6 is the second, as the
    // numbers there start at 5 for the first. The 4 goes back to the menu and the 8 prints.
    run(second_data + Inputs{"1", "3", "6", enter, "4", "8"});
    // The value itself keeps its plain picture, 0.050, while the mean, though the same number, is
    // printed with an exponent. The two columns choose their pictures apart from each other.
    const Shows one_small_value{
        {3, 1, "LOG Koc=  2.336   LOG BCF=  1.125   KH =   0.197   HL-days= .000E+00   "},
        {14, 1, "   0.050  "},
        {14, 61, " .500E-01"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), one_small_value), "");

    sandbox.write("PRINTER.TXT", "");
    store = {};
    // The KH screen waits for an ENTER before it offers its options, hence the ENTER after the 5.
    // Deleting number 2 takes the .5 away and leaves .05.
    run(second_data + Inputs{"5", enter, "3", "2", enter, "4", "8"});
    // The weighted KH is now (5 × .05 + 4 × (2.690E-4 + 8.070E-2)) / 13 = .0441. That is below the
    // size where the head line changes its picture, which the .171 and .197 of the reports before
    // were not.
    const Shows one_small_henry_constant{
        {3, 1, "LOG Koc=  2.336   LOG BCF=  1.125   KH =  .441E-01   HL-days= .000E+00   "},
        {40, 11, " .500E-01 "},
        {40, 61, "  .500E-01"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), one_small_henry_constant), "");

    // Values at the limits take the pictures of the larger values on paper as well.
    sandbox.write("PRINTER.TXT", "");
    store = {};
    run(limits_data + Inputs{"8"});
    // The values .1, 1 and .1 lie exactly on the limits of the vapour pressure, the solubility and
    // the KH. Since one of each was entered, value and mean are the same number, and both columns
    // are tried at the limit.
    const Shows values_at_the_limits{
        {14, 1, "   0.100  "},  {14, 61, "  0.100"},    {17, 1, "    1     "},
        {17, 61, "    1     "}, {34, 11, " 0.100    "}, {34, 61, " 0.100   "},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), values_at_the_limits), "");

    // A half-life of .1 day in the head line, behind a log BCF of 0 in the exponent picture and a
    // KH of (5 × .1 + 4 × .538) / 9 = .295 in the plain one.
    sandbox.write("PRINTER.TXT", "");
    store = {};
    // From the evaluation menu, 9 leads to the retardation menu, 1 to the direct input and 5 to
    // the half-life. The 7 and the 3 then go back the same way before the 8 prints. Of the whole
    // report only the half-life is looked at, in the head line from column 54 on.
    run(limits_data + Inputs{"9", "1", "5", ".1", "7", "3", "8"});
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), Shows{{3, 54, "HL-days=  0.100   "}}),
              "");

    // The print-out ends on the entered KH, which are none.
    sandbox.write("PRINTER.TXT", "");
    store = {};
    run(vapour_pressure_alone + Inputs{"8"});
    // Copied into a variable, because the span taken from it below must not outlive the lines.
    const auto printed = test::lines_of(sandbox.printed());
    // `last(4)` on a span with fewer than four elements is undefined, so the test ends here if the
    // printout is too short.
    ASSERT_GE(printed.size(), 4U);
    // Counted from the fourth line from the end, so the rows here are 1 to 4 whatever comes
    // before. After the heading of the entered KH there is an empty line for the values, and then
    // the form feed: neither of the two blocks of derived KH is printed.
    const Shows henry_alone{
        {1, 20, "Henry's law constant - dimensionless"},
        {2, 20, "Entered Henry's law constant"},
        {3, 1, ""},
        {4, 1, "\f"},
    };
    EXPECT_EQ(differences(std::span{printed}.last(4), henry_alone), "");

    sandbox.write("PRINTER.TXT", "");
    store = {};
    // `third_data` has no measured vapour pressure, so the KH of .0396 comes from the estimated
    // one alone. As that has the weight 0, the KH of the head line is .000E+00 although a value is
    // printed further down.
    run(third_data + Inputs{"8"});
    const Shows small_estimates{
        {3, 1, "LOG Koc=  5.023   LOG BCF=  4.115   KH =  .000E+00   HL-days= .000E+00   "},
        {9, 35, "V.P. =     .368E-02 mm Hg (Calc)"},
        {17, 1, " .500E+00"},
        {17, 61, " .500E+00"},
        {19, 1, " .324E+00"},
        {19, 61, " .324E+00"},
        {42, 11, " .396E-01 "},
        {42, 61, "  .396E-01"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), small_estimates), "");
}

// Covers the menu that is reached from the first property menu by item 2, with its two ways on:
// typing the final values in directly, and working out the retardation from the log Koc and the
// aquifer.
TEST_F(Screens, RetardationAndDirectEdit) {
    const Shows empty_header = header("", {"      0", "      0", "         0", "      0"});
    const Shows retardation_menu{
        {5, 30, "Edit  -  retardation menu"},
        {7, 20, "1. Direct input or edit of Koc, BCF, KH and HL"},
        {8, 20, "2. Calculation of retardation coefficient"},
        {9, 20, "3. Return to previous menu"},
        {11, 23, "   Choose option --> "},
    };
    // Ends at the first question of the calculation, which is for the log Koc, as the store has
    // none.
    const Inputs to_retardation = to_retardation_menu + Inputs{"2"};
    // A log Koc of 0 counts as not entered and is asked again, and so do porosity and bulk density
    // when both are 0; either one is enough, as the other follows from the grains' density of
    // 2.65. With a porosity of .3 the density is 2.65 × 0.7 = 1.855. The log Koc of 2 and 1 %
    // organic carbon give Kd = 1 L/kg, so R = 1 + 1.855 / 0.3 = 7.18, and 1 / 7.18 = 13.9 % of the
    // solute stays in the water. The connectivity case draws benzene, calculates and comes back.
    const std::vector<ScreenCase> cases{
        {"menu", to_retardation_menu, empty_header + retardation_menu},
        {"direct edit", to_retardation_menu + Inputs{"1"},
         empty_header + Shows{{7, 20, "1 - COMPOUND IS "},
                              {8, 20, "2 - LOG KOC IS   0 "},
                              {9, 20, "3 - LOG BCF IS   0 "},
                              {10, 20, "4 - KH  IS       0 dimensionless"},
                              {11, 20, "5 - HL  IS       0  days"},
                              {12, 20, "6 - Calculate log KOC from connectivity"},
                              {13, 20, "7 - No further changes"},
                              {15, 20, "NUMBER OF ITEM TO BE CHANGED --> "}}},
        {"a refused item", to_retardation_menu + Inputs{"1", "8"}, property_out_of_range},
        {"a new name", to_retardation_menu + Inputs{"1", "1"}, {{16, 1, "NEW NAME --> "}}},
        {"a new value", to_retardation_menu + Inputs{"1", "2"}, {{16, 1, "NEW VALUE --> "}}},
        {"with a connectivity",
         to_skeleton_menu + Inputs{"1", escape, 'x', '*', "5"},
         {{12, 20, "6 - Log Koc from connectivity =  2.13 "}}},
        {"missing inputs",
         to_retardation + Inputs{"0", "2", "0", "0"},
         {{13, 1, "Koc has not been entered"},
          {14, 1, "Enter log Koc       ---> 0"},
          {15, 1, "Koc has not been entered"},
          {16, 1, "Enter log Koc       ---> 2"},
          {17, 1, "Enter one or both of the following"},
          {19, 1, "Enter porosity      ---> 0"},
          {20, 1, "Enter bulk density  ---> 0"},
          {22, 1, "Both values are zero"},
          {23, 1, "Enter porosity      ---> "}}},
        {"organic carbon",
         to_retardation + Inputs{"2", ".3", "0"},
         {{19, 1, "Enter %OC           ---> "}}},
        {"retardation", to_retardation + Inputs{"2", ".3", "0", "1"},
         header("", {"  2.000", "      0", "         0", "      0"}) +
             Shows{{5, 12, " % solute in aquifer water  =   13.9"},
                   {6, 12, " % solute in aquifer solids =   86.1"},
                   {8, 16, "Retardation coefficient =      7.2"},
                   {10, 23, "1. Log Koc       =  2.000"},
                   {11, 23, "2. Porosity      =  0.300"},
                   {12, 23, "3. Bulk density  =  1.855"},
                   {13, 23, "4. % org. carbon =  1.000"},
                   {15, 23, "5. Return to main menu"},
                   {17, 26, "Choose option 1-4 to change parameters --> "}}},
    };
    // The same answers as in the last case of `cases`, which stops at the results. From there the
    // numbers 1 to 4 change one of the four inputs.
    const Inputs to_change = to_retardation + Inputs{"2", ".3", "0", "1"};
    const std::vector<ScreenCase> changes{
        {"new log Koc", to_change + Inputs{"1"}, {{19, 23, "New LKOC          --> ? "}}},
        {"new porosity", to_change + Inputs{"2"}, {{19, 23, "New porosity      --> ? "}}},
        {"new bulk density", to_change + Inputs{"3"}, {{19, 23, "New bulk density  --> ? "}}},
        {"new organic carbon", to_change + Inputs{"4"}, {{19, 23, "New % org. carbon --> ? "}}},
    };
    // Both tables go through the same runner. The braces make a list that holds copies of the two
    // vectors, and the loop keeps that list alive until it ends.
    for (const auto& table : {cases, changes}) {
        test::expect_screens(
            [&](const Inputs& keys) {
                // A log Koc left in the store by an earlier case would be taken as entered, and
                // the questions that these cases answer would not come.
                store = {};
                return run(keys);
            },
            table);
    }
}

// Tests the drawing of a molecule on a grid of 20 rows and 30 columns, the connectivity worked out
// from it and the file it is saved to. A grid cell with row r and column c stands on the screen in
// row r + 2 and column 2c + 2: the cell C, 3 of the case with the flashing star is in row 5,
// column 8. The same rule links the ring as shown with the cells as written to the file.
TEST_F(Screens, StructureEditor) {
    // From the retardation menu, item 1 is the direct input, and item 6 there calculates the log
    // Koc from a connectivity.
    const Inputs to_editor = to_retardation_menu + Inputs{"1", "6"};
    // The letters of the rows, A to T, at both sides of the grid.
    const auto row_letters = [](std::optional<Color> colour) {
        // Static, so that the single letters cut out of it below still refer to something after
        // the lambda has returned.
        static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRST";
        Shows shows;
        // The grid fills the screen rows 3 to 22, so `row - 3` is the place of the letter, from A
        // in row 3 to T in row 22.
        for (int row = 3; row <= 22; ++row) {
            // Each letter appears on both sides of the grid. The colour is handed in because it is
            // not part of the layout: the same letters are white when the drawing begins and
            // yellow after the help has been shown.
            shows.push_back({row, 1, letters.substr(row - 3, 1), colour});
            shows.push_back({row, 64, letters.substr(row - 3, 1), colour});
        }
        return shows;
    };
    // The column numbers are written downwards, the tens in row 1 and the units in row 2, two
    // screen columns for each grid column. On the right are the codes that the third question
    // accepts, 0 to 17, and below them the three keys that can be pressed in place of a row
    // letter.
    const Shows frame =
        row_letters(white) +
        Shows{
            {1, 3, " 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2 3", white, black},
            {2, 3, " 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", white, black},
            {23, 3, " 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", white, black},
            {2, 67, "0   ", yellow},
            {3, 67, "1  H", yellow},
            {4, 67, "2  C", yellow},
            {5, 67, "3  O", yellow},
            {6, 67, "4  N", yellow},
            {7, 67, "5  S", yellow},
            {8, 67, "6  P", yellow},
            {9, 67, "7  X", yellow},
            {10, 67, "8  -", yellow},
            {11, 67, "9  |", yellow},
            {12, 67, "10 \\", yellow},
            {13, 67, "11 /", yellow},
            {14, 67, "12 =", yellow},
            {15, 67, "13 ≡", yellow},
            {16, 67, "14 BENZENE-C6", yellow},
            {17, 67, "15 CHAIN-C1", yellow},
            {18, 67, "16 ALKYL", yellow},
            {19, 67, "17 NO CHANGE", yellow},
            {21, 67, "ESC ", blue},
            {21, 71, "FOR CALC", Color::red},
            {22, 67, "*", blue},
            {22, 68, " TO RESTART", Color::red},
            {23, 67, "#", blue},
            {23, 68, " HELP", Color::red},
        };
    // The benzene skeleton, its anchor five rows down and ten columns across.
    const Shows benzene_ring{
        {8, 30, "H", Color::green},
        {9, 30, "C", Color::light_blue},
        {10, 28, "/", yellow},
        {10, 32, "=", yellow},
        {11, 24, "H", Color::green},
        {11, 26, "C", Color::light_blue},
        {11, 34, "C", Color::light_blue},
        {11, 36, "H", Color::green},
        {12, 26, "=", yellow},
        {12, 34, "|", yellow},
        {13, 24, "H", Color::green},
        {13, 26, "C", Color::light_blue},
        {13, 34, "C", Color::light_blue},
        {13, 36, "H", Color::green},
        {14, 28, "\\", yellow},
        {14, 32, "=", yellow},
        {15, 30, "C", Color::light_blue},
        {16, 30, "H", Color::green},
    };
    // Placing an atom takes three answers, a row, a column and a code, and some codes ask for a
    // length as well; the cases stop after each of them. The edge case puts a ring at A, 1, where
    // there is no space for it. For benzene, each carbon has two carbon neighbours, so each of the
    // six bonds adds 1 / √(2 × 2) = 0.5 and the connectivity is 3.000. After ESC, the keys m and f
    // lead on to the matrices and to saving.
    const std::vector<ScreenCase> cases{
        {"introduction",
         to_editor,
         {{3, 20, "STRUCTURE PLOT AND CONNECTIVITY CALCULATION", Color::light_cyan, black},
          {5, 25, "First order connectivity index - X", brown, black},
          {7, 22, "X = 1 / SQRT [sum (delta i * delta j)]", brown},
          {9, 15, "delta values of atoms = number of non adjacent H atoms", brown},
          {11, 20, "summation over all bonds between non H atoms", brown},
          {15, 30, "USE WITH CAUTION", yellow, blue},
          {19, 10, "Sabljic, A. (1987). On the prediction of soil sorption coefficients", white,
           black},
          {20, 10, "of organic pollutants from molecular structure: application of", white, black},
          {21, 10, "molecular topology model. Environ. Sci. Technol. 21, 358-366.", white, black},
          {24, 1, "Press ENTER to continue", white, black}}},
        {"instructions",
         to_editor + Inputs{enter},
         {{1, 30, "PLOTTING SYSTEM", yellow, blue},
          {3, 10, "1. All atoms are separated by bonds except H atoms."},
          {4, 10, "   H atoms are plotted adjacent to other atoms."},
          {6, 10, "2. Horizontal carbon chains are numbered from"},
          {7, 10, "   the first carbon atom. That is, the row and"},
          {8, 10, "   column selected will be the first C atom."},
          {10, 10, "3. Benzene rings are positioned at the C-6 position."},
          {12, 10, "4. Vertical alkyl chains are positioned by the"},
          {13, 10, "   joining single bond."},
          {15, 10, "5. The row and column selected is indicated by a"},
          {16, 10, "   flashing *. If this is not the position you want"},
          {17, 10, "   choosing atom and bond code 17 will allow you to"},
          {18, 10, "   make another selection."},
          {22, 13, "Press ENTER to continue"}}},
        {"skeletons",
         to_skeleton_menu,
         {{5, 25, "Choose skeleton"},
          {7, 20, "1. Benzene"},
          {8, 20, "2. Naphthalene"},
          {9, 20, "3. Anthracene"},
          {10, 20, "4. Biphenyl"},
          {11, 20, "5. Return to previous menu"},
          {16, 23, "Choose option --> "}}},
        {"a skeleton refused", to_skeleton_menu + Inputs{"6"}, {{25, 10, "Entry out of range"}}},
        {"drawing", to_skeleton_menu + Inputs{"1"},
         frame + benzene_ring + Shows{{24, 1, "ROW: A-T --> ", yellow}}},
        {"drawing after the instructions",
         to_skeleton_menu + Inputs{"1", '#', enter},
         {{1, 3, " 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2 2 3", yellow, black},
          {23, 3, " 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", yellow, black},
          {3, 1, "A", yellow},
          {3, 64, "A", yellow},
          {3, 67, "1  H", yellow},
          {22, 64, "T", yellow},
          {22, 67, "*", blue},
          {22, 68, " TO RESTART", Color::red},
          {23, 67, "#", blue},
          {23, 68, " HELP", Color::red},
          {9, 30, "C", Color::light_blue},
          {9, 64, "G", yellow},
          {9, 67, "7  X", yellow},
          {24, 1, "ROW: A-T --> ", yellow}}},
        {"a column",
         to_skeleton_menu + Inputs{"1", 'c'},
         {{24, 1, "ROW: A-T --> C", yellow}, {24, 25, "COLUMN: 1-30 --> ", yellow}}},
        {"a code",
         to_skeleton_menu + Inputs{"1", 'c', "3"},
         {{5, 8, "*", Color::bright_white},
          {5, 64, "C"},
          {5, 67, "3  O", yellow},
          {24, 50, "ATOM OR BOND: 0 - 17 --> ", yellow}}},
        {"a chain",
         to_skeleton_menu + Inputs{"1", 'c', "3", "15"},
         {{25, 50, "# C ATOMS 1-14 ", yellow}}},
        {"an alkyl group",
         to_skeleton_menu + Inputs{"1", 'c', "3", "16"},
         {{25, 40, "# C ATOMS +/- 1-4 (- UP, + DOWN) ", yellow}}},
        {"a code refused",
         to_skeleton_menu + Inputs{"1", 'c', "3", "18"},
         {{25, 10, "Entry out of range"}}},
        {"after a ring",
         to_skeleton_menu + Inputs{"1", 'a', "1", "14", '9'},
         {{25, 10, "Entry out of range:too close to edge"}}},
        {"connectivity",
         to_skeleton_menu + Inputs{"1", escape},
         {{24, 1, "ROW: A-T -->                                "},
          {25, 1, "         CONNECTIVITY =   3.000;    Log Koc =   2.130"}}},
        {"the matrices",
         to_skeleton_menu + Inputs{"1", escape, 'm'},
         {{6, 27, "1 "}, {7, 27, "2 "}, {8, 25, "11  12"}, {14, 27, "1 "}, {21, 1, "CONTINUE? "}}},
        {"saving",
         to_skeleton_menu + Inputs{"1", escape, 'f'},
         {{1, 1, "Enter name of compound "}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // Gives up the drawing and any values of the case before.
            store = {};
            return run(keys);
        },
        cases);

    // The file is named after the compound: its letters and digits in capitals, without the comma
    // and the hyphens, cut to eight characters. So 1,2-dichloro-ethane becomes 12DICHLO.
    const auto saved = run(to_skeleton_menu + Inputs{"1", escape, 'f', "1,2-dichloro-ethane"});
    // Four cells a line, each row, column and code; then the count.
    const Shows structure_file{
        {1, 1, " 6 , 14 , 1 ,   7 , 14 , 2 ,   8 , 13 , 11 ,   8 , 15 , 12 ,  "},
        {2, 1, " 9 , 11 , 1 ,   9 , 12 , 2 ,   9 , 16 , 2 ,   9 , 17 , 1 ,  "},
        {3, 1, " 10 , 12 , 12 ,   10 , 16 , 9 ,   11 , 11 , 1 ,   11 , 12 , 2 ,  "},
        {4, 1, " 11 , 16 , 2 ,   11 , 17 , 1 ,   12 , 13 , 10 ,   12 , 15 , 12 ,  "},
        {5, 1, " 13 , 14 , 2 ,   14 , 14 , 1 ,  "},
        {6, 1, " 18 "},
    };
    // Each triple is a cell of `benzene_ring` in grid units. The first, 6 , 14 , 1, is the H that
    // the screen has in row 6 + 2 = 8 and column 2 × 14 + 2 = 30. The cells are written by rows
    // from the top and from left to right within a row.
    EXPECT_EQ(differences(test::lines_of(sandbox.read("12DICHLO")), structure_file), "");
    // Makes certain that nothing comes after the count. The 18 cells, four to a line, take four
    // full lines and one of two, and the count is the sixth.
    EXPECT_EQ(test::lines_of(sandbox.read("12DICHLO")).size(), 6U);
    // The screen shows the name, then what went into the file.
    Shows on_screen{{1, 1, "Enter name of compound 1,2-dichloro-ethane"}, {2, 1, "12DICHLO"}};
    // The screen repeats the lines of the file below the question and the file name, so they stand
    // two rows lower. `line` is a copy, and the table for the file keeps its rows.
    for (Shown line : structure_file) {
        line.row += 2;
        on_screen.push_back(line);
    }
    // Follows directly on the six lines, which fill the rows 3 to 8.
    on_screen.push_back({9, 1, "Press ENTER to continue "});
    EXPECT_EQ(differences(saved.screen(), on_screen), "");

    // A name with no letter or digit in it saves nothing and goes back to the drawing.
    const auto unnamed = run(to_skeleton_menu + Inputs{"1", escape, 'f', "--"});
    // What is left of `--` is an empty name, and the program is back at the question for a row.
    EXPECT_EQ(differences(unnamed.screen(), Shows{{24, 1, "ROW: A-T --> ", yellow}}), "");
}

// Takes each of the ways to a half-life: typed in, from a rate constant, from the oxygen demand,
// from concentrations in surface water and from a plume in ground water; and, the other way round,
// a concentration from the half-life.
TEST_F(Screens, HalfLife) {
    const Inputs menu = to_half_life_menu;
    // Asks for the ThOD to be calculated and types C6H12O6. The counts are asked for in the order
    // C, H, N, S, P, O, Cl, F, Br, so the second 6, for oxygen, is the sixth of them.
    const Inputs glucose = menu + Inputs{"3", "1", "6", "12", "0", "0", "0", "6", "0", "0", "0"};
    // The first half of the form: 10 of the substance, 100 of chloride and the date 1990-3-1. The
    // cases add the second half, or part of it.
    const Inputs field_form = menu + Inputs{"4", "10", "100", "1990", "3", "1"};
    // The .5 is there to be refused, as a retardation is at least 1, and the 1 replaces it. After
    // the aquifer, n declines any changes, and after the source, 5 does the same. Then come the
    // point, 1000 ft down the gradient and 0 across, and the time of 10000 days, so that the run
    // ends at the question for the measured concentration.
    const Inputs plume = menu + Inputs{"5", ".5", "1"} + aquifer_entry + Inputs{"n"} +
                         source_entry + Inputs{"5", "1000", "0", "10000"};
    // The sides of the units box, at columns 15 and 55.
    const auto box_sides = [](int first, int last) {
        // The sides are drawn on rows that are otherwise empty as well, so they are listed for a
        // whole range of rows, with both ends included.
        Shows shows;
        for (int row = first; row <= last; ++row) {
            shows.push_back({row, 15, "│", Color::light_cyan});
            shows.push_back({row, 55, "│", Color::light_cyan});
        }
        return shows;
    };
    // Worked figures: a BOD of .5 is 46.91856 % of the ThOD, so .5308144 remains after 5 days, and
    // the half-life is 0.693 × 5 / 0.633343 = 5.47097 days. In the field data, chloride stays at
    // 100, so nothing is put down to dilution, and the fall from 10 to 5 in 30 days is one
    // half-life. In the last case, 30 days at a half-life of 10 leave 10 / 8 = 1.25, and chloride
    // at half its value halves that again, to .625. A measured concentration above the 237.318
    // without decay is refused, since no half-life could explain it.
    const std::vector<ScreenCase> cases{
        {"title",
         {"3"},
         {{5, 20, "█  █ ▄▀▀▄ █   █▀▀▀    █   █ █▀▀▀ █▀▀▀", yellow, blue},
          {15, 22, " Half life calculation routine", yellow, blue},
          {22, 24, "Press ENTER to continue ", white, blue}}},
        {"menu",
         menu,
         {{2, 20, "Last half life is        10 days", yellow, blue},
          {10, 23, "  HALF LIFE CALCULATIONS  ", black, white},
          {12, 20, "1. Direct input of half life ", yellow, blue},
          {13, 20, "2. Direct input of rate constant - /day ", yellow, blue},
          {14, 20, "3. Estimate half life from BOD", yellow, blue},
          {15, 20, "4. Estimate half life from surface Water Data", yellow, blue},
          {16, 20, "5. Estimate from ground Water Calculations", yellow, blue},
          {17, 20, "6. Calculate concentration using half life", yellow, blue},
          {18, 20, "7. Return to main menu", yellow, blue},
          {20, 23, "Choose option --> ", yellow, blue}}},
        {"a refused item", menu + Inputs{"8"}, value_out_of_range},
        {"in white on black",
         {"3", "KARV"},
         {{2, 20, "Last half life is        10 days", Color::bright_white, black}}},
        {"units", menu + Inputs{"1"},
         box_sides(4, 15) +
             Shows{{1, 15, "┌───────────────────────────────────────┐", Color::light_cyan},
                   {2, 15, "│", Color::light_cyan},
                   {2, 20, "UNITS FOR HALF-LIFE", yellow},
                   {2, 55, "│", Color::light_cyan},
                   {3, 15, "├───────────────────────────────────────┤", Color::light_cyan},
                   {5, 20, "1 - years", yellow},
                   {6, 20, "2 - days", yellow},
                   {7, 20, "3 - hours", yellow},
                   {8, 20, "4 - minutes", yellow},
                   {9, 20, "5 - seconds", yellow},
                   {16, 15, "│", Color::light_cyan},
                   {16, 55, "│", Color::light_cyan},
                   {18, 15, "│", Color::light_cyan},
                   {18, 55, "│", Color::light_cyan},
                   {17, 15, "├───────────────────────────────────────┤", Color::light_cyan},
                   {18, 24, "Choose option --> ", yellow},
                   {19, 15, "└───────────────────────────────────────┘", Color::light_cyan}}},
        {"a half-life refused",
         menu + Inputs{"1", "3", "0"},
         {{20, 20, "Enter half-life in hours"},
          {20, 47, " --> 0"},
          {23, 1, "Half life is zero or negative "},
          {23, 35, "Press ENTER to continue "}}},
        {"rate constant", menu + Inputs{"2"}, {{2, 1, "Enter rate constant in days --> "}}},
        {"BOD",
         menu + Inputs{"3"},
         {{3, 20, "Half life estimates from BOD"},
          {5, 20, "1. Calculate ThOD"},
          {6, 20, "2. Enter ThOD"},
          {7, 20, "3. Use last ThOD"},
          {8, 20, "4. Return to last menu"},
          {10, 23, "Choose option --> ? "}}},
        {"formula",
         menu + Inputs{"3", "1"},
         {{1, 1, "Compound is Benzene"},
          {3, 30, "Enter molecular formula"},
          {5, 1, "# C ATOMS     --> "}}},
        {"formula edited", glucose,
         blanks_before(30, 3, 11) + Shows{{1, 30, "Edit data"},
                                          {2, 50, "# OXYGEN"},
                                          {3, 30, "1. # C =  6 "},
                                          {3, 50, " 12 "},
                                          {4, 30, "2. # H =  12 "},
                                          {4, 50, " 6 "},
                                          {5, 30, "3. # N =  0 "},
                                          {5, 50, " 0 "},
                                          {6, 30, "4. # S =  0 "},
                                          {6, 50, " 0 "},
                                          {7, 30, "5. # P =  0 "},
                                          {7, 50, " 0 "},
                                          {8, 30, "6. # Cl=  0 "},
                                          {8, 50, " 0 "},
                                          {9, 30, "7. # F =  0 "},
                                          {9, 50, " 0 "},
                                          {10, 30, "8. # Br=  0 "},
                                          {10, 50, " 0 "},
                                          {11, 30, "9. # O =  6 "},
                                          {11, 50, " 12 "},
                                          {13, 1, "Do you want to make any changes? ? "}}},
        {"an atom changed", glucose + Inputs{"y", "2"}, {{15, 1, "# H --> ? "}}},
        // ThOD = 12 oxygen atoms × 15.999 / 180.156; a BOD of .5 is 46.91856 % of it.
        {"oxygen demand",
         glucose + Inputs{"n", ".5", "5"},
         {{15, 1, "MWT =  180.156 "},
          {15, 40, "ThOD =  1.065676 "},
          {17, 1, "BOD    --> ? .5"},
          {18, 1, "# DAYS --> ? 5"},
          {19, 1, "MWT   =  180.156 "},
          {19, 40, "ThOD =  1.065676 "},
          {20, 1, "%ThOD =  46.91856 "},
          {20, 40, "HL   =  5.47097  days"},
          {21, 1, "Press ENTER to return to main menu ? "}}},
        {"too much BOD",
         glucose + Inputs{"n", "2", "5"},
         {{19, 1, "BOD > THOD "}, {20, 1, "BOD    --> ? "}}},
        {"a ThOD", menu + Inputs{"3", "2"}, {{1, 1, "ThOD --> ? "}}},
        {"field data",
         field_form + Inputs{"5", "100", "1990", "3", "31"},
         {{6, 23, "START               END"},
          {8, 1, "CONC X"},
          {8, 21, "  10.0"},
          {8, 41, "   5.0"},
          {10, 1, "CONC Cl"},
          {10, 21, " 100.0"},
          {10, 41, " 100.0"},
          {12, 1, "DATE"},
          {12, 21, "3-1-1990"},
          {12, 41, "3-31-1990"},
          {14, 15, "DIFFERENCE =  30  DAYS"},
          {16, 15, "Half-life is        30 Days"},
          {18, 15, "Rate constant is .2310E-01 per day"},
          {22, 41, "Press ENTER to continue "}}},
        {"the field form",
         field_form + Inputs{"5", "100", "1990", "2"},
         {{1, 20, "Half-life from field data"},
          {2, 10, "Enter zero (ENTER) to abort this routine"},
          {4, 20, "Initial concentrations"},
          {6, 1, "Initial concentration of X  ---> 10"},
          {7, 1, "Initial concentration of Cl ---> 100"},
          {8, 1, "Starting date - YEAR (>100) ---> 1990"},
          {9, 1, "Starting date - MONTH       ---> 3"},
          {10, 1, "Starting date - DAY         ---> 1"},
          {12, 20, "Final concentrations"},
          {14, 1, "Second  concentration of X  ---> 5"},
          {15, 1, "Second  concentration of Cl ---> 100"},
          {16, 1, "Ending date   - YEAR (>100) ---> 1990"},
          {17, 1, "Ending date   - MONTH      ---> 2"},
          {18, 1, "Value out of range"},
          {19, 1, "Ending date   - MONTH      ---> "}}},
        {"the latest year",
         field_form + Inputs{"5", "100", "999999"},
         {{16, 1, "Ending date   - YEAR (>100) ---> 999999"},
          {17, 1, "Ending date   - MONTH      ---> "}}},
        {"the ending day",
         field_form + Inputs{"5", "100", "1990", "3"},
         {{18, 1, "Ending date   - DAY        ---> "}}},
        {"a month refused",
         menu + Inputs{"4", "10", "100", "1990", "13"},
         {{9, 1, "Starting date - MONTH       ---> 13"},
          {10, 1, "Value out of range"},
          {11, 1, "Starting date - MONTH       ---> "}}},
        {"a retardation refused",
         menu + Inputs{"5", ".5"},
         {{2, 1, "ENTER THE RETARDATION COEFFICIENT?"},
          {3, 1, "> .5"},
          {4, 1, "RETARDATION MUST BE GREATER THAN OR EQUAL TO ONE"},
          {5, 1, "ENTER THE RETARDATION COEFFICIENT?"},
          {6, 1, "> "}}},
        {"the plume's coefficients, to be checked",
         menu + Inputs{"5", ".5", "1"} + aquifer_entry,
         {{2, 11, "BASIC COEFFICIENTS"},
          {6, 1, "1.    VELOCITY                   1  FT/DAY"},
          {17, 1, "WOULD YOU LIKE TO MAKE ANY CHANGES (Y/N)? "}}},
        // 2 K0(β) e^(xs/2) norm × 10 lb/day / 40 ft × 16016.9, with xs = 100 and β = 50.00095,
        // is 237.31805 mg/L.
        {"ground water",
         plume + Inputs{"300"},
         {{15, 1, "Calculated concentration with no degradation is  237.318  mg/L"},
          {17, 1, "Measured concentration in mg/L after time  10000  days = "},
          {17, 60, "300"},
          {23, 1, "Measured concentration must be = or <  237.318 "},
          {23, 50, "Press ENTER to continue "}}},
        {"a refused concentration, taken off its 19 columns",
         plume + Inputs{std::string(19, '9'), enter},
         {{17, 1, "Measured concentration in mg/L after time  10000  days = "},
          {17, 60, "                   "}}},
        // ln 2 × 10000 days / ln(237.318 / 1)
        {"its half-life",
         plume + Inputs{"1"},
         {{17, 60, "1"},
          {19, 1, "Half life is  1267.318  days"},
          {22, 1, "Press ENTER to continue "}}},
        {"a concentration",
         menu + Inputs{"6", "10", "100", "1990", "3", "1", "50", "1990", "3", "31"},
         {{1, 10, "Half-life is       10 Days"},
          {2, 10, "Rate constant is .6931E-01 per day"},
          {4, 10, "Enter zero (ENTER) to abort this routine"},
          {6, 20, "Initial concentrations"},
          {14, 20, "Final concentrations"},
          {16, 1, "Second  concentration of Cl ---> 50"},
          {21, 1, "Final concentration =  .625 "},
          {23, 1, "Press ENTER to continue"}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // Benzene brings the half-life of 10 days that the menu shows as the last one and that
            // the concentration case counts with.
            store = {};
            chemical = benzene;
            return run(keys);
        },
        cases);
}

// The heading and the ten parameters at the top of the printed report, in its rows 1 to 13. The
// edit screen has the same texts and values one row lower and with numbers in front, and so keeps
// a table of its own. A changed default has to be followed there, here and in the results worked
// out from these values.
const Shows default_parameters{
    {1, 20, "ECOSYSTEM PARAMETERS"},
    {4, 1, "AREA IN SQUARE METERS"},
    {4, 40, " 1000000 "},
    {5, 1, "HEIGHT OF AIR COLUMN IN METERS"},
    {5, 40, " 10000 "},
    {6, 1, "PERCENT OF AREA UNDER WATER"},
    {6, 40, " 30 "},
    {7, 1, "AVERAGE WATER DEPTH IN METERS"},
    {7, 40, " 10 "},
    {8, 1, "SEDIMENT THICKNESS IN LAKE - CM"},
    {8, 40, " 5 "},
    {9, 1, "PERCENT ORGANIC CARBON IN SEDIMENT"},
    {9, 40, " 4 "},
    {10, 1, "SUSPENDED SEDIMENT IN LAKE - PPM"},
    {10, 40, " 10 "},
    {11, 1, "FISH CONCENTRATION IN LAKE - PPM"},
    {11, 40, " 1 "},
    {12, 1, "DEPTH OF SOIL IN CM"},
    {12, 40, " 7.5 "},
    {13, 1, "PERCENT ORGANIC CARBON IN SOIL"},
    {13, 40, " 2 "},
};

/// The results of the default ecosystem for benzene from `row` on. Of the 10¹⁰ m³ of the whole,
/// the air takes 99.969 %, and with KH 0.225 it holds 99.854 % of the solute; 1.99 and 1.91 give
/// Koc 97.72 and BCF 81.28, and the terms of sediment, fish, soil water and soil solids relative
/// to the water's 1 are 0.0489, 8.13E-5, 0.00437 and 0.0428 (all by hand from the defaults).
Shows ecosystem_results(int row) {
    // `row` is that of the column headings: 5 on the screen and 20 on paper. The volumes follow
    // from the defaults: air 10⁶ m² × 10⁴ m, water 30 % of the area × 10 m = 3 × 10⁶ m³, and soil
    // 70 % × 7.5 cm = 52500 m³, of which solids are a half and water a quarter. Of the 200 kg,
    // .13314 % in the water is .266 kg in 3 × 10⁶ m³, or .00009 ppm. Fish hold 81.28 times that,
    // .00721 ppm.
    return {
        {row, 10, "        AIR      WATER       SOIL      S WAT        SED       FISH"},
        {row + 1, 1, "VOLUME    .10000E+11 .30000E+07 .26250E+05 .13125E+05 .15012E+05 .30000E+01"},
        {row + 2, 1, "% VOLUME  .99969E+02 .29991E-01 .26242E-03 .13121E-03 .15007E-03 .29991E-07"},
        {row + 3, 1, "% SOLUTE  .99854E+02 .13314E+00 .56922E-02 .58248E-03 .65106E-02 .10822E-04"},
        {row + 4, 1, "% SOLUTE      99.854      0.133      0.006      0.001      0.007      0.000"},
        {row + 6, 20, "% Solute in   AIR         99.9"},
        {row + 7, 20, "% Solute in WATER + S WAT  0.1"},
        {row + 8, 20, "% Solute in  SOIL +   SED  0.0"},
        // 99.854 % of 200 kg in 10¹⁰ m³ of air is 19.97 µg/m³.
        {row + 12, 1, "CONC IN AIR IS  2.00E+01  MICROGRAM / CUBIC METER"},
        {row + 13, 1, "CONC IN WATER IS      0.00009 ppm"},
        {row + 14, 1, "CONC IN SOIL IS       0.00017 ppm"},
        {row + 15, 1, "CONC IN SEDIMENT IS   0.00035 ppm"},
        {row + 16, 1, "CONC IN FISH IS       0.00721 ppm"},
    };
}

/// The two small ecosystems of benzene from `row` on, without their titles and the volumes of the
/// pond. In the soil, water, air and solids weigh 1, KH 0.225 and 5 × 97.72 × 2 % = 9.772: 9.09308
/// % of the solute is in the water, and the air's 2.04594 % of 200 kg fills 25 % of 75000 m³ at
/// 2.182E+05 µg/m³. In the pond, sediment, suspended sediment and fish weigh 0.04886, 3.909E-5
/// and 8.128E-5 against the water's 1. On the screen both tables are yellow on blue; the printer
/// has no colours.
Shows mini_ecosystems(int row) {
    // Stands at row 5 on the screen and at row 40 on paper. In the soil model the water's 9.09308
    // % of 200 kg, 18.19 kg in 18750 m³, is .970 ppm. The solids hold 177.7 kg in 37500 m³ at 2.5
    // t/m³, which is 1.896 ppm. In the pond the water has .01907 ppm; sediment and suspended
    // sediment both have 97.72 × 4 % = 3.909 times that, and so the same .07453, and fish 81.28
    // times, 1.54975.
    return {
        {row + 4, 20, "   2.04594   9.09308  88.86098", yellow, blue},
        {row + 7, 20, "  2.182E+05   0.970   1.896", yellow, blue},
        {row + 13, 20, "  95.33050   4.65803   0.00373   0.00775", yellow, blue},
        {row + 16, 20, "   0.01907   0.07453   0.07453   1.54975", yellow, blue},
        {row + 2, 23, "  AIR", yellow, blue},
        {row + 2, 33, "WATER", yellow, blue},
        {row + 2, 43, " SOIL", yellow, blue},
        {row + 3, 1, " % volume", yellow, blue},
        {row + 3, 25, "25%", yellow, blue},
        {row + 3, 35, "25%", yellow, blue},
        {row + 3, 45, "50%", yellow, blue},
        {row + 4, 1, " % solute", yellow, blue},
        {row + 6, 24, "ug./ m3", yellow, blue},
        {row + 6, 37, "ppm", yellow, blue},
        {row + 6, 47, "ppm", yellow, blue},
        {row + 7, 1, "Conc.", yellow, blue},
        {row + 11, 23, "WATER", yellow, blue},
        {row + 11, 33, "  SED", yellow, blue},
        {row + 11, 43, "S SED", yellow, blue},
        {row + 11, 53, " FISH", yellow, blue},
        {row + 12, 1, " % volume", yellow, blue},
        {row + 13, 1, " % solute", yellow, blue},
        {row + 15, 25, "ppm", yellow, blue},
        {row + 15, 35, "ppm", yellow, blue},
        {row + 15, 45, "ppm", yellow, blue},
        {row + 15, 55, "ppm", yellow, blue},
        {row + 16, 1, "Conc", yellow, blue},
    };
}

TEST_F(Screens, Ecosystem) {
    // The ecosystem screens write the name in capitals, so `status_header` with its mixed case
    // cannot be used for them.
    const Shows benzene_header = header("BENZENE", {"  1.990", "  1.910", " .22500000", "     10"});
    const Shows ecosystem_menu{
        {8, 25, "  ECO SYSTEM EXAMINATION  ", black, white},
        {10, 20, " 1 - Enter new eco system parameters", yellow, blue},
        {11, 20, " 2 - Edit eco system parameters", yellow, blue},
        {12, 20, " 3 - View results", yellow, blue},
        {13, 20, " 4 - Print a hard copy of the last run", yellow, blue},
        {14, 20, " 5 - Plot pie charts of distributions", yellow, blue},
        {15, 20, " 6 - Change default chemical loading", yellow, blue},
        {16, 20, " 7 - Reset default parameters", yellow, blue},
        {17, 20, " 8 - Return to main program", yellow, blue},
        {22, 45, "Enter [H] for help menu", black, white},
        {19, 20, "     Choose option --> ", yellow, blue},
    };
    // The order of this list is not quite that of the questions for new parameters: here the
    // organic carbon of the sediment is number 6 and the suspended sediment number 7, while the
    // questions ask for the suspended sediment first. Keys for an edit and keys for a new entry
    // must therefore not be exchanged.
    const Shows edited{
        {2, 20, "ECOSYSTEM PARAMETERS"},
        {5, 1, "1 - AREA IN SQUARE METERS"},
        {5, 40, " 1000000 "},
        {6, 1, "2 - HEIGHT OF AIR COLUMN IN METERS"},
        {6, 40, " 10000 "},
        {7, 1, "3 - PERCENT OF AREA UNDER WATER"},
        {7, 40, " 30 "},
        {8, 1, "4 - AVERAGE WATER DEPTH IN METERS"},
        {8, 40, " 10 "},
        {9, 1, "5 - SEDIMENT THICKNESS IN LAKE - CM"},
        {9, 40, " 5 "},
        {10, 1, "6 - PERCENT ORGANIC CARBON IN SEDIMENT"},
        {10, 40, " 4 "},
        {11, 1, "7 - SUSPENDED SEDIMENT IN LAKE - PPM"},
        {11, 40, " 10 "},
        {12, 1, "8 - FISH CONCENTRATION IN LAKE - PPM"},
        {12, 40, " 1 "},
        {13, 1, "9 - DEPTH OF SOIL IN CM"},
        {13, 40, " 7.5 "},
        {14, 1, "10 - PERCENT ORGANIC CARBON IN SOIL"},
        {14, 40, " 2 "},
        {17, 1, "DO YOU WANT TO CHANGE ANY OF THESE PARAMETERS (Y or N) ? --> "},
    };
    // Adds what `mini_ecosystems` leaves out because the screen and the paper differ in it: the
    // two titles, in their places and colours, and the volumes of the pond, which have more
    // decimals here than in print.
    const Shows mini_screen =
        benzene_header + mini_ecosystems(5) +
        Shows{{5, 28, "** Terrestrial model **", Color::red, white},
              {14, 32, "** Pond model **", blue, white},
              {17, 22, " 99.5025   0.50000   .001000   .000100", yellow, blue},
              {24, 1, "Press ENTER to continue or [G] for graphics -->"}};
    // In the case of the refused parameter, the seventh answer, 150, is for a percentage and is
    // more than 100. After ENTER the question stands in the same row 12 again, with the 4 in place
    // of the 150 and the blanks behind it showing that the rest was wiped. The next question then
    // follows in row 13, as if nothing had been refused, and the rows of the message, 23 and 24,
    // are empty.
    const std::vector<ScreenCase> cases{
        {"menu", {"5"}, benzene_header + ecosystem_menu},
        {"a refused item",
         {"5", "9"},
         {{23, 50, "Value out of range"}, {24, 50, "Press ENTER to continue "}}},
        {"a refused parameter, asked again in its place",
         {"5", "1", "0", "0", "0", "0", "0", "0", "150", enter, "4"},
         Shows{{12, 1, " ENTER SEDIMENT ORGANIC CARBON - %"},
               {12, 35, "     --> 4                                    "},
               {13, 1, " ENTER FISH CONCENTRATION IN PPM"},
               {13, 40, "--> "}} +
             blank_rows({14, 23, 24})},
        {"new parameters",
         {"5", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         {{3, 20, "ECOSYSTEM PARAMETERS"},
          {6, 1, " ENTER AREA IN SQUARE METERS"},
          {6, 40, "--> 0"},
          {7, 1, " ENTER HEIGHT OF AIR COLUMN IN METERS"},
          {7, 40, "--> 0"},
          {8, 1, " ENTER PERCENT OF AREA UNDER WATER"},
          {8, 40, "--> 0"},
          {9, 1, " ENTER AVERAGE WATER DEPTH IN METERS"},
          {9, 40, "--> 0"},
          {10, 1, " ENTER LAKE SEDIMENT THICKNESS -  CM"},
          {10, 40, "--> 0"},
          {11, 1, " ENTER SUSPENDED SEDIMENT - PPM"},
          {11, 40, "--> 0"},
          {12, 1, " ENTER SEDIMENT ORGANIC CARBON - %"},
          {12, 40, "--> 0"},
          {13, 1, " ENTER FISH CONCENTRATION IN PPM"},
          {13, 40, "--> 0"},
          {14, 1, " ENTER DEPTH OF SOIL IN CM"},
          {14, 40, "--> 0"},
          {15, 1, " ENTER SOIL ORGANIC CARBON - %"},
          {15, 40, "--> "}}},
        {"parameters", {"5", "2"}, edited},
        {"one to change", {"5", "2", "y"}, {{18, 1, "ENTER ITEM NUMBER TO BE CHANGED --> "}}},
        {"its new value", {"5", "2", "y", "1"}, {{19, 1, "NEW VALUE = "}}},
        {"a value refused",
         {"5", "2", "y", "1", "0"},
         {{20, 1, "*** Value must be greater than 0 ***"}, {21, 1, " Press ENTER to continue "}}},
        {"results",
         {"5", "3"},
         benzene_header + ecosystem_results(5) +
             Shows{{15, 1, "LOAD IS  200  Kg"}, {23, 1, "Press enter to continue -->"}}},
        {"small ecosystems", {"5", "3", enter}, mini_screen},
        {"load", {"5", "6"}, {{2, 1, "ENTER LOAD IN Kg (default is 200 Kg)  --> "}}},
    };
    // Kept under a name because it is used twice: for this table and, after the refusals, to print
    // the report from the same start.
    const auto runner = [&](const Inputs& keys) {
        store = {};
        chemical = benzene;
        return run(keys);
    };
    test::expect_screens(runner, cases);

    // The keys are the same in all three; what differs is the chemical, which the loop below
    // supplies. They are refused on entering item 5, before its menu is shown.
    const std::vector<ScreenCase> refusals{
        {"no Koc", {"5"}, {{2, 1, "Koc too small"}, {3, 1, "Press ENTER to continue"}}},
        {"no BCF", {"5"}, {{2, 1, "BCF too small"}, {3, 1, "Press ENTER to continue"}}},
        {"no KH", {"5"}, {{2, 1, "KH too small"}, {3, 1, "Press ENTER to continue"}}},
    };
    // Pairs each screen with the chemical that leads to it. A log Koc or log BCF of -50 is a legal
    // number, but 10^-50 is too small for a float and becomes 0. KH is stored as it is and can be
    // 0 directly. In each chemical the other two values are 1, so that just the one under test is
    // too small.
    for (const auto& [refusal, chemical_refused] : {std::pair{&refusals[0], Chemical{-50, 1, 1}},
                                                    std::pair{&refusals[1], Chemical{1, -50, 1}},
                                                    std::pair{&refusals[2], Chemical{1, 1, 0}}}) {
        test::expect_screens(
            [&](const Inputs& keys) {
                store = {};
                // Overrides the benzene of the other cases; the store is renewed first, as there.
                chemical = chemical_refused;
                return run(keys);
            },
            {refusal, 1});
    }

    // Called for what it prints. The transcript it returns is not needed, because the report is
    // read from the sandbox.
    runner({"5", "4"});
    // Put together from the blocks that the screen tests use as well, moved to their rows on
    // paper. Written out here is what the printed page has in its own form: the line with the data
    // of the chemical, the load, the titles and the volumes of the pond, with fewer decimals than
    // on the screen.
    const Shows report =
        default_parameters + ecosystem_results(20) + mini_ecosystems(40) +
        Shows{
            {16, 1, "CHEMICAL DATA FOR BENZENE"},
            {17, 1, "Log Koc =   1.990    Log BCF =   1.910    KH =  0.2250    HL-days =     10.0"},
            {30, 1, "LOAD IS  200 Kg"},
            {38, 30, "OUTPUT FOR MINI ECOSYSTEMS"},
            {40, 25, "** Terrestrial model **"},
            {49, 33, "** Pond model **"},
            {52, 22, " 99.502    0.5000    .00100    .00010"},
            {57, 1, "\f"}};
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), report), "");
}

// Follows the ground-water menu from the aquifer through the sources to a concentration, on the
// screen and in print. The aquifer typed in has a velocity of 1 ft/day, dispersivities of 10 and 1
// ft, a porosity of .3 and a thickness of 20 ft.
TEST_F(Screens, GroundWater) {
    const Shows empty_header = header("", {"      0", "      0", "         0", "      0"});
    // Item 1 of the ground-water menu asks for the coefficients one by one while there are none.
    // Chosen a second time, as some cases do, it lists them for editing.
    const Inputs aquifer = Inputs{"4", "1"} + aquifer_entry;
    // Adds one source by item 2 and leaves its list with 5, so that the menu is open again and a
    // concentration can be asked for.
    const Inputs sources = aquifer + Inputs{"2"} + source_entry + Inputs{"5"};
    const Inputs plume_time = Inputs{"4"} + to_plume_time;
    // A source that stops: 1 for a rate in lb/day, 1 source, start on day 0, 10 lb/day, end on day
    // 300. It ends at the list of that source, where the number of an item changes it.
    const Inputs stopping = aquifer + Inputs{"2", "1", "1", "0", "10", "300"};
    const Shows parameters{
        {2, 11, "BASIC COEFFICIENTS"},
        {4, 1, "NO.   DESCRIPTION              VALUE"},
        {5, 1, "------------------------------------------------"},
        {6, 1, "1.    VELOCITY                   1  FT/DAY"},
        {7, 1, "2.    LONGITUDINAL DISPERSIVITY  10  FT"},
        {8, 1, "3.    TRANSVERSE DISPERSIVITY    1  FT"},
        {9, 1, "4.    EFFECTIVE POROSITY         .3 "},
        {10, 1, "5.    AQUIFER THICKNESS          20  FT"},
        {11, 1, "6.    RETARDATION COEFFICIENT    1 "},
        {12, 1, "7.    HALF LIFE                  2000  YEARS"},
        {13, 1, "8.    USE RETARDATION COEFFICIENT OF       1.0  INSTEAD OF  1 "},
        {17, 1, "WOULD YOU LIKE TO MAKE ANY CHANGES (Y/N)? "},
    };
    // The rows for a source that has an end. The first two rows are not repeated when an item has
    // been changed: the case of the changed source shows the list again from `SOURCE NUMBER` in
    // row 1 on, so each of its rows is then one or two higher.
    const Shows source_block{
        {2, 1, "TOTAL NUMBER OF SOURCES  1 "},
        {3, 1, "SOURCE NUMBER  1 "},
        {4, 1, "----------------------------------------"},
        {5, 1, "1. MASS INJECTION RATE  10  LB/DAY"},
        {6, 1, "2. TIME SOURCE STARTS   0  DAY"},
        {7, 1, "3. TIME SOURCE ENDS     300 DAY"},
        {8, 1, "4. RE-ENTER SOURCES    "},
        {9, 1, "5. NO CHANGES          "},
        {15, 3, "Item to be changed --> "},
    };
    // Refused answers are tried at each question, and the text goes on below them, so the rows of
    // a case depend on how many refusals came before. From recharge, .134 × 10000 × 100 / 16019 =
    // 8.365067 lb/day. The answer 10, which the list of a source does not offer, shows how an end
    // is kept: as a second source of -10 lb/day that starts on day 300 at the same point and
    // cancels the first from then on. A source may end on the day it starts.
    const std::vector<ScreenCase> cases{
        {"menu",
         {"4"},
         empty_header +
             Shows{{10, 23, "  GROUND WATER CALCULATIONS  ", black, white},
                   {12, 20, "1. Input or edit aquifer parameters", yellow, blue},
                   {14, 20, "2. Input or edit landfill data", yellow, blue},
                   {16, 20, "3. Calculate solute concentration", yellow, blue},
                   {17, 20, "   at point (x,y) after time t days", yellow, blue},
                   {19, 20, "4. Return to Main Menu", yellow, blue},
                   {21, 23, "Choose option --> ", yellow, blue}} +
             blank_rows({11, 13, 15, 18, 20})},
        {"a refused item", {"4", "6"}, value_out_of_range},
        {"coefficients",
         {"4", "1", "0", "1", "10", "1", "20", "0"},
         {{2, 21, "ENTER THE BASIC COEFFICIENTS"},
          {3, 1, "-------------------------------------------------------"},
          {4, 1, "ENTER THE VELOCITY (FT/DAY)?"},
          {5, 1, "> 0"},
          {6, 1, "VELOCITY MUST BE GREATER THAN ZERO"},
          {7, 1, "ENTER THE VELOCITY (FT/DAY)?"},
          {9, 1, "ENTER THE LONGITUDINAL DISPERSIVITY (FT)?"},
          {11, 1, "ENTER THE TRANSVERSE DISPERSIVITY (FT)?"},
          {13, 1, "ENTER THE AQUIFER THICKNESS (FT)?"},
          {15, 1, "ENTER THE EFFECTIVE POROSITY?"},
          {16, 1, "> 0"},
          {17, 1, "EFFECTIVE POROSITY MUST BE GREATER THAN ZERO"},
          {18, 1, "ENTER THE EFFECTIVE POROSITY?"}}},
        {"coefficients refused",
         {"4", "1", "1", "0", "1", "0", "1", "0", "20", "2"},
         {{3, 1, "-------------------------------------------------------"},
          {8, 1, "DISPERSIVITY MUST BE GREATER THAN ZERO"},
          {13, 1, "DISPERSIVITY MUST BE GREATER THAN ZERO"},
          {18, 1, "AQUIFER THICKNESS MUST BE GREATER THAN ZERO"},
          {23, 1, "EFFECTIVE POROSITY MUST BE LESS THAN ONE"}}},
        {"coefficients shown", aquifer + Inputs{"1"}, parameters},
        {"one to change", aquifer + Inputs{"1", "y"}, {{20, 1, "WHICH ONE (1,2,3,4,5,6,7,8) ?"}}},
        {"retardation",
         aquifer + Inputs{"1", "y", "6", ".5"},
         {{21, 1, "Redardation coefficient >1 ? .5"},
          {22, 1, "Must be > 1 "},
          {23, 1, "Redardation coefficient >1 ? "}}},
        {"half-life",
         aquifer + Inputs{"1", "y", "7", "-1"},
         {{21, 1, "Half life in years ? -1"},
          {22, 1, "Must be a positive number "},
          {23, 1, "Half life in years ? "}}},
        {"sources",
         aquifer + Inputs{"2", "3"},
         {{2, 20, "All sources are at point 0,0"},
          {4, 20, "Determine input type"},
          {7, 20, "LB/DAY=(.134 * Q * C) / 16019"},
          {9, 20, "WHERE Q = RECHARGE RATE (GPD)"},
          {10, 20, "      C = CONCENTRATION OF WASTE (mg/L)"},
          {12, 20, "1. MASS INJECTION RATE (LB/DAY)"},
          {13, 20, "2. RECHARGE RATE AND CONCENTRATION OF WASTE"},
          {15, 20, "   Select one (1 OR 2) --> 3"},
          {16, 1, "   Select one (1 OR 2) --> "}}},
        {"their number",
         aquifer + Inputs{"2", "1", "6"},
         {{17, 20, "Enter number of sources --> 6"},
          {18, 20, "MAXIMUM NUMBER OF SOURCES ALLOWED =  5 "},
          {20, 20, "Enter number of sources --> "}}},
        {"a source",
         aquifer + Inputs{"2", "1", "1", "-1"},
         {{1, 20, "SOURCE NUMBER  1 "},
          {3, 10, "ENTER TIME SOURCE STARTS INJECTING (DAY)"},
          {4, 30, " USUALLY ZERO"},
          {4, 50, " --> -1"},
          {5, 20, "THE TIME THE SOURCE STARTS MUST BE POSITIVE"},
          {6, 10, "ENTER TIME SOURCE STARTS INJECTING (DAY)"}}},
        {"its rate and end",
         aquifer + Inputs{"2", "1", "1", "0", "10"},
         {{6, 10, "ENTER MASS INJECTION RATE (LB/DAY)"},
          {6, 50, " --> 10"},
          {8, 10, "ENTER TIME SOURCE STOPS INJECTING (DAY)"},
          {9, 30, "MUST BE  >  ZERO "},
          {10, 10, "ENTER ZERO IF IT DOES NOT STOP"},
          {10, 50, " --> "}}},
        {"a rate refused",
         aquifer + Inputs{"2", "1", "1", "0", "-1"},
         {{6, 50, " --> -1"},
          {7, 20, "Value out of range"},
          {8, 10, "ENTER MASS INJECTION RATE (LB/DAY)"},
          {8, 50, " --> "}}},
        {"an end refused",
         aquifer + Inputs{"2", "1", "1", "0", "10", "-1"},
         {{11, 20, "THE TIME THE SOURCE STOPS MUST BE POSITIVE"}}},
        {"from recharge",
         aquifer + Inputs{"2", "2", "1", "0", "10000", "100"},
         {{7, 10, "ENTER RECHARGE RATE (GPD)"},
          {7, 50, " --> 10000"},
          {8, 10, "ENTER CONCENTRATION OF WASTE (mg/L)"},
          {8, 50, " --> 100"},
          {10, 10, "Mass injection rate in lb/day"},
          {10, 50, "  =  "},
          {10, 57, " 8.365067 "}}},
        {"sources shown", stopping, source_block},
        {"a source that ends on the day it starts",
         aquifer + Inputs{"2", "1", "1", "50", "10", "50"},
         {{6, 1, "2. TIME SOURCE STARTS   50  DAY"}, {7, 1, "3. TIME SOURCE ENDS     50 DAY"}}},
        {"a source changed",
         stopping + Inputs{"1", "4"},
         {{1, 1, "SOURCE NUMBER  1 "},
          {2, 1, "----------------------------------------"},
          {3, 1, "1. MASS INJECTION RATE  4  LB/DAY"},
          {5, 1, "3. TIME SOURCE ENDS     300 DAY"},
          {15, 3, "Item to be changed --> "}}},
        {"sources again", stopping + Inputs{"4"}, {{16, 1, "Are you sure [Y] or [N] "}}},
        {"slots",
         stopping + Inputs{"10"},
         {{2, 1, "NO      X       Y       T    MASS"},
          {3, 1, " 1       0       0       0     10 "},
          {6, 1, " 2       0       0       300    -10 "},
          {9, 1, "Press ENTER to continue"}}},
        {"point",
         sources + Inputs{"3"},
         {{2, 20, "X, Y AND Time INPUT"},
          {5, 1, "Press return for previous X selection  0 "},
          {7, 1, "Distance from source down gradient   (feet) --> "}}},
        {"time",
         plume_time,
         {{9, 1, "Press return for previous Y selection  0 "},
          {11, 1, "Distance from source across gradient (feet) --> "},
          {13, 1, "Enter [G] for time vs. concentration graph"},
          {14, 1, "Enter time in days or [D] to enter 2 dates"},
          {15, 1, "Time for plume migration (days)             --> "}}},
        {"no time",
         sources + Inputs{"3", enter, enter, enter},
         {{17, 1, "TIME MUST BE GREATER THAN TO ZERO"},
          {18, 1, "Time for plume migration (days)             --> "}}},
        {"two dates",
         plume_time + Inputs{"d", "1990", "3", "1", "1990", "3"},
         {{16, 1, "Enter zero (ENTER) to abort this routine"},
          {18, 1, "Starting date - YEAR (>100) ---> 1990"},
          {19, 1, "Starting date - MONTH       ---> 3"},
          {20, 1, "Starting date - DAY         ---> 1"},
          {23, 1, "Ending date - YEAR (>100) ---> 1990"},
          {24, 1, "Ending date - MONTH       ---> 3"},
          {25, 1, "Ending date - DAY         ---> "}}},
        {"concentration",
         plume_time + Inputs{"10000"},
         {{1, 11, "PARAMETERS"},
          {2, 1, "-----------------------------------------------"},
          {3, 1, "      DESCRIPTION              VALUE"},
          {4, 1, "-----------------------------------------------"},
          {5, 1, "      VELOCITY                   1  FT/DAY"},
          {6, 1, "      LONGITUDINAL DISPERSIVITY  10  FT"},
          {7, 1, "      TRANSVERSE DISPERSIVITY    1  FT"},
          {8, 1, "      EFFECTIVE POROSITY         .3 "},
          {9, 1, "      AQUIFER THICKNESS          20  FT"},
          {10, 1, "      RETARDATION                1 "},
          {11, 1, "      HALF LIFE                  2000  YEARS"},
          {12, 1, "      TOTAL NUMBER OF SOURCES    1 "},
          {13, 1, "-----------------------------------------------"},
          {14, 1, "# 1 ; LOADING  10  LB/DAY; START TIME  0  DAY; END TIME  10000 DAYS"},
          {15, 1, "-----------------------------------------------"},
          {16, 1, "Distance from source down gradient    1000  FEET"},
          {17, 1, "Distance from source across gradient  0  FEET"},
          {18, 1, "Time for plume migration (days)       10000  DAYS"},
          {19, 1, "Concentration is                      237.318  mg/L"},
          {21, 1, "Press ENTER to continue or [P] for hard copy "}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // The program asks for the aquifer and the sources only while it has none, so the keys
            // of a case fit only an empty store.
            store = {};
            return run(keys);
        },
        cases);

    store = {};
    // The same calculation as in the last case above, with p for a copy on paper after the result.
    run(plume_time + Inputs{"10000", "p"});
    // Close to the screen with the result, but not the same text: the heading is that of the
    // coefficients, the rows lie differently, and there is no semicolon between the start and the
    // end time of a source. The two tables are therefore kept apart.
    const Shows report{
        {1, 11, "BASIC COEFFICIENTS"},
        {3, 1, "NO.   DESCRIPTION              VALUE"},
        {4, 1, "------------------------------------------------"},
        {5, 1, "      VELOCITY                   1  FT/DAY"},
        {6, 1, "      LONGITUDINAL DISPERSIVITY  10  FT"},
        {7, 1, "      TRANSVERSE DISPERSIVITY    1  FT"},
        {8, 1, "      EFFECTIVE POROSITY         .3 "},
        {9, 1, "      AQUIFER THICKNESS          20  FT"},
        {10, 1, "      RETARDATION                1 "},
        {11, 1, "      HALF LIFE                  2000  YEARS"},
        {14, 1, "      TOTAL NUMBER OF SOURCES    1 "},
        {15, 1, "----------------------------------------"},
        {16, 1, "# 1 ; LOADING  10  LB/DAY; START TIME  0  DAY END TIME  10000 DAYS"},
        {17, 1, "----------------------------------------"},
        {18, 1, "Distance from source down gradient    1000  FEET"},
        {19, 1, "Distance from source across gradient  0  FEET"},
        {20, 1, "Time for plume migration (days)       10000  DAYS"},
        {22, 1, "Concentration is                      237.318  mg/L"},
        {23, 1, "\f"},
    };
    EXPECT_EQ(differences(test::lines_of(sandbox.printed()), report), "");
}

// Goes through the screens that have a picture and compares only their letters; the drawn figures
// have a test of their own. These pictures need graphics, so the keys go to `start` and begin with
// the answer to its question: an empty one, or e for the one case that also checks colours.
TEST_F(Screens, LabelsOfThePictures) {
    // The ENTER after the 4 leaves the picture that comes before the ground-water menu in
    // graphics. The g is typed at the question for the time, in place of a number of days.
    const Inputs plume_graph = Inputs{"", "4", enter} + to_plume_time + Inputs{"g"};
    // The concentration axis is labelled downwards, a letter a row.
    constexpr std::string_view legend = "Concentration mg/L";
    Shows downwards;
    // The 18 characters of the legend take the rows 3 to 20, including the blank between its two
    // words in row 16. The cast keeps the comparison between signed numbers.
    for (int row = 3; row < 3 + static_cast<int>(legend.size()); ++row) {
        downwards.push_back({row, 1, legend.substr(row - 3, 1)});
    }
    // "|-", then a tick every six columns, each labelled with a sixtieth of 3000 days for each
    // column from the first.
    std::string time_axis = "|-";
    // Filled in the same loop as the axis, so that the ticks and their labels cannot get out of
    // step. Both strings are put in column 9.
    std::string time_labels;
    // Ticks stand at the columns 1, 7 and so on to 61 of the graph, eleven in all. A column is
    // worth 3000 / 60 = 50 days, so the labels run 0, 300, 600 up to 3000.
    for (int tick = 1; tick <= 61; tick += 6) {
        time_axis += "--+---";
        const std::string days = std::to_string((tick - 1) * 50);
        // Pads each number to five places and adds a blank, six characters as for a piece of the
        // axis, which brings the last digit right under its `+`. It holds for numbers of at most
        // five digits: with more, `5 - days.size()` would wrap round to a huge length.
        time_labels += std::string(5 - days.size(), ' ') + days + " ";
    }
    // The concentrations up the axis: all well below 0.005 mg/L.
    Shows concentrations;
    // Eight characters from column 2 on, so that the bar at the end of the label falls into column
    // 9, where the axis is drawn on the rows that are looked at singly.
    for (int row = 2; row <= 22; ++row) concentrations.push_back({row, 2, "   0.00|"});
    // Item 3 with nothing entered yet first asks for the aquifer and the sources, which is why
    // both lists follow it directly. The point lies 5000 ft up the gradient, where with a
    // dispersivity of 10 ft the concentration stays at nothing, and so there is no curve to draw.
    const Inputs far_up_gradient =
        Inputs{"", "4", enter, "3"} + aquifer_entry + source_entry + Inputs{"-5000", enter, "g"};
    // The graph proposes a range of its own, from 0 to 3000 days here, and a 0 typed for the end
    // takes the proposal. A start below 0 and an end before the start are asked again. At 1000 ft
    // with a half-life of 10 days hardly anything arrives, so each label of the concentration axis
    // reads 0.00, and the maximum is given with an exponent beside it.
    const std::vector<ScreenCase> cases{
        {"partition diagram",
         {"", "1"},
         {{2, 20, "Ca"},
          {3, 3, "B.Pt"},
          {6, 21, "H"},
          {7, 21, "*"},
          {6, 7, "V.P."},
          {10, 20, "Cw"},
          {11, 5, "S"},
          {14, 10, "Koc"},
          {13, 18, "*"},
          {13, 24, "*"},
          {14, 16, "Kd"},
          {15, 25, "BCF"},
          {18, 10, "Cs"},
          {19, 31, "Cf"},
          {18, 20, "Koc"},
          {21, 25, "Kow"}}},
        {"mass transport",
         {"", "4"},
         {{2, 5, "      MASS TRANSPORT"},
          {3, 5, "---------------------------"},
          {6, 5, "  Concentration of Solute"},
          {8, 5, "at distance x down gradient"},
          {10, 5, "       after time t"},
          {11, 5, "==========================="},
          {24, 2, "Press ENTER to continue "}}},
        {"model ecosystem",
         {"", "5"},
         {{1, 5, "Model ecosytem being considered"}, {24, 1, "PRESS ENTER TO CONTINUE -->"}}},
        {"volumes",
         {"", "5", enter, "5"},
         {{1, 1, "Volume of ecosystem excluding atmosphere"},
          {24, 1, "Press enter to continue --> "}}},
        {"solute",
         {"", "5", enter, "5", enter},
         {{1, 1, "% mass solute in parts of ecosystem"}, {24, 1, "Press enter to continue --> "}}},
        {"terrestrial",
         {"", "5", enter, "5", enter, enter},
         {{1, 1, "% solute in terrestrial ecosystem"}, {24, 1, "Press enter to continue --> "}}},
        {"pond",
         {"", "5", enter, "5", enter, enter, enter},
         {{1, 1, "% solute in pond ecosystem"}, {24, 1, "Press enter to continue --> "}}},
        {"triangle",
         {"", "5", enter, "3", enter, "g"},
         {{1, 1, "BENZENE"},
          {2, 30, "Pond model"},
          {4, 5, "WATER"},
          {4, 25, "SEDIMENT"},
          {5, 17, "AIR"},
          {23, 8, "SOIL"},
          {23, 24, "WATER"},
          {25, 9, "Solute Distribution"}}},
        {"graph times",
         plume_graph + Inputs{"-1"},
         {{1, 1, "Default start time  = 0"},
          {2, 1, "Enter starting time ==>-1"},
          {3, 1, "STARTING TIME MUST NOT BE NEGATIVE"},
          {4, 1, "Enter starting time ==>"}}},
        {"graph ending",
         plume_graph + Inputs{"0", "-5"},
         {{3, 1, "Default ending time =  3000 "},
          {4, 1, "Enter ending time ==>-5"},
          {5, 1, "ENDING TIME MUST BE GREATER THAN THE STARTING TIME"},
          {6, 1, "Enter ending time ==>"}}},
        {"graph",
         plume_graph + Inputs{"0", "0"},
         {{1, 11, "Time vs Concentration   Point: (X =  1000  ft, Y =  0  ft )"},
          {2, 9, "|"},
          {3, 1, "C"},
          {3, 2, "   0.00|"},
          {4, 1, "o"},
          {4, 2, "   0.00|"},
          {12, 9, "|"},
          {20, 1, "L"},
          {20, 2, "   0.00|"},
          {22, 9, "|"},
          {23, 9, time_axis},
          {24, 9, time_labels},
          // Decaying with a half-life of 10 days, the plume at 1000 ft comes to its steady
          // 5.88829E-19 mg/L (the source's puffs integrated in long double, with the model's
          // 16016.9 mg/L per lb/ft³), which it holds to seven digits from 900 days on; the
          // seventh rests on the single-precision rounding of the model's constants.
          {5, 40, "Time =         900 days"},
          {6, 40, "Max conc. =  5.88829", {}, {}, true},
          {6, 61, "E-19  mg/L"},
          {25, 24, "Time in days    (PRESS <RETURN> TO CONTINUE)"}}},
        {"graph legend", plume_graph + Inputs{"0", "0"},
         downwards + concentrations +
             Shows{{5, 40, "Time =         900 days"},
                   {6, 40, "Max conc. =  5.88829", {}, {}, true},
                   {6, 61, "E-19  mg/L"}}},
        {"graph in colour",
         Inputs{"e", "4", enter} + to_plume_time + Inputs{"g", "0", "0"},
         {{1, 11, "Time vs Concentration   Point: (X =  1000  ft, Y =  0  ft )", yellow},
          {5, 40, "Time = ", white},
          {5, 47, "        900 days"},
          {6, 40, "Max conc. = ", white},
          {6, 52, " 5.88829", {}, {}, true},
          {6, 61, "E-19  mg/L"}}},
        {"graph of no change",
         far_up_gradient + Inputs{"0", "3000"},
         {{2, 1, "NO CHANGE IN CONCENTRATION SO THERE IS NOTHING TO GRAPH"},
          {3, 1, "PRESS <RETURN> TO CONTINUE ? "}}},
    };
    test::expect_screens(
        [&](const Inputs& keys) {
            // Benzene brings the half-life of 10 days, on which the maximum shown in the graph
            // depends; without it the plume would arrive far stronger.
            store = {};
            chemical = benzene;
            return start(keys);
        },
        cases);
}

/// Each stroke figure of a picture, drawn from its place, with what the picture draws over it.
/// Where the figures make the whole picture, it holds nothing else.
TEST_F(Screens, FiguresOfThePictures) {
    // A figure is a starting point, the ink for that point and a string of strokes that are
    // relative to it. The same strokes can therefore be used at several places, as `seepage` and
    // the figure in the loop of the model ecosystem are.
    struct Figure {
        Point start;
        Ink ink;
        std::string_view strokes;
    };
    // Draws the figures in the order given, which matters where they overlap, since the later one
    // stays on top.
    const auto draw = [](Canvas& canvas, std::initializer_list<Figure> figures) {
        for (const auto& [start, ink, strokes] : figures) {
            // Sets the first dot and so gives the strokes their start; without it they would go on
            // from the end of the figure before.
            canvas.point(start, ink);
            canvas.draw(strokes);
        }
    };
    // Named because the landfill has it twice, 8 points apart.
    constexpr std::string_view seepage = "C2 D2 F1 G2 F1 D3 H2 BF2 E2";
    // For each picture the keys that lead to it and a function that draws the expected figures on
    // an empty canvas. The comparison is then between two canvases, and a failure means that a
    // point differs and not that a string does.
    const struct {
        std::string_view name;
        Inputs keys;
        std::function<void(Canvas&)> draw;
        bool whole = true;  ///< whether the figures are all that the picture draws
    } cases[] = {
        {"landfill",
         {"", "4"},
         [&](Canvas& canvas) {
             canvas.box({50, 120}, {250, 170}, 1);
             canvas.line({50, 140}, {250, 140}, 2);
             draw(canvas, {{{200, 139}, 2, "C2 H3 R6 G3"}});
             canvas.box({230, 118}, {232, 160}, 3);
             canvas.line({60, 121}, {70, 121}, 2);
             canvas.line({62, 122}, {68, 122}, 2);
             canvas.line({64, 123}, {66, 123}, 2);
             draw(canvas, {{{61, 128}, 2, seepage}, {{69, 128}, 2, seepage}});
             canvas.line({140, 160}, {160, 160}, 2);
             // Has no starting point of its own: it goes on from where the line above ends, so the
             // two must stay together and in this order.
             canvas.draw("C2 H2 BF2 G2");
             draw(canvas, {{{148, 163}, 3, "F3 E3"},
                           {{254, 140}, 3, "C3 R6BL3D1F3BH3G3BE3 D27BD1 E3BG3H3 BF3BD1R3BL3L3"},
                           {{264, 155}, 3, "C3 R4 BL2D4"},
                           {{65, 115}, 3, "C3 U6BD3BR1E3BG3F3BH3 R163 BR1H3BF3G3BE3R1U3D6"},
                           {{145, 105}, 3, "C3 F4BU4G4"}});
         }},
        {"model ecosystem",
         {"", "5"},
         [&](Canvas& canvas) {
             constexpr float pi = 3.1415F;
             draw(canvas,
                  {{{20, 150}, 3, "C3 D20 R150 U20 L150 E50 R150 G50 BD20 E50 U20"},
                   {{20, 150}, 3, "C3 BE60E50 R50BR55R45 G50L150D8 BU8BR150 D20L8BR8 E50U20"}});
             canvas.arc({150, 90}, 40, 2, {-pi, -2 * pi}, 0.2F);
             canvas.arc({150, 90}, 40, 1, {-0.01F, -pi}, 0.6F);
             canvas.arc({140, 100}, 40, 1, {-pi, -2 * pi}, 0.6F);
             draw(canvas, {{{200, 75},
                            1,
                            "C1E2U20G5L2G5L2H4U5H2U3H3U1E3U2E4U2E3U4E4U2E2U1E4U2E1R2E2R2F3R1F3D1"
                            "R2F5D3F5D1F4D1F3D2F2D4F4D3G2D1G1D2G2L3H2L3H4L1H2D20F2BL19"}});
             // The same small figure at ten places. Only its foot changes, and the strokes go up
             // from there.
             for (const Point foot : {Point{100, 80},
                                      {150, 60},
                                      {130, 50},
                                      {250, 50},
                                      {210, 85},
                                      {100, 135},
                                      {120, 145},
                                      {169, 130},
                                      {60, 147},
                                      {55, 145}})
                 draw(canvas, {{foot, 1, "U5 BD3 E2 BG2 H2 BF2 BD2"}});
         }},
        {"solute triangle",
         {"", "5", enter, "3", enter, "g"},
         [](Canvas& canvas) {
             // From here on the points are in the units of this window, in which the base of the
             // triangle runs from 0 to 100. A side is thus a scale of per cent, and the shares of
             // the solute can be used as coordinates directly.
             canvas.set_window({-35, -30}, {160, 160});
             // The marks at 20, 40, 60 and 80 % of the three sides.
             for (const float i : {1.0F, 2.0F, 3.0F, 4.0F}) {
                 // The height of the mark on the two slanting sides: 20 i per cent of the side,
                 // times sin 60° = .866025, stretched by 1.4, and one unit further up. For i = 1
                 // that is 24.25 + 1 = 25.25.
                 const float y = 1.4F * 20 * i * 0.866025F + 1;
                 // One mark for the base, one for the left side and one for the right. At that
                 // height the sides are at 10 i and at 100 - 10 i, and the marks begin one unit
                 // outside of them; for i = 1 at 9 and 91. The base has them one unit below, at 20
                 // i.
                 for (const auto& [at, strokes] : {std::pair{Point{20 * i, -1}, "C2D2"},
                                                   {Point{10 * i - 1, y}, "C2H2"},
                                                   {Point{101 - 10 * i, y}, "C2E2"}}) {
                     // Places the pen without a dot of its own, unlike `draw` above, which sets
                     // one first.
                     canvas.move_pen(at);
                     canvas.draw(strokes);
                 }
             }
             // Taken from the model and not written down as numbers, so the mark is expected
             // wherever the default ecosystem puts benzene. What this test holds is the place on
             // the triangle, not the shares themselves; those are checked in the tables of the
             // ecosystem screens.
             const Landscape land = compute_ecosystem_model({}, benzene).landscape;
             const float air = land.air.solute_percent;
             // The triangle has three corners for four shares, so the water of the lake and that
             // in the soil are counted together.
             const float water = land.water.solute_percent + land.soil_water.solute_percent;
             // The air share is the height and the water share moves the point along. For benzene,
             // with 99.854 % and .134 %, x is 49.93 + .13 = 50.06 and y is 1.4 × 99.854 × .866025
             // = 121.07, just below the tip at 50 and 121.24.
             canvas.move_pen({air * 0.5F + water, 1.4F * air * 0.866025F});
             canvas.draw("C1BL2R4BL2BU3D6");
         },
         false},
    };
    for (const auto& [name, keys, draw_figures, whole] : cases) {
        SCOPED_TRACE(name);
        // Each picture is drawn for benzene in a renewed store, the chemical that the expected
        // triangle is worked out for.
        store = {};
        chemical = benzene;
        // Begins at the title, whose question the first, empty key answers.
        const auto shown = start(keys);
        // Without a picture there is no canvas to look into, and the lines below would dereference
        // nothing, so the test ends here in that case.
        ASSERT_TRUE(shown.screen().canvas());
        // Made in the same graphics mode as the picture, so that the two canvases have the same
        // points.
        Canvas expected{shown.screen().canvas()->mode()};
        draw_figures(expected);
        // What is expected has to be in the picture. This direction alone lets the picture hold
        // more, which is what the triangle needs: its outline is not among the figures given
        // above.
        EXPECT_TRUE(draws_over(*shown.screen().canvas(), expected));
        // The same question the other way round. If each canvas contains the other, they are
        // equal, and nothing has been drawn that is not listed.
        if (whole) {
            EXPECT_TRUE(draws_over(expected, *shown.screen().canvas())) << "and nothing more";
        }
    }
}

// The part without a help file has to come first, because the file written in the middle of the
// test stays in the sandbox from then on.
TEST_F(Screens, Help) {
    constexpr Color ink = white;
    // The message puts a comma behind the folder. The name of the sandbox is known only when the
    // test runs, so it is put together here; as a variable of the test it outlives both tables.
    const std::string folder = sandbox.folder().string() + ",";
    // The topics go down the first column and then down the second, so the four entries of the
    // file fill two rows: A and B on the left, C and D in the middle. The third column stays
    // empty, and the letters are given by the order in the file.
    const Shows menu{
        {1, 1, "╔══════════════════════════════════════════════════════════════════════════════╗",
         ink, blue},
        {2, 1, "║                                  HELP MENU                                   ║",
         ink, blue},
        {3, 1, "╠═════════════════════════╦═════════════════════════╦══════════════════════════╣",
         ink, blue},
        {4, 1, "║ A. First topic          ║ C. Third                ║                          ║",
         ink, blue},
        {5, 1, "║ B. Second               ║ D. Leave help           ║                          ║",
         ink, blue},
        {6, 1, "╠═════════════════════════╩═════════════════════════╩══════════════════════════╣",
         ink, blue},
        {7, 1, "║                          Choose option -->", ink, blue},
        {7, 80, "║", ink, blue},
        {8, 1, "╚══════════════════════════════════════════════════════════════════════════════╝",
         ink, blue},
    };
    // The message names both places that were searched. The last entry shows that it is written
    // over the main menu, whose line on help is still to be read in the same row 23 from column 45
    // on.
    const std::vector<ScreenCase> cases{
        {"no help file",
         {"h"},
         {{19, 1, "There are no available files"},
          {20, 1, "Looked for in the current folder, "},
          {20, 35, folder},
          {21, 1, "and in the data folder, "},
          {21, 25, folder},
          {22, 1, "that VANTOREL_DATA names."},
          {23, 1, "Press ENTER to continue "},
          // The main menu's line stays, the screen not being cleared.
          {23, 45, "Enter [H] for help menu"}}},
    };
    // Points the data folder at the sandbox, so that the test does not depend on what the machine
    // has set. The current folder is the sandbox too, which is why the message is expected to give
    // the same path twice.
    sandbox.set("VANTOREL_DATA", sandbox.folder().string());
    test::expect_screens([&](const Inputs& keys) { return run(keys); }, cases);

    // The form of the file: first a line for each topic, an `@`, the title, a comma and the number
    // of its note; then the notes, each between `#NOTE_` with its number and `#END`. The first
    // line of a note is the title again, and the text that the screen shows follows it. The fourth
    // topic has no note, for it is the way out. The lines end in CR and LF.
    sandbox.write("BRANTIX.HLP",
                  "@First topic,1\r\n@Second,2\r\n@Third,3\r\n@Leave help,4\r\n"
                  "#NOTE_1\r\nFirst topic\r\nThe first text.\r\n#END\r\n"
                  "#NOTE_2\r\nSecond\r\nThe second text.\r\n#END\r\n"
                  "#NOTE_3\r\nThird\r\nThe third text.\r\n#END\r\n");
    // Each topic has a text of its own, so that a wrong note would show. N goes on from the first
    // note to the second, and C has to find the third, although it stands in the first row of the
    // menu next to A. A letter that is no topic leaves the menu as it is and puts the refusal in
    // row 24.
    const std::vector<ScreenCase> with_file{
        {"menu", {"h"}, menu},
        {"a refused answer",
         {"h", "q"},
         menu + Shows{{7, 47, "q"},
                      {24, 10, "Entry not a menu option "},
                      {24, 40, "Press ENTER to continue "}}},
        {"a topic",
         {"h", "a"},
         {{2, 1, "The first text.", ink, blue},
          {3, 1, "Press [ENTER] to continue", ink, blue},
          {4, 1, "or [N] for next help screen? ", ink, blue}}},
        {"the next topic",
         {"h", "a", "n"},
         {{2, 1, "The second text."}, {3, 1, "Press [ENTER] to continue"}}},
        {"a topic chosen from the second column",
         {"h", "c"},
         {{2, 1, "The third text.", ink, blue}, {3, 1, "Press [ENTER] to continue"}}},
    };
    test::expect_screens([&](const Inputs& keys) { return run(keys); }, with_file);
}

// Throws the errors directly at the error handler, without a menu around it, since a failing disk
// or printer cannot be had from the sandbox by typing keys.
TEST_F(Screens, ErrorMessages) {
    // Errors with a message of their own show neither number nor line. The bad file name has none
    // and so stands for the rest: it shows its code, 64, and the 12 that was thrown with it as the
    // line number. Where a cause from the host is given, a line with the device and that cause
    // comes before the usual message.
    const struct {
        ErrorCode code;
        Shows shows;
        std::optional<HostCause> cause = {};
    } cases[] = {
        {ErrorCode::disk_not_ready,
         {{1, 1, "Put disk in drive "}, {2, 1, "Press ENTER when ready"}}},
        {ErrorCode::device_fault, {{1, 1, "Printer not selectedPress ENTER when ready"}}},
        {ErrorCode::out_of_paper, {{1, 1, "Printer not onPress ENTER when ready"}}},
        {ErrorCode::disk_media_error, {{1, 1, "Bad diskPress ENTER when ready"}}},
        {ErrorCode::permission_denied, {{1, 1, "Disk write protectedPress ENTER when ready"}}},
        {ErrorCode::file_not_found,
         {{1, 1, "There are no available files"}, {2, 1, "Press ENTER to continue "}}},
        {ErrorCode::bad_file_name,
         {{1, 1, "ERROR NUMBER =  64  AT LINE NUMBER  12 "},
          {2, 1, "Press ENTER to return to program"}}},
        {ErrorCode::disk_media_error,
         {{1, 1, "X: too many open files"}, {2, 1, "Bad diskPress ENTER when ready"}},
         HostCause::too_many_open_files},
    };
    for (const auto& [code, shows, cause] : cases) {
        // Runs the handler on a console of its own and with no keys, so the screen compared is the
        // one on which it waits for ENTER.
        const auto shown = test::run_dialogue(
            [&](Console& console) {
                // Counted outside of the action, which may be called again after the error has
                // been handled.
                int tries = 0;
                attempt(error_handler(console, store), [&] {
                    // The error is thrown the first time only. A second call returns at once, so
                    // that an attempt that is repeated comes to an end and does not fail for ever.
                    if (tries++ > 0) return;
                    // The two ways to throw differ in the cause alone; `X` is the device that the
                    // message then names.
                    if (cause) throw DeviceError{code, "X", *cause, 12};
                    throw DeviceError{code, "X", 12};
                });
            },
            {});
        // Adds the number of the code, as the cases have no names by which a failure could be
        // told.
        EXPECT_EQ(differences(shown.screen(), shows), "") << static_cast<int>(code);
    }
}

}  // namespace
}  // namespace vantorel::partitioning
