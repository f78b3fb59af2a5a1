// What KELDRIX shows and writes, held text by text at its line and column: the screen, the pages
// of KELDRIX.OUT, the punch file and the listing of the data base.
//
// The sample is potassium chloride at 0.01 mol/kg and 25 C, whose figures follow by hand: I = 0.01,
// and with A = 0.5092, B = 0.3283 and an ion size of 3 each ion's coefficient is 0.9005, while the
// Davies equation gives 0.9021 for OH-. Water, at 0.99966 from the 0.02 mol/kg of solutes, and the
// product of water's ions, 1.0027E-14 at 25 C, give OH- an activity of 1.002E-07 and a molality of
// 1.111E-07. Potash, 0.01 mol/kg of potassium and nothing else, has I = 0.005, where H+ (of ion
// size 1) and OH- take 0.9222 and 0.9271: the calculated cation and anion sums are 0.0100001084 and
// 1.0814E-07, and they differ by 199.9957 percent.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "console/text.h"
#include "speciation/batch.h"
#include "speciation/files/data_files.h"
#include "speciation/reports/pages.h"
#include "tests/speciation/sample_block.h"
#include "tests/support/sandbox.h"
#include "tests/support/screen_table.h"

namespace vantorel::speciation {
namespace {

using test::Shown;

// Species: number, name, charge, formula weight and ion size, in the columns that they are read
// from. The slots that are not named keep the values they start with.
constexpr std::string_view species_records =
    "   0 Ca        2  40.0800 6.0\r\n"
    "   1 Mg        2  24.3120 6.5\r\n"
    "   2 Na        1  22.9898 4.0\r\n"
    "   4 Cl       -1  35.0000 3.0\r\n"
    "   5 SO4      -2  96.0616 5.0\r\n"
    "   7 Fe+2      2  55.8470 6.0\r\n"
    "  12 CaOH      1  57.0870 6.0\r\n"
    "  26 OH       -1  17.0000 3.0\r\n"
    "  50 Al        3  26.9815 9.0\r\n"
    "  61 F        -1  18.9984 3.5\r\n";
constexpr int named_species = 10;
constexpr std::string_view potassium = "   3 K         1  40.0000 3.0\r\n";

// The order of the species table: K, Cl, a gap, F and OH.
constexpr std::string_view species_order = "3 4 999 61 26\r\n";

std::string blanks_of(std::size_t count) {
    return std::string(count, ' ');
}

/// A text at its line and column that, unlike a `Shown`, keeps its own characters.
struct Held {
    int row;
    int column;
    std::string text;
    bool open_ended = false;
};

std::string differences(std::span<const std::string> lines, const std::vector<Held>& held) {
    std::vector<Shown> shows;
    for (const Held& each : held)
        shows.push_back({.row = each.row,
                         .column = each.column,
                         .text = each.text,
                         .open_ended = each.open_ended});
    return test::differences(lines, shows);
}

class Layouts : public testing::Test {
protected:
    Layouts() {
        sandbox.write("TABLE1",
                      repeated(potassium, 298 - named_species) + std::string{species_records});
        sandbox.write("TABLE4", std::string{species_order} + repeated("999 ", 292));
        salt.conditions.ehm = 0.2f;
        salt.conditions.itds = 750;
        salt.conditions.cond = 1400;
    }

    void run(const std::string& input) {
        sandbox.write("KELDRIX.DAT", input);
        std::ostringstream out;
        std::ostringstream errors;
        ASSERT_EQ(run_speciation_batch(out, errors), ExitStatus::all_computed) << errors.str();
        screen = test::lines_of(out.str());
        pages = sandbox.lines("KELDRIX.OUT");
    }

    /// The lines from the first that begins with `start` and holds `within`.
    std::span<const std::string> page_from(std::string_view start,
                                           std::string_view within = "") const {
        const auto first = std::ranges::find_if(pages, [&](const std::string& line) {
            return line.starts_with(start) && line.find(within) != std::string::npos;
        });
        EXPECT_NE(first, pages.end()) << start;
        return {first, pages.end()};
    }

