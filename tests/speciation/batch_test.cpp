// Whole runs of KELDRIX: its files, its pages, its warnings and its stops.
#include "speciation/batch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/text.h"
#include "speciation/files/field_reader.h"
#include "tests/speciation/sample_block.h"
#include "tests/support/fuzzing.h"
#include "tests/support/not_files.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"
#include "tests/support/screen_table.h"

namespace vantorel::speciation {
namespace {

using namespace testing;
using enum ExitStatus;

// Counts lines, not occurrences: a line that holds the text twice counts once.
std::ptrdiff_t count_of(std::string_view wanted, const std::vector<std::string>& lines) {
    return std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(wanted) != std::string::npos; });
}

// Runs the batch inside the test process and keeps what it left: the screen, the error text and
// the lines of KELDRIX.OUT. The tests mix bare file names with calls on the sandbox, so both have
// to mean the same folder.
class Keldrix : public Test {
protected:
    ExitStatus run(const std::string& input) {
        // A run refuses to start while TABLES.OUT exists, so the listing of the run before has to
        // go first.
        std::filesystem::remove("TABLES.OUT");
        sandbox.write("KELDRIX.DAT", input);
        return run_again();
    }

    ExitStatus run_sample(const SampleBlock& block = {}) { return run(block.text()); }

    // Runs with the files just as they lie, without writing KELDRIX.DAT or removing TABLES.OUT.
    // Tests that prepare or withhold those files themselves call this one.
    ExitStatus run_again() {
        std::ostringstream out;
        std::ostringstream err;
        const ExitStatus status = run_speciation_batch(out, err);
        screen = out.str();
        errors = err.str();
        // The pages are read from the disk, so after a run that leaves KELDRIX.OUT alone they hold
        // what was there before, not the output of that run.
        pages = sandbox.lines("KELDRIX.OUT");
        return status;
    }

    test::Sandbox sandbox;
    std::string screen;
    std::string errors;
    std::vector<std::string> pages;
};

TEST_F(Keldrix, TheExecutableShowsTitlesAndEndsWithItsStatus) {
    // The title carries a byte of the old DOS character set and a terminal control sequence. On
    // the screen the first becomes a proper letter and the escape character a blank, so that the
    // terminal prints [2J and does not obey it.
    sandbox.write("KELDRIX.DAT", SampleBlock{.title = "Br\x81hl \x1B[2J"}.text());
    const auto first = test::run_process({"keldrix"});
    EXPECT_EQ(first.exit_status, 0);
    EXPECT_EQ(first.output, " Brühl  [2J\nStop - Program terminated.\n");
    EXPECT_TRUE(sandbox.exists("CARDS.EQP"));

    const std::string result = sandbox.read("KELDRIX.OUT");
    // The first process has left its TABLES.OUT, which is enough to stop the second. The results
    // of the first must survive that stop.
    const auto second = test::run_process({"keldrix"});
    EXPECT_EQ(second.exit_status, 1);
    EXPECT_EQ(second.errors,
              "KELDRIX stopped: TABLES.OUT already exists; delete it and start again\n");
    EXPECT_EQ(sandbox.read("KELDRIX.OUT"), result);
}

// A salt without complexes, whose figures can be worked out by hand: I = 0.01, and with A = 0.5092
// and B = 0.3283 each ion's coefficient is 0.9005.
TEST_F(Keldrix, ThePagesOfPotassiumChloride) {
    // TABLE1 must have 298 records, so potassium is repeated 296 times and chloride and hydroxide
    // fill the last two places. Repeats of a number are accepted.
    sandbox.write("TABLE1", repeated("   3 K         1  40.0000 3.0\r\n", 296) +
                                "   4 Cl       -1  35.0000 3.0\r\n"
                                "  26 OH       -1  17.0000 3.0\r\n");
    // TABLE4 must hold 297 whole numbers, here 3 + 4 + 290, parted by commas, blanks or line ends.
    // Among them -1 and 298 lie outside the species numbers 0 to 297 and must do no harm.
    sandbox.write("TABLE4", "3, 999, 4\r\n-1 298 61 34\r\n" + repeated("999 ", 290));
    // The fluoride of -1 adds nothing to the solution: the ionic strength expected below is that
    // of potassium and chloride alone.
    SampleBlock salt{.title = "Salt", .unit = "MOL ", .analysis = {{K, 0.01}, {Cl, 0.01}, {F, -1}}};
    salt.conditions.ehm = 0.2f;
    ASSERT_EQ(run_sample(salt), all_computed) << errors;

    // Potassium at 0.01 mol and 40 g/mol is 400 mg in a kilogram of water. With 0.75 g of salt
    // dissolved in it that is 400 / 1.00075 = 399.7 ppm. The activity is 0.01 * 0.9005 =
    // 9.005E-03, whose negative logarithm is 2.046. An Eh of 0.2 V is a pE of 0.2 / 0.05916 =
    // 3.381.
    const std::string expected[] = {
        padded("1 Salt", 82),
        "                      TEMP      =         25.000000",
        "                      FLG       =        MOL ",
        "                      PUNCH     =          1",
        "      K         :     3   :        0.01000000",
        " Anal EPMCAT =   10.0001   Anal EPMAN =   10.0001   Percent difference in input "
        "cation/anion balance =    0.0000",
        " Effective Ionic Strength (E.I.S.) from speciation =    0.01000",
        "   0.200  0.000" + repeated("    9.900  0.000", 7),
        "   3.381  0.000" + repeated("  100.000  0.000", 7),
        "   3  K         1      399.700         399.700       1.000E-02   1.000E-02   9.005E-03"
        "      0.9005       2.046",
        "  61            1        0.000",
        "                              Cl/K        =   1.0000E+00        Log K       /H1  =      "
        "4.9545",
    };
    for (const std::string& line : expected) EXPECT_THAT(pages, Contains(line)) << line;
    EXPECT_THAT(pages, Contains(MatchesRegex("   2  0.000000E\\+00(  .[0-9]\\.[0-9]{6}E...){7}")));
    // The date and time differ from run to run, so only their layout is compared.
    EXPECT_THAT(pages, Contains(MatchesRegex("1 Salt {85}Date = ../../..  ..:..")));
}

