// Every screen of KLDXINPT, and the file it writes from the keyboard, held text by text at its
// place and in its colours.
#include <string>
#include <vector>

#include "console/text.h"
#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/screen_table.h"

namespace vantorel::speciation_input {
namespace {

using test::ScreenCase;
using test::Shown;

constexpr Color black = Color::black;
constexpr Color white = Color::white;
constexpr Color gray = Color::gray;
constexpr Color cyan = Color::cyan;
constexpr Color yellow = Color::yellow;
constexpr Color light_red = Color::light_red;

// Stands for a row that must be empty over its 80 columns. The tables take a std::string_view of
// it, so it has to outlive them, which it does at namespace scope.
const std::string blank_line(80, ' ');

/// Keys from the title screen on.
Transcript run_from_title(const Inputs& keys) {
    // No key is pressed on the caller's behalf, so a list of keys that is to get past the title
    // has to begin with the ENTER that leaves it.
    return test::run_dialogue(run_input_preparation, keys);
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class Screens : public Kldxinpt {};

// Goes through the menu in three states of KELDRIX.DAT: absent, holding a sample, and empty. The
// order matters, because the first table needs a folder in which the file has not yet been
// written.
TEST_F(Screens, TitleAndMenu) {
    // Option 3 is offered in white before anyone has looked for sample files. Only after a search
    // that found none does the menu turn it gray, which is why the last case goes through the
    // whole failed conversion before it looks at the menu again. Option 1 is gray from the start,
    // since KELDRIX.DAT is absent.
    const std::vector<ScreenCase> cases = {
        {"title",
         {},
         {{3, 25, "Data Input Routine for KELDRIX", yellow},
          {5, 32, "Version 2.10L 9/94", white},
          {10, 15, "A program of the Vantorel suite for water chemistry", white},
          {12, 24, "Written by the Vantorel developers", white},
          {15, 14, "Takes water samples from the keyboard or from QUORINE,", white},
          {16, 12, "has KELDRIX work out their species and saturation indices,", white},
          {17, 14, "and leaves the results in KELDRIX.PRN, ready to print.", white},
          {22, 28, "Press ENTER  to continue  ", white}}},
        {"menu without KELDRIX.DAT",
         {enter},
         {{1, 1, std::string_view{blank_line}},
          {2, 1, "1. Run last KELDRIX.DAT file - not an option", gray},
          {3, 1, "2. Enter new data file", white},
          {4, 1, "3. Convert [QUORINE]  *.H2O file ", white},
          {5, 1, "4. Exit program", white},
          {6, 1, std::string_view{blank_line}},
          {7, 1, "Enter option  ", white}}},
        {"an option that is not on offer",
         {enter, "1"},
         {{2, 1, "1. Run last KELDRIX.DAT file - not an option", gray}, {7, 1, "Enter option "}}},
        {"the edit question of a conversion",
         {enter, "3"},
         {{1, 1, "Do you wish to edit data after conversion Y or N  ", white}}},
        {"a conversion without sample files",
         {enter, "3", "N"},
         {{1, 1, "Do you wish to edit data after conversion Y or N N"},
          {4, 1, "There are no *.H2O files"},
          {5, 1, "Press ENTER to continue"}}},
        {"the menu after a search found no sample file",
         {enter, "3", "N", enter},
         {{2, 1, "1. Run last KELDRIX.DAT file - not an option", gray},
          {4, 1, "3. Convert [QUORINE]  *.H2O file- not an option", gray},
          {5, 1, "4. Exit program", white}}},
    };
    test::expect_screens(run_from_title, cases);

    // The menu takes the name of the first sample from the line after the asterisks, so these few
    // lines are enough to make option 1 available.
    sandbox.write("KELDRIX.DAT", "****\r\nSpring, north\r\n\r\n");
    // With a sample to name, the menu gets a heading and a blank row, and the options move down
    // from row 2 to row 3.
    const std::vector<ScreenCase> with_input = {
        {"menu with KELDRIX.DAT",
         {enter},
         {{1, 1, "First sample in KELDRIX.DAT file is Spring, north", white},
          {2, 1, std::string_view{blank_line}},
          {3, 1, "1. Run last KELDRIX.DAT file  ", white},
          {4, 1, "2. Enter new data file", white},
          {5, 1, "3. Convert [QUORINE]  *.H2O file", white},
          {6, 1, "4. Exit program", white},
          {8, 1, "Enter option  ", white}}},
        {"KELDRIX wrote nothing",
         {enter, "1"},
         {{8, 1, "Enter option 1"},
          {10, 1, "KELDRIX program now running"},
          {12, 1, "EMPTY KELDRIX.OUT FILE!", light_red, black},
          {13, 1, "Press ENTER to continue ", light_red, black}}},
    };
    // The shell command true ends with success and writes nothing, so the run leaves no results
    // and the alert about an empty KELDRIX.OUT must follow. It has to be set before the second
    // case chooses option 1.
    let_engine_do("true");
    test::expect_screens(run_from_title, with_input);

    // An empty file is not treated like an absent one: option 1 is gray in both cases, but here a
    // heading says that there is no file, the options start in row 3 instead of row 2, and the
    // question stands in row 8 instead of row 7.
    sandbox.write("KELDRIX.DAT", "");
    test::expect_screens(run_from_title,
                         std::vector<ScreenCase>{{"menu with an empty KELDRIX.DAT",
                                                  {enter},
                                                  {{1, 1, "There is no KELDRIX.DAT file ", white},
                                                   {3, 1,
                                                    "1. Run last KELDRIX.DAT file - not "
                                                    "an option",
                                                    gray},
                                                   {8, 1, "Enter option "}}}});
}

// One sample typed in, from its description to the run of KELDRIX.
TEST_F(Screens, KeyboardEntry) {
    // Each list below extends the one before it and is named after the screen it leads to, not
    // after the keys it adds. This one ends at the question for the description. A key added to or
    // dropped from one list therefore shifts all the lists built on it.
    const Inputs title = {enter, "2"};
    const Inputs unit = title + Inputs{"Spring, north"};
    // Nine answers: the unit, then the values from COND to Ca. The empty ones are for Eh, DOC and
    // DO, and the question for Mg is left open.
    const Inputs first_values = unit + Inputs{"1", "10", "100", "12", "7.5", "", "", "", "40"};
    // Fifteen answers, from Mg to F, which leave the question for NO3 open. With the eight values
    // before them they make 23 of the 24 major values; the 6 in the next list is the last one.
    const Inputs major_values = first_values + Inputs{"10", "20", "2", "35", "48", "244", "", "",
                                                      "",   "18", "",  "",   "",   "",    ""};
    const Inputs page_1 = major_values + Inputs{"6"};
    // N accepts the major values, then 21 lines answer all trace values but the last, so Humate is
    // still being asked. Only the first, Fe+2, is given a number; the others are left empty.
    const Inputs traces = page_1 + Inputs{"N"} + answers(21, {"0.05"});
    // ENTER leaves Humate empty too and completes the 22 trace values, which brings up their
    // review.
    const Inputs page_2 = traces + Inputs{enter};
    const Inputs alkalinity = page_2 + Inputs{"N"};
    // Option 1 for the alkalinity appears in the record as CORALK 0, and the empty answer for the
    // density as 1.00000. TDS and COND, typed in the reverse order, appear as 100. and 10. under
    // their headings.
    const Inputs echo = alkalinity + Inputs{"1", ""};
    // The echo ends in row 25, the last one, so what follows scrolls the screen. The first trace
    // line continues the prompt's row; 21 more, a blank row and the question need 23 rows, which
    // moves row 24 to row 1 and the prompt from row 25 to row 2.
    const Inputs another = echo + Inputs{enter};

    // The 24 values stand in two columns of 12, numbered downwards, so 13 is to the right of 1.
    // Values left empty show as 0, except Eh, which becomes 9.9. The question has to stay the last
    // entry, because the table for a refused change rewrites it through back(). With 22 trace
    // values, the right column of the later review is blank in rows 11 and 12.
    const std::vector<Shown> first_review_page = {
        {1, 1, " 1       COND       10                  13       SO4        48", white},
        {2, 1, " 2       TDS        100                 14       HCO3       244", white},
        {3, 1, " 3       TEMP       12                  15       Fe total   0", white},
        {4, 1, " 4       pH         7.5                 16       H2S        0", white},
        {5, 1, " 5       Eh         9.9                 17       CO3        0", white},
        {6, 1, " 6       DOC        0                   18       SiO2       18", white},
        {7, 1, " 7       DO         0                   19       NH4        0", white},
        {8, 1, " 8       Ca         40                  20       B total    0", white},
        {9, 1, " 9       Mg         10                  21       PO4        0", white},
        {10, 1, " 10      Na         20                  22       Al         0", white},
        {11, 1, " 11      K          2                   23       F          0", white},
        {12, 1, " 12      Cl         35                  24       NO3        6", white},
        {13, 1, std::string_view{blank_line}},
        {15, 1, "Do you wish to make any changes? Y or N or S to skip trace elements  ", white},
    };
    // The copy keeps COND at 10 in row 1: a refused value must leave the page above the question
    // as it was.
    std::vector<Shown> changes = first_review_page;
    // The question ends in two blanks while it waits. The first belongs to it, and the typed
    // answer takes the place of the second.
    changes.back().text = "Do you wish to make any changes? Y or N or S to skip trace elements Y";
    // The new value is asked for again below the complaint, while the refused -1 stays in its row.
    // The number of the value to change is not asked for a second time.
    changes.insert(changes.end(), {{16, 1, "Enter number to be changed 1", white},
                                   {17, 1, "Enter new value            -1", white},
                                   {18, 1, "Value must be > or = 0 ", white},
                                   {19, 1, "Enter new value             ", white}});

    // The keys of each case run from the title on, so a case does not depend on the one before it.
    // Refused answers stay on the screen: for unit 5 the answer remains in row 7, the complaint
    // comes in row 8 and the question again in row 9. The values follow the unit in the same way
    // from row 8, until Cl starts a new screen.
    const std::vector<ScreenCase> cases = {
        {"description", title, {{1, 1, "Enter sample desription", white}, {2, 1, " --> ", white}}},
        {"unit",
         unit,
         {{2, 1, "1. mg/L (default)", white},
          {3, 1, "2. ppm", white},
          {4, 1, "3. meq/L", white},
          {5, 1, "4. molality", white},
          {7, 1, "Choose option -->  ", white}}},
        {"a unit that is not offered",
         unit + Inputs{"5"},
         {{7, 1, "Choose option --> 5", white},
          {8, 1, "Input out of range ", white},
          {9, 1, "Choose option -->  ", white}}},
        {"the first values below the unit",
         first_values,
         {{2, 1, "1. mg/L (default)", white},
          {7, 1, "Choose option --> 1", white},
          {8, 1, "COND --> 10", white},
          {9, 1, "TDS --> 100", white},
          {10, 1, "TEMP --> 12", white},
          {11, 1, "pH --> 7.5", white},
          {12, 1, "Eh --> ", white},
          {13, 1, "DOC --> ", white},
          {14, 1, "DO --> ", white},
          {15, 1, "Ca --> 40", white},
          {16, 1, "Mg --> ", white}}},
        {"the values from Cl on a new screen",
         major_values,
         {{1, 1, "Cl --> 35", white},
          {2, 1, "SO4 --> 48", white},
          {3, 1, "HCO3 --> 244", white},
          {4, 1, "Fe total --> ", white},
          {5, 1, "H2S --> ", white},
          {6, 1, "CO3 --> ", white},
          {7, 1, "SiO2 --> 18", white},
          {8, 1, "NH4 --> ", white},
          {9, 1, "B total --> ", white},
          {10, 1, "PO4 --> ", white},
          {11, 1, "Al --> ", white},
          {12, 1, "F --> ", white},
          {13, 1, "NO3 --> ", white}}},
        {"review of the major values", page_1, first_review_page},
        {"a change refused and asked again", page_1 + Inputs{"Y", "1", "-1"}, changes},
        {"the trace values",
         traces,
         {
             {1, 1, "Fe+2 --> 0.05", white}, {2, 1, "Fe+3 --> ", white},
             {3, 1, "Cs --> ", white},       {4, 1, "LI --> ", white},
             {5, 1, "Sr --> ", white},       {6, 1, "Ba --> ", white},
             {7, 1, "Rb --> ", white},       {8, 1, "I --> ", white},
             {9, 1, "Br --> ", white},       {10, 1, "Mn --> ", white},
             {11, 1, "Cu --> ", white},      {12, 1, "Zn --> ", white},
             {13, 1, "Cd --> ", white},      {14, 1, "Pb --> ", white},
             {15, 1, "NO2- --> ", white},    {16, 1, "Ni --> ", white},
             {17, 1, "Ag --> ", white},      {18, 1, "As total --> ", white},
             {19, 1, "As+3 --> ", white},    {20, 1, "As+5 --> ", white},
             {21, 1, "Fulvate --> ", white}, {22, 1, "Humate --> ", white},
         }},
        {"review of the trace values",
         page_2,
         {{1, 1, " 1       Fe+2       .05                 13       Cd         0", white},
          {2, 1, " 2       Fe+3       0                   14       Pb         0", white},
          {3, 1, " 3       Cs         0                   15       NO2-       0", white},
          {4, 1, " 4       LI         0                   16       Ni         0", white},
          {5, 1, " 5       Sr         0                   17       Ag         0", white},
          {6, 1, " 6       Ba         0                   18       As total   0", white},
          {7, 1, " 7       Rb         0                   19       As+3       0", white},
          {8, 1, " 8       I          0                   20       As+5       0", white},
          {9, 1, " 9       Br         0                   21       Fulvate    0", white},
          {10, 1, " 10      Mn         0                   22       Humate     0", white},
          {11, 1, " 11      Cu         0", white},
          {11, 40, "               ", white},
          {12, 1, " 12      Zn         0", white},
          {12, 40, "               ", white},
          {15, 1, "Do you wish to make any changes? Y or N or S to skip trace elements  ", white}}},
        {"alkalinity",
         alkalinity,
         {{1, 1, "Alkalinity options", white},
          {3, 1, "1. Alkalinity not corrected for non-carbonates (default)", white},
          {4, 1, "2. Alkalinity corrected for non-carbonate species", white},
          {5, 1, "3. Alkalinity input is total carbon", white},
          {7, 1, "Choice -->  ", white}}},
        {"an alkalinity option that is not offered",
         alkalinity + Inputs{"4"},
         {{7, 1, "Choice --> 4", white},
          {8, 1, "Enter 1, 2 or 3 only ", white},
          {9, 1, "Choice -->  ", white}}},
        {"density", alkalinity + Inputs{"1"}, {{9, 1, "Enter density (default =1) ", white}}},
        {"the record echoed",
         echo,
         {{10, 1, "****", white},
          {11, 1, "Spring, north", white},
          {13, 1, "|.TEMP.| |..pH..| |..Eh..| |.DOC..| |..DO..| |CORALK|", white},
          {14, 1, "  12.000    7.500    9.900    0.000    0.000        0 ", white},
          {15, 1, "|UN||.Density.||PRNT||PNCH||EHOP|", white},
          {16, 1, "MG/L    1.00000     0     1     0", white},
          {17, 1, "|.EMPOX||.ITDS | |.COND.| |.SIGMADO..||.SIGMAEH..||.SIGMAPH..|", white},
          {18, 1, "       0    100.      10.       0.0000      0.0000      0.0000", white},
          {19, 1, "|....Ca....||....Mg....||....Na....||.....K....||....Cl....||...SO4....|",
           white},
          {20, 1, "       40.00       10.00       20.00        2.00       35.00       48.00",
           white},
          {21, 1, "|...HCO3...||..Fe tot..||...H2S....||...CO3....||...SiO2...||...NH4....|",
           white},
          {22, 1, "    244.0000      0.0000      0.0000      0.0000     18.0000      0.0000",
           white},
          {23, 1, "|..B tot...||...PO4....||....Al....||.....F....||...NO3....|", white},
          {24, 1, "   0.0000000   0.0000000   0.0000000   0.0000000   6.0000000", white},
          {25, 1, "Press ENTER to continue ", white}}},
        {"the traces echoed",
         another,
         {{1, 1, "   0.0000000   0.0000000   0.0000000   0.0000000   6.0000000", white},
          // ENTER leaves the cursor where it was.
          {2, 1, "Press ENTER to continue CUN    7      0.05000", white},
          {3, 1, "CUN    8      0.00000", white},
          {4, 1, "CUN   48      0.00000", white},
          {5, 1, "CUN   80      0.00000", white},
          {6, 1, "CUN   87      0.00000", white},
          {7, 1, "CUN   89      0.00000", white},
          {8, 1, "CUN   94      0.00000", white},
          {9, 1, "CUN   96      0.00000", white},
          {10, 1, "CUN   97      0.00000", white},
          {11, 1, "CUN  109      0.00000", white},
          {12, 1, "CUN  130      0.00000", white},
          {13, 1, "CUN  145      0.00000", white},
          {14, 1, "CUN  160      0.00000", white},
          {15, 1, "CUN  182      0.00000", white},
          {16, 1, "CUN  202      0.00000", white},
          {17, 1, "CUN  204      0.00000", white},
          {18, 1, "CUN  212      0.00000", white},
          {19, 1, "CUN  249      0.00000", white},
          {20, 1, "CUN  261      0.00000", white},
          {21, 1, "CUN  262      0.00000", white},
          {22, 1, "CUN  284      0.00000", white},
          {23, 1, "CUN  285      0.00000", white},
          {24, 1, std::string_view{blank_line}},
          {25, 1, "Do you wish to enter another sample Y or N  ", white}}},
    };
    // KELDRIX.DAT is not there when these cases start, so the menu they pass through is the one
    // without a heading.
    test::expect_screens(run_from_title, cases);

    // A trace too small for its picture is echoed with every digit it has.
    const Inputs small_trace = page_1 + Inputs{"N"} + answers(21, {"0.05", "0.000001235"}) +
                               Inputs{enter, "N", "1", "", enter};
    // Fe+3 is the second trace value and so stands in row 3, below Fe+2. With the five decimals of
    // the other lines it would read 0.00000 and the typed number would be lost to the eye. The 11
    // characters of 0.000001235 end in the same column as those numbers.
    EXPECT_EQ(run_from_title(small_trace).row(3), "CUN    8  0.000001235");
    // One too large for it takes an exponent, in the same 11 columns.
    const Inputs large_trace = page_1 + Inputs{"N"} + answers(21, {"0.05", "123456789012"}) +
                               Inputs{enter, "N", "1", "", enter};
    // The twelve digits before the point alone are wider than the 11 columns, so the number is
    // rounded to six digits: 123456789012 becomes 1.23457E+11.
    EXPECT_EQ(run_from_title(large_trace).row(3), "CUN    8  1.23457E+11");

    // The answer goes behind the question, after its blank.
    EXPECT_EQ(run_from_title(another).screen().column(), 44);

    // N ends the entry and carries on until the menu is back. Its heading now names the typed
    // sample, which shows that the menu has read the new KELDRIX.DAT. The file is examined only
    // after this run.
    const auto run = run_from_title(another + Inputs{"N"});
    EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Spring, north");

    // The file holds the record that was echoed, but not in the same pictures, so the two tables
    // cannot be shared. The 6 for NO3 has four decimals here and seven on the screen; the 0.05 for
    // Fe+2 has seven here and five on the screen. A blank line divides the main values from the 22
    // trace lines, and another closes the sample.
    std::vector<Shown> file = {
        {1, 1, "****"},
        {2, 1, "Spring, north"},
        {3, 1, std::string_view{blank_line}},
        {4, 1, "|.TEMP.| |..pH..| |..Eh..| |.DOC..| |..DO..| |CORALK|"},
        {5, 1, "  12.000    7.500    9.900    0.000    0.000        0 "},
        {6, 1, "|UN||.Density.||PRNT||PNCH||EHOP|"},
        {7, 1, "MG/L    1.00000     0     1     0"},
        {8, 1, "|.EMPOX||.ITDS | |.COND.| |.SIGMADO..||.SIGMAEH..||.SIGMAPH..|"},
        {9, 1, "       0    100.      10.       0.0000      0.0000      0.0000"},
        {10, 1, "|....Ca....||....Mg....||....Na....||.....K....||....Cl....||...SO4....|"},
        {11, 1, "       40.00       10.00       20.00        2.00       35.00       48.00"},
        {12, 1, "|...HCO3...||..Fe tot..||...H2S....||...CO3....||...SiO2...||...NH4....|"},
        {13, 1, "    244.0000      0.0000      0.0000      0.0000     18.0000      0.0000"},
        {14, 1, "|..B tot...||...PO4....||....Al....||.....F....||...NO3....|"},
        {15, 1, "      0.0000      0.0000      0.0000      0.0000      6.0000"},
        {16, 1, std::string_view{blank_line}},
        {17, 1, "CUN    7    0.0500000"},
        {18, 1, "CUN    8    0.0000000"},
        {19, 1, "CUN   48    0.0000000"},
        {20, 1, "CUN   80    0.0000000"},
        {21, 1, "CUN   87    0.0000000"},
        {22, 1, "CUN   89    0.0000000"},
        {23, 1, "CUN   94    0.0000000"},
        {24, 1, "CUN   96    0.0000000"},
        {25, 1, "CUN   97    0.0000000"},
        {26, 1, "CUN  109    0.0000000"},
        {27, 1, "CUN  130    0.0000000"},
        {28, 1, "CUN  145    0.0000000"},
        {29, 1, "CUN  160    0.0000000"},
        {30, 1, "CUN  182    0.0000000"},
        {31, 1, "CUN  202    0.0000000"},
        {32, 1, "CUN  204    0.0000000"},
        {33, 1, "CUN  212    0.0000000"},
        {34, 1, "CUN  249    0.0000000"},
        {35, 1, "CUN  261    0.0000000"},
        {36, 1, "CUN  262    0.0000000"},
        {37, 1, "CUN  284    0.0000000"},
        {38, 1, "CUN  285    0.0000000"},
        {39, 1, std::string_view{blank_line}},
    };
    const std::vector<std::string> lines = sandbox.lines("KELDRIX.DAT");
    // Sixteen lines up to the first blank after the values, 22 trace lines and the closing blank
    // one make 39. The count rules out anything written after the last line of the table.
    EXPECT_EQ(lines.size(), 39U);
    EXPECT_EQ(test::differences(lines, file), "");
}

// A sample file converted, with and without a look at its values.
TEST_F(Screens, Conversion) {
    // Two samples in one file show that the names of both are listed; the number is the Ca of
    // each, which the review of Well A shows as 40.
    sandbox.write("WELLS.H2O", record_line("Well A", 40) + record_line("Well B", 2));
    // N declines the look at the values, so these keys end at the question for the file name. The
    // review case needs Y there and spells out its own keys.
    const Inputs listing = {enter, "3", "N"};
    // The name is typed without its extension. The heading for the samples is already on the
    // screen when LAKES turns out not to exist, so the complaint comes below it in row 9. The
    // review has the sample's name in row 1, which moves each value one row down from where the
    // keyboard entry shows it. Missing values differ as well: Eh is 9.999 here and 9.9 there, the
    // temperature is 25 and the pH 7.
    const std::vector<ScreenCase> cases = {
        {"the sample files",
         listing,
         {{3, 1, "WELLS.H2O"}, {5, 1, "Enter file name for comversion to kldx input file  "}}},
        {"a name that is not there",
         listing + Inputs{"LAKES"},
         {{5, 1, "Enter file name for comversion to kldx input file LAKES"},
          {7, 1, "Samples in file are: ", cyan},
          {9, 1, "Bad file name", white},
          {10, 1, "Enter file name for comversion to kldx input file ", white}}},
        {"review of a converted sample",
         {enter, "3", "Y", "WELLS"},
         {{1, 1, "Well A", white},
          {2, 1, " 1       COND       0                   13       SO4        0", white},
          {3, 1, " 2       TDS        0                   14       HCO3       0", white},
          {4, 1, " 3       TEMP       25                  15       Fe total   0", white},
          {5, 1, " 4       pH         7                   16       H2S        0", white},
          {6, 1, " 5       Eh         9.999               17       CO3        0", white},
          {7, 1, " 6       DOC        0                   18       SiO2       0", white},
          {8, 1, " 7       DO         0                   19       NH4        0", white},
          {9, 1, " 8       Ca         40                  20       B total    0", white},
          {10, 1, " 9       Mg         0                   21       PO4        0", white},
          {11, 1, " 10      Na         0                   22       Al         0", white},
          {12, 1, " 11      K          0                   23       F          0", white},
          {13, 1, " 12      Cl         0                   24       NO3        0", white},
          {15, 1, "Do you wish to make any changes? Y or N or S to skip trace elements  ", white}}},
    };
    test::expect_screens(run_from_title, cases);

    // Eighteen lines of five names leave the question on the screen; the last counts the rest, here
    // two of the 90 names and WELLS.H2O.
    const auto numbered = [](int file) {
        // The leading zero gives all names two digits, so that their alphabetical order is also
        // the order of the numbers; without it W10 would come before W2.
        return (file < 10 ? "W0" : "W") + std::to_string(file) + ".H2O";
    };
    // With WELLS.H2O there are 91 files, one more than 18 lines of five can hold. Seventeen full
    // lines show 85, the last line shows W86 to W89, and its fifth place goes to the count of the
    // remaining two.
    for (int file = 1; file <= 90; ++file) sandbox.write(numbered(file), "");
    const std::string lines_of_names =
        "W01.H2O        W02.H2O        W03.H2O        W04.H2O        "
        "W05.H2O";
    test::expect_screens(
        run_from_title,
        std::vector<ScreenCase>{
            {"more sample files than room",
             listing,
             {{3, 1, lines_of_names, white},
              {20, 1, "W86.H2O        W87.H2O        W88.H2O        W89.H2O        and 2 more",
               white},
              {21, 1, std::string_view{blank_line}},
              {22, 1, "Enter file name for comversion to kldx input file  ", white}}}});
    // The last part expects the heading for the samples in row 7, which holds only while the list
    // of files takes a single line.
    for (int file = 1; file <= 90; ++file) std::filesystem::remove(numbered(file));

    // A copy that fails holds the screen of the run until ENTER.
    std::filesystem::create_directory("WELLS.KLD");
    // The failure is what keeps this screen in place long enough to be checked; the keys end with
    // the file name, so no ENTER dismisses it.
    const auto run = run_from_title(listing + Inputs{"WELLS"});
    const Screen& converted = run.screen_with("Done");
    // Both samples are named before a single run of KELDRIX, and the progress line stands below
    // them on the same screen.
    const std::vector<Shown> samples = {
        {7, 1, "Samples in file are: ", cyan},
        {9, 1, "Well A", white},
        {10, 1, "Well B", white},
        {12, 1, "KELDRIX program now running"},
        {14, 1, " Converting file KELDRIX.OUT to KELDRIX.PRN", cyan, black},
        {16, 1, "[.         ] Done", cyan, black},
    };
    // On a mismatch the whole screen is printed, since the differences alone do not show what
    // stood around them.
    EXPECT_EQ(test::differences(converted, samples), "") << test::text_of(converted);
}

}  // namespace
}  // namespace vantorel::speciation_input
