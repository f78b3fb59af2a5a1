// Holds every screen, printed page and written file of BRANTIX whole: its fixed texts at their
// rows and columns, in their colours, and the values of a worked example.
#include "tests/partitioning/brantix.h"
#include "tests/support/screen_table.h"

namespace vantorel::partitioning {
namespace {

using test::ScreenCase;
using test::Shown;
using Shows = std::vector<Shown>;
using Screens = Brantix;

constexpr Color black = Color::black;
constexpr Color blue = Color::blue;
constexpr Color brown = Color::brown;
constexpr Color white = Color::white;
constexpr Color yellow = Color::yellow;

Shows operator+(Shows first, const Shows& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The four boxes at the top, with the name and values of `benzene`.
const Shows status_header{
    {1, 30, "Benzene", yellow, blue},
    {2, 3, "╔═══════════════╗", white, blue},
    {2, 22, "╔═══════════════╗", white, blue},
    {2, 41, "╔═══════════════╗", white, blue},
    {2, 60, "╔═══════════════╗", white, blue},
    {3, 3, "║LOG Koc=", white, blue},
    {3, 12, "  1.990", yellow, blue},
    {3, 19, "║", white, blue},
    {3, 22, "║LOG BCF=", white, blue},
    {3, 31, "  1.910", yellow, blue},
    {3, 38, "║", white, blue},
    {3, 41, "║KH = ", white, blue},
    {3, 47, " .22500000", yellow, blue},
    {3, 57, "║", white, blue},
    {3, 60, "║HL-days=", white, blue},
    {3, 69, "     10", yellow, blue},
    {3, 76, "║", white, blue},
    {4, 3, "╚═══════════════╝", white, blue},
    {4, 22, "╚═══════════════╝", white, blue},
    {4, 41, "╚═══════════════╝", white, blue},
    {4, 60, "╚═══════════════╝", white, blue},
};

/// The refusal of a menu answer near the foot of the screen.
const Shows value_out_of_range{
    {24, 50, "Value out of range"},
    {25, 50, "Press ENTER to continue "},
};

TEST_F(Screens, TitleAndMainMenu) {
    const ScreenCase title{
        "title",
        {},
        {
            {1, 24, "█▀▀▄ █▀▀▄ ▄▀▀▄ █▄ █ ▀▀█▀▀ ▀█▀ ▀▄ ▄▀", yellow, blue},
            {5, 24, "     Version 3.50L - 9/94", yellow, blue},
            {7, 15, "Environmental Partitioning of an Organic Chemical", yellow, blue},
            {9, 1, "Press enter to continue (H if no graphics or E for EGA) --> ", yellow, blue},
        }};
    test::expect_screens([&](const Inputs& keys) { return start(keys); }, {&title, 1});

    const Shows main_menu{
        {8, 25, "           MAIN MENU           ", black, brown},
        {10, 25, "  1. NEW DATA AND RETARDATION  ", blue, white},
        {11, 25, "  2. CHEM.BRX FILE ENTRY       ", blue, white},
        {12, 25, "  3. HALF LIFE CALCULATION     ", blue, white},
        {13, 25, "  4. GROUND WATER CALCULATION  ", blue, white},
        {14, 25, "  5. ECO SYSTEM EXAMINATION    ", blue, white},
        {15, 25, "  6. ADD TO CHEM.BRX FILE      ", blue, white},
        {16, 25, "  7. EXIT PROGRAM              ", blue, white},
        {18, 25, "     Choose option --> ? ", black, brown},
        {23, 45, "Enter [H] for help menu", black, brown},
    };
    const std::vector<ScreenCase> cases{
        {"main menu", {}, status_header + main_menu},
        {"a refused item", {"8"}, status_header + main_menu + value_out_of_range},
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
            store = {};
            chemical = benzene;
            return run(keys);
        },
        cases);
}

TEST_F(Screens, ChemicalFile) {
    EXPECT_EQ(differences(run({"2"}).screen(), Shows{{19, 1, "There are no available files"},
                                                     {20, 1, "Press ENTER to continue "}}),
              "");
    chemical = benzene;
    run({"6", "y"});
    // Written by hand: the names quoted, then Koc, BCF, 1/KH and the half-life.
    EXPECT_EQ(differences(test::lines_of(sandbox.read("CHEM.BRX")),
                          Shows{{1, 1, "\"Benzene\",97.72372,81.28305,4.444444,10"}}),
              "");
    EXPECT_EQ(sandbox.read("CHEM.BRX").substr(39), "\r\n");
    sandbox.write("CHEM.BRX", sandbox.read("CHEM.BRX") + "\"Water\",1,1,0,0\r\n");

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
    const std::vector<ScreenCase> cases{
        {"listing", {"2"}, listing},
        {"refused",
         {"2", "3"},
         listing + Shows{{25, 20, "Input out of range Press ENTER to continue "}}},
        {"chosen",
         {"2", "1"},
         {{1, 1, "Benzene"},
          {1, 30, "      1.990      1.910   2.250E-01      10"},
          {2, 1, "If you wish to use this analysis ENTER "},
          {3, 1, "          (Y)es,"},
          {4, 1, "       or (N)o for next chemical, "},
          {5, 1, "       or (E)sc to return without new data --> "}}},
    };
    test::expect_screens([&](const Inputs& keys) { return run(keys); }, cases);
}

}  // namespace
}  // namespace vantorel::partitioning