TEST_F(Keldrix, TheSaturationTableLeavesBlankWhatIsNotKnown) {
    // A record takes 60 bytes with its line end. Dropping the first one and adding one at the end
    // keeps the count at 544, and the added record for 97 is the one that counts. Its MaxK of
    // 0.000 means that none is known.
    sandbox.write("TABLE2", test::shipped_file("TABLE2").substr(60) +
                                "  97 Silica          0.000   -4.000   -4.500    0.000 0.25\r\n");
    // Reaction 544 and -3 lie outside 0 to 543, and nothing was entered for reaction 12, so of
    // these numbers only 97 gets a row.
    sandbox.write("TABLE3", "12 999 544 -3 97\r\n" + repeated("999\r\n", 292));
    run_sample({.conditions = {.ph = 5},
                .unit = "MOL ",
                .analysis = {{SiO2Total, 0.001}},
                .further_lines = "SIGM  34     13.83500\r\n"});
    EXPECT_THAT(pages.end()[-2], StartsWith("     Phase "));
    // The log AP is log10(0.001) = -3. Less the log K of -4 that gives 1.000, and less the MinK of
    // -4.5 it gives 1.500; the columns for MaxK stay blank. The 0.100 comes from the SIGM line:
    // 13.835 ppm of 60.08 ppm, divided by ln 10.
    EXPECT_EQ(pages.back(),
              "  97 Silica             1.000       0.100       0.250       1.500            "
              "      -3.000      -4.000      -4.500            ");
}

// A total is no species of the solution: only what was entered is shown, in its columns. 18 mg/L
// of silica, at 60.0843 g/mol in 18 ppm of solutes, is 2.996E-04 mol/kg.
TEST_F(Keldrix, ATotalShowsOnlyItsAnalyticalValues) {
    run_sample({.analysis = {{SiO2Total, 18}}});
    // The 23 blanks are the columns of the calculated values, which a total must leave empty.
    EXPECT_THAT(pages,
                Contains("  34  SiO2 tot  0       18.000" + std::string(23, ' ') + "2.996E-04"));
}

TEST_F(Keldrix, LongTablesGoOnOnNewPages) {
    // Sixty times reaction 12 and forty times species 0 make both tables longer than a page, while
    // the numbers in each file still come to 297.
    sandbox.write("TABLE3", repeated("12 ", 60) + repeated("999 ", 237));
    sandbox.write("TABLE4", repeated("0 ", 40) + repeated("999 ", 257));
    run_sample();
    std::vector<int> rows_per_page;
    for (const std::string& line : pages) {
        // A 1 in the first column opens a page, as in Fortran's carriage control. The first line
        // of the file has to be such a line, or back() would have no element to add to.
        if (line.starts_with('1')) rows_per_page.push_back(0);
        rows_per_page.back() += line.starts_with("   0  Ca") || line.starts_with("  12 Calcite");
    }
    // The 40 species rows are split into 38 and 2, the 60 rows of the saturation table into 57 and
    // 3.
    EXPECT_THAT(rows_per_page, ElementsAre(0, 0, 38, 2, 0, 57, 3));

    // A page that goes on is headed by the first title, without the date.
    std::vector<std::string> openings;
    std::ranges::copy_if(pages, std::back_inserter(openings),
                         [](const std::string& line) { return line.starts_with('1'); });
    const std::string title = padded("1 Well", 82);
    EXPECT_THAT(openings, ElementsAre(title, padded("1Well", 81), StartsWith("1 Well  "), title,
                                      "1", title, title));

    // A notice above the balances takes the room of its lines from the species.
    const std::pair<Analysis, int> notices[] = {
        {{{Ca, 1e-4}, {Ferrous, 1e-4}, {Ferric, 1e-6}, {Cl, 4e-4}}, 35},  // iron for the Eh
        {{{Ca, 0.01}}, 36},                                               // the calculated balance
    };
    // Without a notice the first species page holds 38 rows. The notice on iron takes three of
    // them, which leaves 35 and moves 5 to the next page; the one on the balance takes two, which
    // leaves 36 and 4.
    for (const auto& [analysis, first_page] : notices) {
        run_sample({.unit = "MOL ", .analysis = analysis});
        rows_per_page.clear();
        for (const std::string& line : pages) {
            if (line.starts_with('1')) rows_per_page.push_back(0);
            rows_per_page.back() += line.starts_with("   0  Ca");
        }
        EXPECT_THAT(rows_per_page, ElementsAre(0, 0, first_page, 40 - first_page, 0, 0));
    }
}