    test::Sandbox sandbox;
    SampleBlock salt{.title = "Salt",
                     .conditions = {.punch = PunchOption::punch},
                     .unit = "MOL ",
                     .analysis = {{K, 0.01}, {Cl, 0.01}, {F, -1}}};
    std::vector<std::string> screen;
    std::vector<std::string> pages;
};

TEST_F(Layouts, TheScreenShowsEachTitleTheWarningsAndTheEnd) {
    const SampleBlock potash{.title = "Potash", .unit = "MOL ", .analysis = {{K, 0.01}}};
    run(salt.text() + potash.text());
    const std::vector<Held> shown = {
        {1, 1, " Salt"},
        {2, 1, " Potash"},
        {4, 1, " ERROR IN INPUT CHARGE BALANCE GREATER THAN 30 PERCENT.  CHECK INPUT DATA."},
        {5, 1, " ANAL EPMCAT =      10.0001   ANAL EPMAN =    0.0001"},
        {6, 1, " ERROR IN CALCULATED CHARGE BALANCE GREATER THAN 30 PERCENT.  CHECK INPUT DATA."},
        {8, 1,
         " Calc EPMCAT =   10.0001   Calc EPMAN =    0.0001   Percent difference in calc  "
         "cation/anion balance =  199.9957"},
        {9, 1, "Stop - Program terminated."},
    };
    EXPECT_EQ(differences(screen, shown), "");
    EXPECT_THAT(screen, testing::SizeIs(9));
    EXPECT_EQ(screen[2], "");
    EXPECT_EQ(screen[6], "");
}

// Cations of 10 meq/L against anions of 2 meq/L, with the 0.1 meq/L of H+ and of OH- at pH 7.
TEST_F(Layouts, TheImbalanceWarningGivesBothSums) {
    const SampleBlock lopsided{
        .title = "Lopsided", .unit = "MOL ", .analysis = {{K, 0.01}, {Cl, 0.002}}};
    run(lopsided.text());
    const std::vector<Held> shown = {
        {1, 1, " Lopsided"},
        {3, 1, " ERROR IN INPUT CHARGE BALANCE GREATER THAN 30 PERCENT.  CHECK INPUT DATA."},
        {4, 1, " ANAL EPMCAT =      10.0001   ANAL EPMAN =    2.0001"},
    };
    EXPECT_EQ(differences(screen, shown), "");
}

// An entered value below 1 mg/L is an entered value all the same.
TEST_F(Layouts, TheResultPageShowsASmallEnteredValue) {
    const SampleBlock trace{.title = "Trace", .analysis = {{Na, 0.23}, {Cl, 0.355}}};
    run(trace.text());
    EXPECT_THAT(page_from("1 Trace"),
                testing::Contains(testing::StartsWith("   4  Cl       -1        0.355   ")));
}

TEST_F(Layouts, TheResultPage) {
    run(salt.text());
    const std::string no_couples = repeated("    9.900  0.000", 7);
    const std::string no_pe = repeated("  100.000  0.000", 7);
    const std::string title = padded("Salt", 80);
    const std::vector<Held> page = {
        {1, 1, "1 " + title + blanks_of(9) + "Date = ", true},  // the clock's, below
        {2, 1, " Second title"},
        {3, 1, "      DOX =       0.0000          DOC =       0.0      INPUT TDS =    750.0"},
        {4, 1, " Anal Cond =   1400.0      Calc Cond =   1417.9"},
        {5, 1,
         " Anal EPMCAT =   10.0001   Anal EPMAN =   10.0001   Percent difference in input "
         "cation/anion balance =    0.0000"},
        {6, 1,
         " Calc EPMCAT =   10.0001   Calc EPMAN =   10.0001   Percent difference in calc  "
         "cation/anion balance =    0.0000"},
        {7, 1, " Total  Ionic  Strength   (T.I.S.) from input data =    0.01000"},
        {8, 1, " Effective Ionic Strength (E.I.S.) from speciation =    0.01000"},
        {10, 1, blanks_of(35) + "Sato" + blanks_of(44) + "Calc"},
        {11, 1,
         "   Input  Sigma   Fe3/Fe2 Sigma   H2O2/O2 Sigma   NO3/NO2 Sigma   NO3/NH4 Sigma   "
         "H2O2/O2 Sigma   SO4/S=  Sigma   As5/As3 Sigma"},
        {12, 1,
         "   - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - Eh - - - - - - - - - - "
         "- - - - - - - - - - - - - - - - - - - - -"},
        {13, 1, "   0.200  0.000" + no_couples},
        {15, 1,
         "   - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - pE - - - - - - - - - - "
         "- - - - - - - - - - - - - - - - - - - - -"},
        {16, 1, "   3.381  0.000" + no_pe},
        {18, 1, blanks_of(27) + "Effective"},
        {19, 1,
         "     T      pH    TDS ppm  Ionic Str   pO2 Atm   pCO2 Atm   pCH4 Atm   CO2 Tot   "
         "Uncom CO2  ppm Uncom CO2   Ncrb Alk     aH2O"},
        {20, 1, "   25.00   7.000    749.4   0.01000"},
        {20, 36, "   2.64E-42"},  // 10^(4 (-20.775 + 0.5 log 0.99966 + 7 + 3.3806))
        {20, 47, "   0.00E+00   0.00E+00   0.00000   0.00E+00     0.00E+00"},
        {20, 103, "      1.11E-07"},  // OH- alone
        {20, 117, "     0.9997"},
        {22, 1,
         "   I  Species         Anal ppm          Calc ppm     Anal Molal  Calc Molal  Activity"
         "      Act Coeff   -Log Act"},
        {23, 1,
         "   3  K         1      399.700         399.700       1.000E-02   1.000E-02   9.005E-03"
         "      0.9005       2.046"},
        {24, 1,
         "   4  Cl       -1      349.738         349.738       1.000E-02   1.000E-02   9.005E-03"
         "      0.9005       2.046"},
        {25, 1, "  61  F        -1        0.000"},
        // 1.111E-07 mol/kg of 17 g/mol, less the 749.4 ppm of the solutes
        {26, 1, "  26  OH       -1" + blanks_of(16) + "        0.001888"},
        {26, 50, blanks_of(13) + "   1.111E-07   1.002E-07      0.9021       6.999"},
        {27, 1, "1"},
    };
    const auto lines = page_from("1 Salt", "Date = ");
    EXPECT_EQ(differences(lines, page), "");
    EXPECT_THAT(lines[0].substr(98),
                testing::MatchesRegex("(1[0-2]| [1-9])/(0[1-9]|[12][0-9]|3[01])/"
                                      "[0-9][0-9]  ( [0-9]|1[0-9]|2[0-3]):"
                                      "[0-5][0-9]"));
    for (const std::size_t empty : {9, 14, 17, 21}) EXPECT_EQ(lines[empty - 1], "") << empty;
    EXPECT_EQ(lines[24].size(), 30U);

    // A clock of one digit in each place but the day's: month and hour go without their zero.
    const SpeciationStore store{.data = load_thermo_tables()};
    const std::array<std::string, 2> titles = {title, padded("Second title", 80)};
    const SpeciationInputRecord record{
        .sample_title = titles, .unit = ConcentrationUnit::molality, .concentrations = {{K, 0.01}}};
    StringWriter early;
    StringWriter screen_lines;
    print_speciation(early, screen_lines, {titles, store.data, compute_sample(record, store)},
                     {.year = 2005, .month = 1, .day = 2, .hour = 3, .minute = 4, .second = 5});
    EXPECT_EQ(test::lines_of(early.text()).front(),
              "1 " + title + blanks_of(9) + "Date =  1/02/05   3:04");
}

// The sample as it was read: the conditions under their names, then each value with its species.
TEST_F(Layouts, TheEchoOfTheInput) {
    run(salt.text());
    const std::string margin = blanks_of(22);
    const std::string value_zero = "        0.000000";
    const std::vector<Held> page = {
        {1, 1, "1 Salt"},
        {2, 1, " Second title"},
        {3, 1, margin + "TEMP      =         25.000000"},
        {4, 1, margin + "PH        =          7.000000"},
        {5, 1, margin + "EHM       =          0.200000"},
        {6, 1, margin + "DOC       =  " + value_zero},
        {7, 1, margin + "DOX       =  " + value_zero},
        {8, 1, margin + "CORALK    =          0"},
        {9, 1, margin + "FLG       =        MOL "},
        {10, 1, margin + "DENS      =          1.000000"},
        {11, 1, margin + "PRNT      =          0"},
        {12, 1, margin + "PUNCH     =          0"},
        {13, 1, margin + "EHOPT     =          0"},
        {14, 1, margin + "EMPOX     =          0"},
        {15, 1, margin + "ITDS      =        750.000000"},
        {16, 1, margin + "COND      =       1400.000000"},
        {17, 1, margin + "SIGMDO    =  " + value_zero},
        {18, 1, margin + "SIGMEH    =  " + value_zero},
        {19, 1, margin + "SIGMPH    =  " + value_zero},
        {21, 1, "      Species    Index No      Input Concentration"},
        {22, 1, "      --------------------------------------------"},
        // The fixed values in the order of the file; the species without a name have none here.
        {23, 1, "      Ca        :     0   :        0.00000000"},
        {24, 1, "      Mg        :     1   :        0.00000000"},
        {25, 1, "      Na        :     2   :        0.00000000"},
        {26, 1, "      K         :     3   :        0.01000000"},
        {27, 1, "      Cl        :     4   :        0.01000000"},
        {28, 1, "      SO4       :     5   :        0.00000000"},
        {29, 1, "                :     6   :        0.00000000"},
        {30, 1, "                :    16   :        0.00000000"},
        {31, 1, "                :    13   :        0.00000000"},
        {32, 1, "                :    17   :        0.00000000"},
        {33, 1, "                :    34   :        0.00000000"},
        {34, 1, "                :    38   :        0.00000000"},
        {35, 1, "                :    86   :        0.00000000"},
        {36, 1, "                :    44   :        0.00000000"},
        {37, 1, "      Al        :    50   :        0.00000000"},
        {38, 1, "      F         :    61   :       -1.00000000"},
        {39, 1, "                :    84   :        0.00000000"},
    };
    const auto lines = page_from("1 Salt");
    EXPECT_EQ(differences(lines, page), "");
    EXPECT_EQ(lines[19], "");
    for (const std::size_t row : {8, 11, 12, 13, 14}) EXPECT_EQ(lines[row - 1].size(), 44U) << row;
}

// Fulvic and humic acid given while the data base holds only its stand-in formula weight.
TEST_F(Layouts, TheNoticesOfMissingWeights) {
    sandbox.write("TABLE1", repeated(potassium, 298 - named_species - 2) +
                                std::string{species_records} +
                                " 284 Fulv     -2 650.0000 0.0\r\n"
                                " 285 Humic    -2 2000.000 0.0\r\n");
    salt.analysis[Fulvate] = 1e-6;
    salt.analysis[Humate] = 1e-6;
    run(salt.text());
    const std::vector<Held> notices = {
        {2, 1, " NO GFW INPUT WITH CONC VALUE FOR FULVIC ACID."},
        {3, 1,
         " RESULTS WILL BE FLAGGED WITH ASTERISKS TO SIGNIFY THAT THEY ARE PURELY QUALITATIVE."},
        {5, 1,
         " NO GFW INPUT WITH CONC VALUE FOR HUMIC ACID. RESULTS WILL BE FLAGGED WITH ASTERISKS TO "
         "SIGNIFY THAT THEY ARE PURELY QUALITATIVE."},
        {6, 1, "1Salt"},
    };
    const auto iteration_page = std::ranges::find_if(
        pages, [](const std::string& line) { return line.starts_with("1Salt"); });
    ASSERT_NE(iteration_page, pages.end());
    const std::span<const std::string> lines{iteration_page - 5, pages.end()};
    EXPECT_EQ(differences(lines, notices), "");
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[3], "");
}

// Each pass leaves one line under the heading. A ligand group that the sample lacks has a total of
// 0, so its residual is 0; so has chloride, whose complexes all need metals that the sample lacks,
// so that its sum is the free chloride from which its total is taken.
TEST_F(Layouts, TheIterationPage) {
    run(salt.text());
    const std::string zero = "0.000000E+00";
    const std::vector<Held> page = {
        {1, 1, "1Salt"},
        {2, 1, " Second title"},
        {6, 1,
         " ITER  S1-AnalCO3     S2-AnalSO4      S3-AnalF      S4-AnalPO4     S5-AnalCL "
         "     S6-AnalH2S    S7-AnalFULV     S8-AnalHUM"},
        {7, 1, "   1  " + zero + blanks_of(3) + zero + blanks_of(3) + zero + blanks_of(3) + zero},
        {7, 64, blanks_of(3) + zero},
        {7, 79, blanks_of(3) + zero + blanks_of(3) + zero + blanks_of(3) + zero},
    };
    const auto lines = page_from("1Salt");
    EXPECT_EQ(differences(lines, page), "");
    for (const std::size_t empty : {3, 4, 5}) EXPECT_EQ(lines[empty - 1], "") << empty;
    EXPECT_EQ(lines[6].size(), 123U);
}

// A notice pushes the balances down by the lines it takes.
TEST_F(Layouts, NoticesOnTheResultPage) {
    const SampleBlock potash{.title = "Potash", .unit = "MOL ", .analysis = {{K, 0.01}}};
    const SampleBlock iron{
        .title = "Iron", .unit = "MOL ", .analysis = {{Ferrous, 1e-4}, {Ferric, 1e-6}, {Cl, 2e-4}}};
    run(potash.text() + iron.text());

    const auto unbalanced = page_from("1 Potash", "Date = ");
    const std::vector<Held> balance_notice = {
        // OH- enters the input sums as 10^(7 - 13.999) mol/kg.
        {5, 1,
         " Anal EPMCAT =   10.0001   Anal EPMAN =    0.0001   Percent difference in input "
         "cation/anion balance =  199.9960"},
        {6, 1, " ERROR IN CALCULATED CHARGE BALANCE GREATER THAN 30 PERCENT.  CHECK INPUT DATA."},
        {8, 1,
         " Calc EPMCAT =   10.0001   Calc EPMAN =    0.0001   Percent difference in calc  "
         "cation/anion balance =  199.9957"},
        {9, 1, " Total  Ionic  Strength   (T.I.S.) from input data =    0.00500"},
    };
    EXPECT_EQ(differences(unbalanced, balance_notice), "");
    EXPECT_EQ(unbalanced[6], "");

    const auto with_iron = page_from("1 Iron", "Date = ");
    const std::vector<Held> iron_notice = {
        // Of the ten ions of the conductance only Cl (7.0 ppm), H+ and OH- are there: whatever the
        // ionic strength between 1.5E-04 and 3.0E-04 that the iron's complexes leave, the sum
        // lies between 14.97 and 15.02.
        {4, 1, " Anal Cond =      0.0      Calc Cond =     15.0"},
        {6, 1,
         " ***** Eh and pE calculated from iron 2/3 activity ratio have been substituted for "
         "input Eh data *****"},
        // Fe+3 takes the charge 1 of a species that the data base leaves unnamed.
        {8, 1,
         " Anal EPMCAT =    0.2011   Anal EPMAN =    0.2001   Percent difference in input "
         "cation/anion balance =    0.4984"},
        // Every species that the data base leaves unnamed takes the charge 1. Of the iron(II)
        // only FeOH+ (log K -9.5) takes a part that counts, 2.97E-07 mol/kg, so that the cations
        // come to 2E-04 - 2.97E-07 + 1E-06 of iron(III) + 1.02E-07 of H+ and the anions to 2E-04 of
        // chloride + 1.02E-07 of OH-. Their difference gives 0.35055, whose last digit the single
        // precision of the molalities decides.
        {9, 1,
         " Calc EPMCAT =    0.2008   Calc EPMAN =    0.2001   Percent difference in calc  "
         "cation/anion balance =    0.350",
         true},
    };
    EXPECT_EQ(differences(with_iron, iron_notice), "");
    EXPECT_EQ(with_iron[4], "");
    EXPECT_EQ(with_iron[6], "");
}

TEST_F(Layouts, TheRatioPageAndTheSaturationTable) {
    run(salt.text());
    const std::string margin = blanks_of(30);
    const std::vector<Held> ratios = {
        {1, 1, "1"},
        {3, 1, " Salt"},
        {5, 1, blanks_of(18) + "   Mole ratios from analytical molality   -   Log activity ratios"},
        {7, 1, margin + "Cl/Ca       =   0.0000E+00        Log Ca      /H2  =      0.0000"},
        {8, 1, margin + "Cl/Mg       =   0.0000E+00        Log Mg      /H2  =      0.0000"},
        {9, 1, margin + "Cl/Na       =   0.0000E+00        Log Na      /H1  =      0.0000"},
        {10, 1, margin + "Cl/K        =   1.0000E+00        Log K       /H1  =      4.9545"},
        {11, 1, margin + "Cl/Al       =   0.0000E+00        Log Al      /H3  =      0.0000"},
        {12, 1, margin + "Cl/Fe+2     =   0.0000E+00        Log Fe+2    /H2  =      0.0000"},
        {13, 1, margin + "Cl/SO4      =   0.0000E+00        Log Ca/Mg        =      0.0000"},
        {14, 1, margin + "CL/HCO3     =   0.0000E+00        LOG NA/K         =      0.0000"},
        {15, 1, margin + "Ca/Mg       =   0.0000E+00        Log Ca/K2        =      0.0000"},
        {16, 1, margin + "Na/K        =   0.0000E+00        Log Diss Fe/H2   =      0.0000"},
        {17, 1, "1 " + padded("Salt", 80)},
        {19, 1,
         "     Phase           Log AP/KT    Sigma(A)    Sigma(T) Log AP/MinKT Log AP/MaxKT   "
         "Log AP      Log KT     Log MinKT   Log MaxKT"},
    };
    const auto lines = page_from("  26  OH");
    EXPECT_EQ(differences(lines.subspan(1), ratios), "");
    for (const std::size_t empty : {2, 4, 6, 18}) EXPECT_EQ(lines[empty], "") << empty;
    EXPECT_EQ(lines[1], "1");
}

TEST_F(Layouts, ThePunchedBlock) {
    run(salt.text());
    const std::string none = " 999.000";
    std::vector<Held> block = {
        {1, 1, padded("Salt", 80)},
        {2, 1, padded("Second title", 80)},
        {3, 1,
         "  25.000   7.000   3.381" + repeated(none, 2) + "   1.000" + repeated(none, 3) +
             "  -2.046"},
        {4, 1, "  -2.046" + repeated(none, 8) + "  -6.999"},
        {24, 1, repeated(none, 7) + "   2.602   2.544" + none},
        {25, 1, repeated(none, 10)},
        {26, 1, repeated(none, 10)},
        {27, 1, repeated(none, 10)},
        {28, 1, repeated(none, 5)},
        {29, 1, "  "},
    };
    // Nothing else of the sample has a log activity, a Log AP or a concentration.
    for (int line = 5; line < 24; ++line) block.push_back({line, 1, repeated(none, 10)});
    const auto cards = sandbox.lines("CARDS.EQP");
    EXPECT_EQ(differences(cards, block), "");
    ASSERT_THAT(cards, testing::SizeIs(29));
    for (std::size_t line = 2; line < 27; ++line) EXPECT_EQ(cards[line].size(), 80U) << line + 1;
    EXPECT_EQ(cards[27].size(), 40U);
    EXPECT_EQ(cards[28].size(), 2U);
}

// Named reactions 11, 12, 62 and 300; every other one keeps what it starts with.
constexpr std::string_view reaction_records =
    "  11 Aragonite      -2.589   -8.336    0.000    0.000 0.02\r\n"
    "  12 Calcite        -2.297   -8.475   -8.600   -8.400 0.05\r\n"
    "  62 Fluorite        4.690  -10.600    0.000    0.000 0.10\r\n";
constexpr std::string_view filler_reaction =
    " 300 Filler          0.000   -1.500    0.000    0.000 0.10\r\n";

TEST_F(Layouts, TheListingOfTheDataBase) {
    sandbox.write("TABLE2", repeated(filler_reaction, 541) + std::string{reaction_records});
    run("");
    const std::string heading =
        "1  I   Page2            dH      MaxKto    MinKto    LogKto     Error" + blanks_of(9) +
        "I   Page1     Z  DHa     GFW";
    const std::string starting_values = "     1.000     1.000     1.000     1.000  ";
    const std::vector<Held> listing = {
        {1, 1, heading},
        {2, 1,
         "   0  " + blanks_of(12) + starting_values +
             "   0.100         0  Ca         2  6.0"
             "   40.0800"},
        {5, 1,
         "   3  " + blanks_of(12) + starting_values +
             "   0.100         3  K          1  3.0"
             "   40.0000"},
        {13, 1,
         "  11  Aragonite       -2.589     0.000     0.000    -8.336     0.020        11  "
         "           1  1.0    1.0000"},
        {14, 1,
         "  12  Calcite         -2.297    -8.400    -8.600    -8.475 *   0.050        12  "
         "CaOH       1  6.0   57.0870"},
        {60, 1,
         "  58  " + blanks_of(12) + starting_values +
             "   0.100        58             1  1.0    1.0000"},
        {61, 1, heading},
        {62, 1,
         "  59  " + blanks_of(12) + starting_values +
             "   0.100        59             1  1.0    1.0000"},
        {305, 1, " 298  " + blanks_of(12) + starting_values + "   0.100"},
        {307, 1, " 300  Filler           0.000     0.000     0.000    -1.500     0.100"},
        {541, 1, heading},
        {554, 1, " 543  " + blanks_of(12) + starting_values + "   0.100"},
        {556, 1, "  \"*\" Denotes that an analytical expression for Kt has been used"},
        {557, 1,
         "1Summary of analytical expressions of the form Log K = A + B*T + C/T + D*T**2 + "
         "E/T**2 + F*LOG10(T)"},
        {559, 1,
         "   I  React Product         A           B            C              D             E"
         "            F"},
        {560, 1,
         "  12  Calcite           -171.9065  -0.07799300    2839.3190    0.00000E+00   "
         "0.000000E+00    71.59500"},
        {561, 1,
         "  13  " + blanks_of(12) +
             "         6.3680  -0.01634600   -3405.9000    0.00000E+00   0.000000E+00     0.00000"},
        {562, 1,
         "  14  " + blanks_of(12) +
             "        39.4780  -0.06592700  -12355.1000    0.00000E+00   0.000000E+00     0.00000"},
        {563, 1,
         "  21  " + blanks_of(12) +
             "      -171.9773  -0.07799300    2903.2930    0.00000E+00   0.000000E+00    71.59500"},
        {564, 1,
         "  24  " + blanks_of(12) +
             "         0.6840   0.00510000       0.0000    0.00000E+00   0.000000E+00     0.00000"},
        {565, 1,
         "  25  " + blanks_of(12) +
             "        28.6059   0.01207800    1573.2100    0.00000E+00   0.000000E+00   -13.22480"},
        {566, 1,
         "  26  " + blanks_of(12) +
             "         0.6322  -0.00122500   -2835.7600    0.00000E+00   0.000000E+00     0.00000"},
        {567, 1,
         "  35  " + blanks_of(12) +
             "       356.3094   0.06091964  -21834.3700    0.00000E+00   1.684915E+06  -126.83390"},
        {568, 1,
         "  62  Fluorite           109.2500   0.00240000   -3120.9800   -4.90000E-07  "
         "-2.088470E+03   -37.62424"},
        {569, 1,
         "  68  " + blanks_of(12) +
             "       107.8871   0.03252849   -5151.7900    0.00000E+00   5.637139E+05   -38.92561"},
        {570, 1,
         "  72  " + blanks_of(12) +
             "         3.1060   0.00000000    -673.6000    0.00000E+00   0.000000E+00     0.00000"},
        {571, 1,
         "  73  " + blanks_of(12) +
             "         0.9910   0.00667000       0.0000    0.00000E+00   0.000000E+00     0.00000"},
        {572, 1,
         "  74  " + blanks_of(12) +
             "         2.3190  -0.01105600       0.0000    2.29812E-05   0.000000E+00     0.00000"},
        {573, 1,
         "  77  " + blanks_of(12) +
             "      1209.1200   0.31294000  -34765.0500    0.00000E+00   0.000000E+00  -478.78200"},
        {574, 1,
         "  78  " + blanks_of(12) +
             "     -1228.7320  -0.29944400   35512.7500    0.00000E+00   0.000000E+00   485.81800"},
        {575, 1,
         "  79  " + blanks_of(12) +
             "        -3.2480   0.01486700       0.0000    0.00000E+00   0.000000E+00     0.00000"},
        {576, 1,
         "  89  " + blanks_of(12) +
             "        -5.3505   0.01834120     557.2467    0.00000E+00   0.000000E+00     0.00000"},
        {577, 1,
         "  91  " + blanks_of(12) +
             "        11.1700  -0.02386000   -3279.0000    0.00000E+00   0.000000E+00     0.00000"},
        {578, 1,
         " 135  " + blanks_of(12) +
             "        -1.0190   0.01283600       0.0000    "
             "0.00000E+00   0.000000E+00     0.00000"},
        {579, 1,
         " 142  " + blanks_of(12) +
             "       155.0305   0.00000000   -7239.5940    0.00000E+00   0.000000E+00   -56.58638"},
        {580, 1,
         " 157  " + blanks_of(12) +
             "         0.0000   0.00000000       0.0000    0.00000E+00   0.000000E+00     0.00000"},
        {581, 1,
         " 158  " + blanks_of(12) +
             "         0.0000   0.00000000       0.0000    0.00000E+00   0.000000E+00     0.00000"},
        {582, 1,
         " 220  " + blanks_of(12) +
             "         2.4970   0.00000000   -3833.0000    0.00000E+00   0.000000E+00     0.00000"},
        {583, 1, "1Reference numbers for all possible numbered input constituents:"},
        {585, 1, "    Number   Constituent   Z"},
        {586, 1, "      0          Ca        2"},
        {589, 1, "      3          K         1"},
        {590, 1, "      4          Cl       -1"},
        {624, 1, "    285                    1"},
    };
    const auto lines = sandbox.lines("TABLES.OUT");
    EXPECT_EQ(differences(lines, listing), "");
    EXPECT_THAT(lines, testing::SizeIs(624));
    for (const std::size_t empty : {555, 558, 584}) EXPECT_EQ(lines[empty - 1], "") << empty;
    EXPECT_EQ(lines[304].size(), 68U);  // no species has the number 298
}

}  // namespace
}  // namespace vantorel::speciation