TEST_F(Keldrix, ThePrintOptionDropsPagesButLeavesThePunchedNumbers) {
    const struct {
        int prnt, ratio_pages, saturation_tables;
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {2, 1, 0}, {3, 0, 0}, {4, 1, 1}};
    // Option 1 drops the ratios, 2 the saturation table and 3 both, while 0 and 4 drop neither.
    // The checks on the cards below are the same for all five, since printing must not affect
    // punching.
    for (const auto [prnt, ratio_pages, saturation_tables] : cases) {
        run_sample({.conditions = {.ph = 5, .prnt = PrintOption{prnt}, .punch = PunchOption::punch},
                    .unit = "MOL ",
                    .analysis = {{SiO2Total, 0.001}, {Zn, 1e-6}}});
        EXPECT_EQ(count_of("Mole ratios", pages), ratio_pages);
        EXPECT_EQ(count_of("Log AP/KT", pages), saturation_tables);

        const auto cards = sandbox.lines("CARDS.EQP");
        ASSERT_THAT(cards, SizeIs(29));
        // Fields are eight characters wide, and 999.000 fills those without a value.
        EXPECT_EQ(cards[2],
                  "  25.000   5.000 999.000 999.000 999.000   1.000" + repeated(" 999.000", 4));
        EXPECT_EQ(cards[11].substr(32, 8), "  -3.000");                // the Log AP of reaction 97
        EXPECT_EQ(cards[7].substr(48, 16), repeated(" 999.000", 2));   // reaction 0 has none,
        EXPECT_EQ(cards[14].substr(16, 16), repeated(" 999.000", 2));  // and neither has 159
        // The card holds the decimal logarithm of the ppb: log10(65.4) is about 1.815.
        EXPECT_EQ(cards[27], repeated(" 999.000", 4) + "   1.815");    // 65.4 ppb of zinc
        EXPECT_EQ(cards[28], "  ");
    }
}

TEST_F(Keldrix, ARatioWithAMissingPartIsZero) {
    // No magnesium is entered, so Ca/Mg would divide by zero. Both the ratio and its logarithm are
    // shown as 0 in that case.
    run_sample({.analysis = {{Ca, 40}, {Cl, 71}}});
    EXPECT_THAT(pages, Contains(EndsWith("0.0000E+00        Log Ca/Mg        =      0.0000")));
}

TEST_F(Keldrix, WarningsLetTheRunGoOn) {
    // Sodium and iron with hardly an anion upset both charge balances. The numbers 298 and 544 are
    // one past the last species and the last reaction, so their values are dropped, while 87 on
    // the same line as 298 is still taken and gets its row. The three iron and fulvate entries
    // each add a line to the block, which puts the further lines at 20 to 22.
    SampleBlock block{.analysis = {{Na, 100}, {Fulvate, 1}, {Ferrous, 1}, {Ferric, 1}},
                      .further_lines =
                          "CUN   87      0.50000 298      1.00000\r\n"
                          "LOKT 544      0.50000\r\n"
                          "SIGM 298      0.10000\r\n"};
    EXPECT_EQ(run_sample(block), all_computed);
    for (const char* warning :
         {"ERROR IN INPUT CHARGE BALANCE", "ERROR IN CALCULATED CHARGE BALANCE",
          "KELDRIX.DAT, line 20: there is no species 298"}) {
        EXPECT_THAT(screen, HasSubstr(warning));
        EXPECT_EQ(count_of(warning, pages), 1) << warning;
    }
    for (const char* warning :
         {" WARNING: KELDRIX.DAT, line 20: there is no species 298; its value is passed over.",
          " WARNING: KELDRIX.DAT, line 21: there is no reaction 544; its value is passed over.",
          " WARNING: KELDRIX.DAT, line 22: there is no species 298; its value is passed over."}) {
        // Here the whole line is compared, with its leading blank and its ending, on the screen as
        // well as on the page.
        EXPECT_THAT(test::lines_of(screen), Contains(warning));
        EXPECT_THAT(pages, Contains(warning));
    }
    for (const char* note :
         {"FOR FULVIC ACID", " 284**", "from iron 2/3 activity ratio", "  87  Sr"}) {
        EXPECT_EQ(count_of(note, pages), 1) << note;
    }
}

TEST_F(Keldrix, ASampleThatDoesNotConvergeIsPrintedForChecking) {
    // Sulfate entered only as one of its complexes can never match a total of 0.
    EXPECT_EQ(run_sample({.analysis = {{HSO4, 10}}}), all_computed);
    EXPECT_THAT(screen, HasSubstr("\n\n CONVERGENCE NOT REACHED IN 200 ITERATIONS.  CALCULATION "
                                  "TERMINATED.\n RESULTS PRINTED OUT FOR CHECKING ONLY.\n"));
    const std::string rule(109, '*');
    const auto notice = std::ranges::find(pages, rule);
    ASSERT_NE(notice, pages.end());
    // The last line of the iteration table stands two lines above the notice and carries the
    // number 200, the limit.
    EXPECT_THAT(notice[-2], StartsWith(" 200  0.000000E+00"));
    // Six lines are copied below, so there must be that many from the rule to the end of the file.
    ASSERT_LT(notice + 5, pages.end());
    EXPECT_THAT(
        std::vector(notice, notice + 6),
        ElementsAre(rule, "", " CONVERGENCE NOT REACHED IN 200 ITERATIONS.  CALCULATIONTERMINATED",
                    " PRINT OF CALCULATIONS FOLLOWS FOR CHECKING ONLY.", "", rule));
    // The sample still gets its dated page, and the run counts it as computed.
    EXPECT_EQ(count_of("Date = ", pages), 1);
}

TEST_F(Keldrix, SigmasConstantsAndTheUnitCarryOverAndNothingElseDoes) {
    const std::string settings =
        "SIGM  34      1.00000\r\nLOKT  97      0.50000  18     -9.00000\r\n";
    // Searches from the end for the last heading. The base of a reverse iterator points one past
    // its element, so the lines returned begin just below the heading.
    const auto last_table = [&] {
        const auto heading = std::ranges::find_if(pages.rbegin(), pages.rend(), [](auto& line) {
            return line.starts_with("     Phase");
        });
        return std::vector(heading.base(), pages.end());
    };
    // A single sample with the settings and a unit of its own gives the table that the second
    // sample of the next run has to reproduce.
    run_sample({.unit = "PPM ", .further_lines = settings});
    const auto expected = last_table();
    EXPECT_THAT(expected, Contains(MatchesRegex("  97 .{24} +0.024 .* 0.500 +")));
    EXPECT_THAT(expected,
                Contains(MatchesRegex("  18 .* -4.... +")));  // a negative one is not taken

    // This sample differs from the default in temperature, Eh, unit and analysis. Were any of
    // these kept for the sample after it, the tables would differ.
    const SampleBlock earlier{.conditions = {.temp = 60, .ehm = 0.3f},
                              .unit = "MQ/L",
                              .analysis = {{Na, 1}, {Al, 0.01}, {SiO2Total, 1}, {FeTotal, 0.1}},
                              .further_lines = settings};
    // The second block has neither SIGM nor LOKT lines, so the settings can come only from the
    // sample before it. Its lower-case unit is not recognised, and its values are read as ppm.
    EXPECT_EQ(run(earlier.text() + SampleBlock{.unit = "mg/L"}.text()), all_computed);
    EXPECT_EQ(last_table(), expected);
    EXPECT_THAT(screen, AllOf(HasSubstr("found \"mg/L\""), HasSubstr("taken as ppm")));
    EXPECT_EQ(count_of("found \"mg/L\"", pages), 1);

    // The warning names the line of the unit, and says how the values are taken instead.
    const std::pair<std::string, std::string> unknown_units[] = {
        {"MG/L", "The values are taken as ppm."},
        {"MOL ", "The values are taken as molalities."},
    };
    for (const auto& [known, taken_as] : unknown_units) {
        run(SampleBlock{.unit = known}.text() + SampleBlock{.unit = "mg/L"}.text());
        // The first block takes 17 lines and the unit stands on the seventh of the next one: 17 +
        // 7 = 24.
        const std::vector<std::string> warnings = {
            " WARNING: KELDRIX.DAT, line 24: expected the unit MG/L, PPM, MQ/L or MOL, found "
            "\"mg/L\".",
            " " + taken_as};
        EXPECT_THAT(test::lines_of(screen), IsSupersetOf(warnings)) << known;
        EXPECT_THAT(pages, IsSupersetOf(warnings)) << known;
    }
}

TEST_F(Keldrix, ASampleThatCannotBeComputedIsSkipped) {
    const std::string too_hot_or_cold = "its temperature is not between -76.16 and 374.11 C";
    // A bad unit in the first sample has no earlier one to fall back on, so the sample is skipped
    // instead of warned about. The temperatures lie just outside the limits, and 400,000 + 600,000
    // ppm is exactly the million at which no water is left.
    const std::pair<SampleBlock, std::string> cases[] = {
        {{.unit = "MEQ/"}, "its unit is unknown"},
        {{.conditions = {.temp = 375}}, too_hot_or_cold},
        {{.conditions = {.temp = -77}}, too_hot_or_cold},
        {{.analysis = {{Na, 400'000}, {Cl, 600'000}}}, "its solutes come to a million ppm or more"},
        {{.conditions = {.ph = 70}}, "its values grow beyond all bounds"},
    };
    for (const auto& [block, cause] : cases) {
        // The good sample after the bad one must still be computed; the single date on the pages
        // is its own. The status reports the skipped sample all the same.
        EXPECT_EQ(run(block.text() + SampleBlock{}.text()), samples_skipped) << cause;
        const std::string notice = " SAMPLE SKIPPED: " + cause + '.';
        EXPECT_THAT(test::lines_of(screen), Contains(notice));
        EXPECT_THAT(pages, Contains(notice));
        EXPECT_EQ(count_of("Date = ", pages), 1);
        EXPECT_EQ(sandbox.read("CARDS.EQP"), "");
    }
}

// A log K of 70 for oxygen from water is far from any measured one, but it can be written down:
// the pressure of oxygen that follows from it, 10 to the power 4 (70 + pH + pE), is no number.
TEST_F(Keldrix, AFigureOfTheDataBaseThatLeadsBeyondAllNumbersSkipsTheSample) {
    std::string reactions = test::shipped_file("TABLE2");
    // The find starts at the line break before the record, so adding 1 gives the first character
    // of the record itself.
    const std::size_t oxygen_from_water = reactions.find("\n  93 O2(g)/H2O") + 1;
    // Offset 26 with a length of 9 is columns 27 to 35, the log K. The new text is also nine
    // characters wide, so the columns after it keep their places. At pH 7 and a pE of 0.1 /
    // 0.05916 = 1.69 the exponent is 4 * 78.69 = 315, beyond the 308 that a double can hold.
    reactions.replace(oxygen_from_water + 26, 9, "   70.000");
    sandbox.write("TABLE2", reactions);
    EXPECT_EQ(run_sample({.conditions = {.ehm = 0.1f}}), samples_skipped);
    EXPECT_THAT(pages, Contains(" SAMPLE SKIPPED: its values grow beyond all bounds."));
    EXPECT_EQ(count_of("Date = ", pages), 0);
}

TEST_F(Keldrix, AnyOtherLineInThePlaceOfAMarkerEndsTheRunAndSaysSoIfSamplesFollow) {
    const std::string sample = SampleBlock{}.text();
    const std::string unclosed = SampleBlock{.analysis = {{Ca, 40}, {Mn, 0.2}}}.text();
    // A marker needs four asterisks, and more text may follow them. The run ends at the first line
    // that is no marker, so the x in the third case is never reached. Blank lines matter only if a
    // sample comes after them. In the last case the blank line that closes the list is cut off;
    // the end of the file closes it as well.
    const struct {
        std::string input;
        std::optional<int> stray_line;
        std::ptrdiff_t computed;
    } cases[] = {
        {"***\r\n" + sample, 1, 0},
        {"****more" + sample + "\r\n" + sample, 18, 1},
        {sample + "      \r\n" + sample + "x\r\n" + sample, 18, 1},
        {sample + "\r\n\r\n  \r\n", std::nullopt, 1},
        {sample + unclosed.substr(0, unclosed.size() - 2), std::nullopt, 2},
    };
    for (const auto& [input, stray_line, computed] : cases) {
        sandbox.write("KELDRIX.OUT", "old");
        EXPECT_EQ(run(input), stray_line ? samples_skipped : all_computed);
        EXPECT_EQ(count_of("Date = ", pages), computed);
        const std::string notice = " RUN ENDED: KELDRIX.DAT, line " +
                                   std::to_string(stray_line.value_or(0)) +
                                   ", does not begin a sample with \"****\".";
        EXPECT_EQ(std::ranges::count(test::lines_of(screen), notice), stray_line ? 1 : 0) << input;
        EXPECT_EQ(std::ranges::count(pages, notice), stray_line ? 1 : 0);
        EXPECT_EQ(count_of("The samples after it were not computed.", pages), stray_line ? 1 : 0);
        EXPECT_THAT(screen, EndsWith("Stop - Program terminated.\n"));
    }
    // The pages are still those of the last case: the manganese on the last line before the end of
    // the file was read.
    EXPECT_THAT(pages, Contains(StartsWith("      Mn+2      :   109   :")));
}

TEST_F(Keldrix, AFileWithoutSamplesLeavesTheOldResults) {
    // A lone line of three asterisks is no error here, because no sample follows it. With nothing
    // to compute, neither result file is opened afresh.
    for (const std::string input : {"", "***\r\n", "\r\n\r\n"}) {
        sandbox.write("KELDRIX.OUT", "old");
        sandbox.write("CARDS.EQP", "old");
        EXPECT_EQ(run(input), all_computed);
        EXPECT_EQ(sandbox.read("KELDRIX.OUT"), "old");
        EXPECT_EQ(sandbox.read("CARDS.EQP"), "old");
    }
}

TEST_F(Keldrix, AStopNamesItsCauseAndKeepsTheFinishedSamples) {
    const std::string good = SampleBlock{.conditions = {.punch = PunchOption::punch}}.text();
    // Gives the first lines of the good block without the line end of the last one. The search
    // moves past one line end at a time, and the final two characters are then taken off.
    const auto first_lines = [&](int count) {
        std::size_t end = 0;
        for (int line = 0; line < count; ++line) end = good.find("\r\n", end) + 2;
        return good.substr(0, end - 2);
    };
    const std::pair<std::string, std::string> cases[] = {
        {first_lines(1), "line 18: the file ends here; expected a title"},
        {first_lines(3), "line 20: the file ends here; expected a ruler line"},
        {first_lines(4), "line 21: the file ends here; expected a line of values"},
        {first_lines(15),
         "line 32: the file ends here; expected the line above the list of further values"},
        {"****\n\n\n\n  25.000    seven\n",
         "line 22: expected a number for PH in columns 10 to 17, found \"seven\""},
        // What spoils a field is shown, not dropped.
        {"****\n\n\n\n  25.000\t 7.300\t 9.900\n",
         R"(line 22: expected a number for PH in columns 10 to 17, found "7.300\t")"},
        {"****\n\n\n\n  25.000   7.3\x01\"\\\n",
         R"(line 22: expected a number for PH in columns 10 to 17, found "7.3\x01\"\\")"},
        {"****\n\n\n\n  25.000   7.3\x1A\x1F\n",
         R"(line 22: expected a number for PH in columns 10 to 17, found "7.3\x1A\x1F")"},
    };
    for (const auto& [bad, message] : cases) {
        EXPECT_EQ(run(good + bad), stopped);
        EXPECT_EQ(errors, "KELDRIX stopped: KELDRIX.DAT, " + message + '\n');
        EXPECT_THAT(screen, Not(HasSubstr("Stop - Program terminated.")));
        // Only the good sample has a page, and its 29 cards are complete; the sample that stopped
        // the run leaves no part of itself in either file.
        EXPECT_EQ(count_of("TEMP      =", pages), 1);
        EXPECT_THAT(sandbox.lines("CARDS.EQP"), SizeIs(29));
    }
}

// The stop names the line, the setting and its columns, so that the field can be found and mended.
TEST_F(Keldrix, AFieldThatIsNoNumberIsNamedWithItsColumns) {
    const struct {
        int line;
        const char* name;
        int first, last;
    } fields[] = {
        {5, "a number for TEMP", 1, 8},
        {5, "a number for PH", 10, 17},
        {5, "a number for EHM", 19, 26},
        {5, "a number for DOC", 28, 35},
        {5, "a number for DOX", 37, 44},
        {5, "a whole number for CORALK", 46, 53},
        {7, "a number for DENS", 5, 15},
        {7, "a whole number for PRNT", 16, 21},
        {7, "a whole number for PUNCH", 22, 27},
        {7, "a whole number for EHOPT", 28, 33},
        {9, "a whole number for EMPOX", 1, 8},
        {9, "a number for ITDS", 10, 17},
        {9, "a number for COND", 19, 26},
        {9, "a number for SIGMDO", 28, 39},
        {9, "a number for SIGMEH", 40, 51},
        {9, "a number for SIGMPH", 52, 63},
        {11, "a concentration", 1, 12},
        {15, "a concentration", 49, 60},
        {17, "a whole number", 6, 8},
        {17, "a number", 10, 21},
    };
    Analysis with_manganese = well_water;
    with_manganese[Mn] = 0.2;
    const std::string good = SampleBlock{.analysis = with_manganese}.text();
    for (const auto& field : fields) {
        std::string damaged = good;
        std::size_t start = 0;
        // Moves past one line end for each line before the wanted one, so start ends on its first
        // character.
        for (int line = 1; line < field.line; ++line) start = damaged.find("\r\n", start) + 2;
        // The x goes into the last column of the field, so a reader that stopped one column short
        // would miss it. Columns count from 1, hence the - 1. A blank field becomes a faulty one
        // in the same way.
        damaged[start + static_cast<std::size_t>(field.last) - 1] = 'x';
        EXPECT_EQ(run(damaged), stopped) << field.name;
        EXPECT_THAT(errors,
                    HasSubstr("KELDRIX.DAT, line " + std::to_string(field.line) + ": expected " +
                              field.name + " in columns " + std::to_string(field.first) + " to " +
                              std::to_string(field.last) + ", found "));
    }
}

TEST_F(Keldrix, AFullDiskStopsTheRunAfterTheLastWholeSample) {
    const std::string sample = SampleBlock{}.text();
    // This run serves to learn how many lines one sample takes.
    run(sample);
    const std::size_t lines_per_sample = pages.size();
    // The process below is started directly and not through run, so the listing has to be removed
    // here.
    std::filesystem::remove("TABLES.OUT");
    sandbox.write("KELDRIX.DAT", repeated(sample, 50));

    // A process that writes past its file size limit is normally killed by SIGXFSZ. With the
    // signal ignored, which exec passes on to the new program, the write fails instead and can be
    // reported.
    const auto limited =
        test::run_process({"sh", "-c", "trap '' XFSZ; ulimit -f 200; exec keldrix"});
    EXPECT_EQ(limited.exit_status, 1);
    EXPECT_THAT(limited.errors, HasSubstr("KELDRIX.OUT: disk full"));
    const std::size_t lines = sandbox.lines("KELDRIX.OUT").size();
    EXPECT_GT(lines, lines_per_sample);
    // No remainder means that the file ends after a whole sample. The check above makes sure that
    // more than one was written, so that zero lines cannot pass.
    EXPECT_EQ(lines % lines_per_sample, 0);
}

// However little memory there is, and wherever it runs out, the run stops as for any other cause.
TEST_F(Keldrix, RunningOutOfMemoryStopsTheRunAndLeavesNoDraft) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than any limit here allows";
#endif
    sandbox.write("KELDRIX.DAT", repeated(SampleBlock{}.text(), 3));
    // Before each run, what the run before left: whole samples, and no draft.
    const auto runs = test::runs_short_of_memory({"keldrix"}, {}, [&] {
        const auto results = sandbox.lines("KELDRIX.OUT");
        // A page with the temperature but no date, or the reverse, would be half a sample. The
        // text \"old\" holds neither, and so passes with 0 on both sides.
        EXPECT_EQ(count_of("Date = ", results), count_of("TEMP      =", results));
        for (const auto& entry : std::filesystem::directory_iterator{sandbox.folder()}) {
            // A draft is recognised by a file name that begins with a dot.
            EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
        }
        // A listing left behind would stop the next run for a reason that has nothing to do with
        // memory.
        std::filesystem::remove("TABLES.OUT");
        sandbox.write("KELDRIX.OUT", "old");
    });
    // Without this check the loop below would pass even if no run had ever been short of memory.
    EXPECT_THAT(runs, Not(IsEmpty()));
    for (const test::Finished& run : runs) {
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.errors, "KELDRIX stopped: out of memory\n");
    }
    EXPECT_EQ(count_of("Date = ", sandbox.lines("KELDRIX.OUT")), 3);
}

// Neither a file without line ends nor one that never ends, such as a device, fills the memory.
TEST_F(Keldrix, ALineLongerThanAnyRecordStopsTheRun) {
    const std::string longest(longest_line, ' ');
    // With its marker the line is exactly as long as allowed, so it is accepted, and the stop is
    // about the missing title.
    EXPECT_EQ(run("****" + longest.substr(4) + "\r\n"), stopped);
    EXPECT_EQ(errors,
              "KELDRIX stopped: KELDRIX.DAT, line 1: the file ends here; expected a title\n");
    EXPECT_EQ(run(SampleBlock{}.text() + longest + "x"), stopped);
    EXPECT_EQ(errors,
              "KELDRIX stopped: KELDRIX.DAT, line 18: expected a line of at most 65536 "
              "characters, found a longer one\n");
    EXPECT_EQ(count_of("Date = ", pages), 1);
}

TEST_F(Keldrix, AFaultyDataFileStopsTheRunBeforeAnythingIsWritten) {
    // Shortens one record to its first length characters. Its line end stays, so the records after
    // it keep their line numbers.
    const auto cut_record = [](const std::string& table, std::size_t line, std::size_t length) {
        std::string text = test::shipped_file(table);
        std::size_t start = 0;
        for (std::size_t i = 1; i < line; ++i) start = text.find('\n', start) + 1;
        return text.erase(start + length, text.find('\r', start) - start - length);
    };
    // A cut at the end of one field leaves the next one empty, and the message says that nothing
    // was found. A cut inside a field, as at column 20 of the weight in 17 to 25, is reported with
    // the column where the line ends, so that half a number is not taken for a whole one.
    const struct {
        std::string table, text, message;
    } cases[] = {
        {"TABLE1", "   0 Ca+2      2  40.0780 5.0\n 298 X\n",
         "line 2: expected a species number from 0 to 297, found 298"},
        {"TABLE1", cut_record("TABLE1", 6, 13),
         "line 6: expected a charge in columns 14 to 16, found nothing"},
        {"TABLE1", cut_record("TABLE1", 6, 20),
         "line 6: expected a formula weight in columns 17 to 25, but the line ends at column 20"},
        {"TABLE1", cut_record("TABLE1", 6, 25),
         "line 6: expected an ion size in columns 26 to 29, found nothing"},
        // What no species can have, however unusual the data base.
        {"TABLE1", "   5 SO4-2    -2   0.0000 5.0\n",
         "line 1: expected a formula weight above 0 in columns 17 to 25, found \"0.0000\""},
        {"TABLE1", "   5 SO4-2    -2 -96.0636 5.0\n",
         "line 1: expected a formula weight above 0 in columns 17 to 25, found \"-96.0636\""},
        {"TABLE1", "  81 CaHSO4+  99 137.1495 4.0\n",
         "line 1: expected a charge from -9 to 9 in columns 14 to 16, found \"99\""},
        {"TABLE1", "  81 CaHSO4+ -10 137.1495 4.0\n",
         "line 1: expected a charge from -9 to 9 in columns 14 to 16, found \"-10\""},
        {"TABLE1", "   0 Ca+2      2  40.0780-5.0\n",
         "line 1: expected an ion size of 0 or more in columns 26 to 29, found \"-5.0\""},
        {"TABLE2", cut_record("TABLE2", 1, 17),
         "line 1: expected a number for dH in columns 18 to 26, found nothing"},
        {"TABLE2", cut_record("TABLE2", 1, 26),
         "line 1: expected a number for log K in columns 27 to 35, found nothing"},
        {"TABLE2", cut_record("TABLE2", 1, 35),
         "line 1: expected a number for MinK in columns 36 to 44, found nothing"},
        {"TABLE2", cut_record("TABLE2", 1, 44),
         "line 1: expected a number for MaxK in columns 45 to 53, found nothing"},
        {"TABLE2", cut_record("TABLE2", 1, 53),
         "line 1: expected a number for the error in columns 54 to 58, found nothing"},
        {"TABLE2", "  -1\n", "line 1: expected a reaction number from 0 to 543, found -1"},
        {"TABLE2", cut_record("TABLE2", 544, 0) + "\r\n",
         "line 544: expected a reaction number in columns 1 to 4, found nothing"},
        {"TABLE2", "   0 Fe+3/Fe+2      10.168  -13.010    0.000    0.000 0.00\n",
         "line 1: the file ends here; expected 544 records"},
        {"TABLE3", "1 2\n3 x\n", "line 2: expected one of 297 whole numbers"},
    };
    for (const auto& [table, text, message] : cases) {
        sandbox.write(table, text);
        EXPECT_EQ(run_sample(), stopped);
        EXPECT_THAT(errors, HasSubstr(table + ", " + message));
        // The tables are read before any output is begun, so neither the listing nor the results
        // may exist.
        EXPECT_FALSE(sandbox.exists("TABLES.OUT") || sandbox.exists("KELDRIX.OUT"));
        // With the faulty copy gone the shipped table is used again, and the next case meets only
        // its own fault. The run after the loop depends on this as well.
        std::filesystem::remove(table);
    }
    EXPECT_EQ(run_again(), all_computed);
    // The run just made has written a listing. If it stayed, it would be the cause of the next
    // stop in place of the missing input.
    std::filesystem::remove("TABLES.OUT");
    std::filesystem::remove("KELDRIX.DAT");
    EXPECT_EQ(run_again(), stopped);
    EXPECT_THAT(errors, HasSubstr("KELDRIX.DAT: file not found"));
}

TEST_F(Keldrix, AnEmptyDataFileIsSaidToBeEmpty) {
    const std::pair<std::string, std::string> cases[] = {
        {"TABLE1", "298 records"},
        {"TABLE2", "544 records"},
        {"TABLE3", "one of 297 whole numbers"},
        {"TABLE4", "one of 297 whole numbers"},
    };
    for (const auto& [table, expected] : cases) {
        sandbox.write(table, "");
        EXPECT_EQ(run_sample(), stopped);
        // An empty file has no line to point to, so the message gives the file and what it should
        // hold, without a line number.
        EXPECT_EQ(errors, "KELDRIX stopped: " + table + " is empty; expected " + expected + '\n');
        // An empty table left in place would stop the next round before its own table is looked
        // at.
        std::filesystem::remove(table);
    }
}

// Nothing is waited on or read without end, and an older result stays as it was.
TEST_F(Keldrix, ANameThatIsNoFileStopsTheRunAndIsSaidForWhatItIs) {
    sandbox.write("KELDRIX.OUT", "old");
    // Files that are read are tried with one list of things, files that are written with another.
    // KELDRIX.OUT has to come last, because its rounds remove the old result that the others
    // compare with.
    const std::pair<std::string, std::span<const test::NotAFile>> cases[] = {
        {"TABLE1", test::stand_ins},
        {"TABLE2", test::stand_ins},
        {"TABLE3", test::stand_ins},
        {"TABLE4", test::stand_ins},
        {"KELDRIX.DAT", test::stand_ins},
        {"CARDS.EQP", test::not_written_files},
        {"KELDRIX.OUT", test::not_written_files},
    };
    for (const auto& [file, things] : cases) {
        for (const test::NotAFile& thing : things) {
            SCOPED_TRACE(file + " as " + std::string{thing.kind});
            // Written anew in each round, since the rounds for KELDRIX.DAT remove it to make room
            // for something else.
            sandbox.write("KELDRIX.DAT", SampleBlock{}.text());
            std::filesystem::remove("TABLES.OUT");
            std::filesystem::remove(file);
            // Has to be made after the file of that name is removed and to last until the checks
            // are done, because the run must find it in place.
            const test::StandIn stand_in{thing, file};
            EXPECT_EQ(run_again(), stopped);
            EXPECT_EQ(errors, "KELDRIX stopped: " + file + std::string{thing.said} + '\n');
            if (file == "KELDRIX.OUT") {
                // Here the thing itself stands where the old result was, so what is checked is
                // that the run has not replaced or changed it.
                EXPECT_TRUE(stand_in.is_as_it_was());
            } else {
                EXPECT_EQ(sandbox.read("KELDRIX.OUT"), "old");
            }
        }
    }
}

// A read that the disk refuses for no cause of its own: the process's own memory at offset 0,
// which is mapped to nothing, fails with an input-output error.
TEST_F(Keldrix, AFailedReadStopsTheRunAndIsSaidToBeADiskError) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc here";
    sandbox.write("KELDRIX.OUT", "old");
    // The link takes the place of the input, so the run is started with run_again; run would write
    // KELDRIX.DAT itself.
    std::filesystem::create_symlink("/proc/self/mem", "KELDRIX.DAT");
    EXPECT_EQ(run_again(), stopped);
    EXPECT_EQ(errors, "KELDRIX stopped: KELDRIX.DAT: disk error\n");
    EXPECT_EQ(sandbox.read("KELDRIX.OUT"), "old");
}

// The host refuses a name with a part longer than 255 characters.
TEST_F(Keldrix, ADataFolderWhoseNameIsTooLongIsSaidToBeABadFileName) {
    // The tables are looked for in this folder when the sandbox has none of its own. TABLE1 is the
    // first to be opened, and so the one that is named.
    sandbox.set("VANTOREL_DATA", "/" + std::string(300, 'x'));
    EXPECT_EQ(run_sample(), stopped);
    EXPECT_EQ(errors, "KELDRIX stopped: TABLE1: bad file name\n");
}

TEST_F(Keldrix, WritesItsResultsIntoANamedPipeThatIsRead) {
    // The pipe has to stand before the run starts, so that the results go into it and no ordinary
    // file is made.
    test::StandIn pipe{test::stand_ins[5], "KELDRIX.OUT"};
    // The sixth entry of the list is picked by its position. If the order changes, the test ends
    // here and does not go on with something other than a pipe.
    ASSERT_EQ(test::stand_ins[5].standing, test::Standing::named_pipe);
    EXPECT_EQ(run(SampleBlock{}.text()), all_computed) << errors;
    EXPECT_THAT(pipe.received(), HasSubstr(" Calcite "));
}

TEST_F(Keldrix, TheListingShowsTheDataBaseAsItWasRead) {
    // The numbers have no decimal point, so the width of the field decides, as in Fortran: 961000
    // is read with four decimals as 96.1000, and 45 with one as 4.5. In TABLE2 -8480 becomes
    // -8.480 and 5 becomes 0.050.
    sandbox.write("TABLE1", repeated("  12 Salt     -2   961000  45\r\n", 298));
    sandbox.write("TABLE2",
                  repeated("  12 Stone          -2.500    -8480   -8.600   -8.400    5\r\n", 544));
    // An input without samples is enough, since the listing is written before any sample is read.
    ASSERT_EQ(run(""), all_computed) << errors;
    const auto listing = sandbox.lines("TABLES.OUT");
    EXPECT_EQ(listing[13],
              "  12  Stone           -2.500    -8.400    -8.600    -8.480 *   0.050"
              "        12  Salt      -2  4.5   96.1000");
    // The heading comes back after 60 lines, the length of a page of the listing.
    EXPECT_EQ(listing[60], listing[0]);
    // Every record is number 12, so reaction 298 has none and shows the values a reaction has by
    // default. It stands alone on its line because species end at 297.
    EXPECT_THAT(
        listing,
        IsSupersetOf({" 298                   1.000     1.000     1.000     1.000     0.100",
                      "  12  Stone             -171.9065  -0.07799300    2839.3190    0.00000E+00  "
                      " 0.000000E+00"
                      "    71.59500",
                      "    285                    1"}));
}

// The parameter is the name of the file to be damaged; the others stay whole, so a failure points
// to the reader of that one.
class DamagedFile : public Keldrix, public WithParamInterface<std::string> {};

TEST_P(DamagedFile, GivesAMessageAtWorst) {
    // Fills many settings and trace elements, and a second sample in another unit is added below,
    // so that the damage can reach more of the calculation.
    SampleBlock block{.conditions = {.ph = 7.4f, .ehm = 0.1f, .dox = 2, .sigmph = 0.1f},
                      .further_lines = "SIGM   0      1.00000\r\nLOKT  30      0.50000\r\n"};
    for (const Species trace : {FeTotal, H2S, NH4, BTotal, PO4, Al, F, Mn, Cu, Pb, AsTotal}) {
        block.analysis[trace] = 0.1;
    }
    const std::string input = block.text() + SampleBlock{.unit = "MQ/L"}.text();
    const std::string& name = GetParam();
    test::for_each_seed(40, [&](Random& random) {
        const bool is_input = name == "KELDRIX.DAT";
        if (!is_input) sandbox.write(name, test::damaged(test::shipped_file(name), random));
        // Damaged input goes through run, which writes KELDRIX.DAT itself and would overwrite a
        // copy damaged beforehand. A damaged table is already in the sandbox by then.
        const ExitStatus status = run(is_input ? test::damaged(input, random) : input);
        // Holds in both directions: a stop must give its message, and a run that goes through,
        // even with samples skipped, must leave the error text empty.
        EXPECT_EQ(status == stopped, !errors.empty());
        for (const char* output : {"KELDRIX.OUT", "CARDS.EQP", "TABLES.OUT"}) {
            // Damage may change the figures, but no infinity and no NaN may reach a file, whether
            // the run finished or stopped.
            EXPECT_FALSE(test::holds_non_finite(sandbox.read(output))) << output;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile,
                         Values("KELDRIX.DAT", "TABLE1", "TABLE2", "TABLE3", "TABLE4"));

}  // namespace
}  // namespace vantorel::speciation
