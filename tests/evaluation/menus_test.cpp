/*
 * Drives the whole program from typed keys and compares the screens, the print-out and the exit
 * status with expected text, colours and numbers. Nearly all tests build a list of Inputs, in
 * which typed() and kept_in_memory() stand for the keys that enter a sample, pass it to
 * run_quorine() with an optional command line, and read the Transcript that comes back. Menus,
 * Views and Help are aliases of one fixture, whose sandbox holds the files and settings a test
 * prepares. Key lists are positional: one key more or less shifts every later answer to another
 * question.
 */
#include "common/help_file.h"
#include "console/text.h"
#include "console/view.h"
#include "tests/common/damaged_help_files.h"
#include "tests/evaluation/quorine.h"
#include "tests/support/process.h"

namespace vantorel::test {
namespace {

using enum Constituent;
using Menus = Quorine;
using Views = Quorine;
using Help = Quorine;

// The program is started here as a process of its own, with the keys as lines on standard input
// and the switch in lower case. Item 10 has to show the graphics choice, and item 12 has to end
// the run with status 0.
TEST_F(Menus, TheProgramRunsOnPipedKeysWithItsSwitch) {
    const Finished finished = run_process({"quorine", "/e"}, "\n10\n\n12\n");
    EXPECT_EQ(finished.exit_status, 0);
    EXPECT_THAT(finished.output, HasSubstr("4. GRAPHICS - EGA or VGA graphics"));
}

TEST_F(Menus, TheLastItemLeavesTheScreenBlankInWhiteOnBlack) {
    const Screen last = run_quorine({"12"}).screen();
    // Rows and columns of a Screen count from 1, so both loops include their upper bound. ASSERT
    // leaves the test at the first cell that differs from a default Cell, which saves a message
    // for each further cell.
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= last.columns(); ++column)
            ASSERT_EQ(last.cell(row, column), Cell{}) << "row " << row << ", column " << column;
    }
}

TEST_F(Menus, RejectWhatIsNoItemAndAskAgain) {
    // Items run from 1 to 12, so 0 and 13 try both ends. 2.5 lies within the range but is no whole
    // item, and an empty answer is refused as well.
    for (const char* answer : {"2.5", "0", "13", "abc", ""}) {
        EXPECT_EQ(run_quorine({answer}).row(25),
                  "                  Value out of range   Press ENTER to continue");
    }
    // ENTER takes the message off row 25 and the next answer is read afresh. 3x counts as 3, while
    // 9 is a real item that is refused for a different reason: no analysis has been entered.
    EXPECT_EQ(run_quorine({"99", enter}).row(25), "");
    EXPECT_THAT(run_quorine({"13", enter, "3x"}).row(1), HasSubstr("Analytical checks"));
    EXPECT_THAT(run_quorine({"9"}).row(25), HasSubstr("There is no analysis to save"));
}

TEST_F(Menus, FastEntrySkipsTheSettingMenus) {
    // After f, item 1 must go straight to the sample designation; a setting menu in between would
    // leave another question on row 3.
    const Transcript run = run_quorine({"f", "1"});
    EXPECT_EQ(run.screen_with(" Fast entry  ").cell(24, 2).background, Color::white);
    EXPECT_EQ(run.row(3), "Enter sample designation     -->");
}

TEST_F(Menus, MonitorAndGraphicsFollowEachOtherAndTheSwitch) {
    // Without a switch, monitor option 2 also takes graphics to High (case 0), and graphics option
    // 3 brings the monitor back to Color (case 1), but under /M that same choice leaves Monochrome
    // and High (case 2). Medium chosen under /E lasts only until item 5 is visited or an analysis
    // is typed; item 10 then shows EGA again (cases 5 and 6).
    const struct {
        const char* command_line;
        Inputs keys;
        const char* monitor;
        const char* graphics;
    } cases[] = {
        {"", {"10", "1", "2"}, "Monochrome", "High"},
        {"", {"10", "1", "2", "4", "3"}, "Color", "EGA"},
        {"/M", {"10", "4", "3"}, "Monochrome", "High"},
        {"/h", {"10", "1", "1"}, "No graphics", "High"},
        {"/E", {"10", "4", "1"}, "Color", "Medium"},
        {"/E", {"10", "4", "1", "9", "5", enter, "10"}, "Color", "EGA"},
        {"/E", Inputs{"10", "4", "1", "9"} + typed(hard_water()) + Inputs{"10"}, "Color", "EGA"},
        {"/E /M", {"10"}, "Color", "Medium"},
    };
    // The cases are taken by reference because the case number is the distance of the element from
    // the start of the array; a copy would have no such distance.
    for (const auto& row : cases) {
        const Transcript run = run_quorine(row.keys, row.command_line);
        EXPECT_THAT(run.row(6), HasSubstr(row.monitor)) << "case " << &row - cases;
        EXPECT_THAT(run.row(9), HasSubstr(row.graphics)) << "case " << &row - cases;
    }
}

TEST_F(Menus, TheHiddenCodeIsInvisibleAndASetting) {
    // The mode is told by its effect: the SAR plot is no longer offered. start() lets the code be
    // the first answer, and the calls that expect false show that the same keys do reach that text
    // in the ordinary mode.
    const auto is_hidden_mode = [](const char* code) {
        const Transcript run = start({code, "10", "5"});
        return !run.showed("SAR plot");
    };
    // The keys are given singly and stop before the code is complete; even this part must not be
    // echoed.
    EXPECT_FALSE(start({'4', '-'}).showed("4-"));
    EXPECT_TRUE(is_hidden_mode("4-62"));
    EXPECT_FALSE(is_hidden_mode(""));
    EXPECT_EQ(
        start(Inputs{"4-62"} + typed(hard_water()) + Inputs{"2", enter, "a"}).row(7).substr(0, 35),
        "Ca        0.675              -2.870");
    // A code from the settings replaces the built-in one instead of adding to it, and letter case
    // does not matter: Open is set and open is accepted.
    sandbox.set("VANTOREL_HIDDEN_CODE", "Open");
    EXPECT_TRUE(is_hidden_mode("open"));
    EXPECT_FALSE(is_hidden_mode("4-62"));
}

TEST_F(Views, GoByTheUnitOfTheAnalysisNotOfTheSetting) {
    // The analysis is typed in meq/L and the unit setting is changed only afterwards, so the two
    // disagree when the view is opened.
    const Transcript run = run_quorine(typed(sample({{Ca, 2}, {Na, 6}, {Cl, 8}}, UnitCode::meq_l)) +
                                       Inputs{"10", "3", "2", enter, "2", enter});
    EXPECT_TRUE(run.showed("Units =  meq/L"));
    EXPECT_EQ(run.screen().cell(3, 50).character, '*');
    // Calcium has two charges, so 2 meq/L is 1 mmol/L or 40.1 mg/L; of 2 + 6 = 8 meq/L of cations
    // it makes 25 %.
    EXPECT_EQ(run.row(7), "              Ca++         40.1      1.0000       2.0000   25.0");
}

TEST_F(Views, ChecksMarkWhatIsOutOfRangeOnEveryMonitor) {
    // The charge balance is (3 - 2) / (3 + 2) = 20 %, which is enough to raise the alarm.
    const Inputs unbalanced = typed(sample({{Na, 3}, {Cl, 2}}, UnitCode::meq_l)) + Inputs{"3"};
    const Screen good = run_quorine(typed(hard_water()) + Inputs{"3"}).screen();
    EXPECT_EQ(good.cell(4, 64).foreground, Color::red);
    EXPECT_EQ(good.cell(12, 23).foreground, Color::yellow);
    EXPECT_EQ(good.cell(13, 23).foreground, Color::light_cyan);
    const Screen alarmed = run_quorine(unbalanced).screen();
    EXPECT_EQ(alarmed.cell(4, 64).foreground, Color::black);
    EXPECT_EQ(alarmed.cell(4, 67).foreground, Color::yellow);
    EXPECT_EQ(alarmed.cell(4, 67).background, Color::cyan);
    // For these two switches only the value itself is checked here; how it stands out is left to
    // the next test.
    for (const char* command_line : {"/M", "/H"}) {
        EXPECT_THAT(run_quorine(unbalanced, command_line).row(4), HasSubstr("=    20.00 %"));
    }
}

TEST_F(Views, ValuesOutOfRangeStandOutUnderEverySwitchAndMonitor) {
    // The balance of 20 % is alarmed in its heading, the hardness difference of 0.0 is not;
    // TDS(I/P)/Cond of 0.00 is out of range, %TDS diff of 0.0 is not.
    const Inputs checks = typed(sample({{Na, 3}, {Cl, 2}}, UnitCode::meq_l)) + Inputs{"3"};
    // The closing 9 leaves the settings, so that the analysis typed next starts from the main
    // menu.
    const auto monitor = [](const char* option) { return Inputs{"10", "1", option, "9"}; };
    const std::tuple<const char*, Inputs> cases[] = {
        {"", {}},   {"", monitor("2")}, {"", monitor("3")},   {"/E", {}},
        {"/M", {}}, {"/H", {}},         {"/H", monitor("1")}, {"/M", monitor("3")},
    };
    for (const auto& each : cases) {
        const auto& [command_line, keys] = each;
        const View shown = view_of(run_quorine(keys + checks, command_line).screen());
        // Looks are compared with each other, not with fixed colours, since these vary with the
        // monitor. Positions count from 1 but the rows of a View from 0, hence the - 1. Two looks
        // differ as soon as either colour does, so an alarm may show in the background alone.
        const auto look = [&](int row, int column) {
            const Glyph& glyph = shown.rows[row - 1][column - 1];
            return std::pair{glyph.foreground, glyph.background};
        };
        const auto heading_label = look(4, 16);
        const auto alarmed_heading = look(4, 61);
        const auto good_heading = look(19, 66);
        const auto label = look(12, 1);
        const auto out_of_range = look(12, 22);
        const auto good_value = look(9, 22);
        const std::string where = "case " + std::to_string(&each - cases);
        EXPECT_NE(alarmed_heading, heading_label) << where;
        EXPECT_NE(alarmed_heading, good_heading) << where;
        EXPECT_EQ(good_heading, heading_label) << where;
        EXPECT_NE(out_of_range, label) << where;
        EXPECT_NE(out_of_range, good_value) << where;
    }
}

TEST_F(Views, TheSourceRockLeadsThroughTheMassBalanceToTheTemperatures) {
    const Transcript run = run_quorine(typed(sample({{Na, 100}, {K, 10}, {Cl, 200}})) +
                                       Inputs{"4", enter, "s", enter, enter});
    const Screen& table = run.screen_with("Source rock evaluation");
    EXPECT_EQ(table.row_text(5), "                               HCO3 not analysed");
    // In mmol/L, Cl is 200 / 35.45 = 5.64, more than Na 100 / 22.99 = 4.35 plus K 10 / 39.10 =
    // 0.26. The ratio below follows from the same figures: 4.35 / (4.35 + 5.64) = 0.44.
    EXPECT_EQ(table.row_text(8), "                =              Cl > (Na+K)");
    EXPECT_EQ(table.row_text(10), "Na/(Na + Cl)    =      0.44");
    // The halite figure equals the whole chloride, 200 / 35.45, although there is less sodium than
    // that.
    EXPECT_EQ(run.screen_with("Silicate option").row_text(15),
              "         HALITE                  5.641");
    EXPECT_EQ(run.row(10), "                   Chalcedony                -->");
    // With Na/K = 10 the Fournier formula gives 1217 / (log 10 + 1.483) - 273.15 = 217 degrees C.
    EXPECT_EQ(run.row(18), "                   Na-K (Fournier)           -->  217");
}

TEST_F(Menus, EndingTheChoiceOfAnalysesToPlotAsksOfNoMore) {
    const Inputs two = kept_in_memory(sample({{Na, 1}}, UnitCode::mg_l, "First")) +
                       kept_in_memory(sample({{Na, 2}}, UnitCode::mg_l, "Second"));
    const Transcript ended = run_quorine(two + Inputs{"7", "3", enter, "n", "e"});
    EXPECT_TRUE(ended.showed("First\nY(es), N(o) OR E(nd) -->"));
    // Only the last screen is searched: after e, the program must not have gone on to ask about
    // the second analysis.
    EXPECT_THAT(text_of(ended.screen()), Not(HasSubstr("Second")));
}

TEST_F(Menus, MixThreeChosenAnalysesAndDeleteOne) {
    const auto kept = [](const char* name, double na, double cl) {
        return kept_in_memory(sample({{Na, na}, {Cl, cl}}, UnitCode::meq_l, name));
    };
    // The order of keeping sets the numbers: Mixed 1, Other 2, Salty 3, Fresh 4. Mixed lies
    // halfway between Salty and Fresh in both ions: Na (6.75 - 1.5) / (12 - 1.5) = 0.5 and Cl
    // (4.25 - 0.5) / (8 - 0.5) = 0.5.
    const Inputs four = kept("Mixed", 6.75, 4.25) + kept("Other", 1, 1) + kept("Salty", 12, 8) +
                        kept("Fresh", 1.5, 0.5) + Inputs{"11"};
    // The second 4 repeats a choice and is refused; after ENTER, 1 and 3 complete the three
    // analyses.
    const Transcript run = run_quorine(four + Inputs{"3", "4", "4", enter, "1", "3", enter, "y"});
    EXPECT_TRUE(run.showed("Analysis already chosen"));
    const Screen& report = run.screen_with("FR (conc)");
    EXPECT_EQ(report.row_text(3),
              "FR (conc) =  0.50000         FR (dilute) =  0.50000        R  =   1.000");
    // Columns go by concentration and not by the order of choice 4, 1, 3: the concentrated water,
    // the dilute one, then the mixture. The TDS row adds up the ions, 12 + 8 = 20 for Salty.
    EXPECT_EQ(report.row_text(9), "                Salty        Fresh        Mixed        CALC");
    EXPECT_EQ(report.row_text(19), "TDS             20.00        2.00       11.00");
    EXPECT_THAT(sandbox.printed(), HasSubstr("11.00\r\n\r\n\r\nNumber used in average is  2"));

    const Transcript deleted = run_quorine(four + Inputs{"5", "2", "d", "6", "n", "7"});
    // Deleting number 2 closes the gap, so Salty moves up from 3 to 2. Its 276 is 12 meq/L of Na x
    // 22.99 in mg/L.
    EXPECT_THAT(deleted.row(7), HasSubstr(" 2 . Salty       276"));
    // ENTER in place of a number chooses nothing, so no confirmation is asked and Other stays
    // number 2.
    const Transcript none_chosen = run_quorine(four + Inputs{"5", enter, "6", "n", "7"});
    EXPECT_FALSE(none_chosen.showed("Press D to delete"));
    EXPECT_THAT(none_chosen.row(7), HasSubstr(" 2 . Other"));
    // Answering y at item 6 empties the memory, so item 2 finds none of the four analyses.
    EXPECT_THAT(run_quorine(four + Inputs{"6", "y", "2"}).row(19), HasSubstr("only  0  analyses"));
}

TEST_F(Menus, RedoxShowsTheSystemsAtAGivenPe) {
    // 62.004 mg/L of NO3 is 1 mmol/L. SO4 is left out on purpose, to get the notice on row 19 in
    // place of a figure.
    const Inputs neutral = typed(sample({{Property::ph, 7}, {NO3, 62.004}})) + Inputs{"8", "2"};
    const Transcript run = run_quorine(neutral + Inputs{"1", "4"});
    EXPECT_EQ(run.row(5), "         O2 / H2O system               pO2  =   7.73E-28  atmos");
    EXPECT_THAT(run.row(9), HasSubstr("Fe++ =   6.41E-05 mg/L"));
    EXPECT_THAT(run.row(15), HasSubstr("PN2  =   1.00E+24 atmos"));
    EXPECT_THAT(run.row(19), HasSubstr("NO SO4 ENTERED"));
    // Choice 2 takes Eh in volts and converts it: 0.5 / 0.05916 = 8.45.
    EXPECT_THAT(run_quorine(neutral + Inputs{"2", "0.5"}).row(1), HasSubstr("pe =  8.45"));
}

// A refused answer that fills its field is taken off the whole field before the question is asked
// again.
TEST_F(Menus, EveryRefusedAnswerIsTakenOffItsWholeField) {
    sandbox.set("VANTOREL_DRIVE_A", "floppy");
    sandbox.write("WELLS.H2O", "");
    const Inputs water = typed(sample({{Property::ph, 7}}));
    const Inputs three_kept = kept_in_memory(sample({{Na, 1}}, UnitCode::mg_l, "One")) +
                              kept_in_memory(sample({{Na, 2}}, UnitCode::mg_l, "Two")) +
                              kept_in_memory(sample({{Na, 3}}, UnitCode::mg_l, "Three"));
    // The keys lead to the question, and row, column and width mark its field on the screen,
    // prompt included. The refused character comes first in the answer and makes it invalid.
    const struct {
        const char* question;
        Inputs keys;
        int row, column, width;
        std::string_view prompt;
        char refused;
        Inputs after = {enter};  ///< what the refusal waits for
    } cases[] = {
        {"the configuration menu", {"10"}, 16, 30, 30, "Choose option -->", 'x'},
        {"a setting", {"10", "1"}, 10, 30, 30, "Choose option -->", '9'},
        {"the redox menu", water + Inputs{"8"}, 19, 25, 30, "Choice --> ", '9'},
        {"a redox input", water + Inputs{"8", "1", "1"}, 23, 50, 29, "New value = ", '-', {}},
        {"pe or Eh", water + Inputs{"8", "2"}, 9, 34, 30, "Choice --> ", '3'},
        {"a parameter to edit", water + Inputs{"5", "2"}, 15, 19, 50,
         "Enter number of parameter to be changed ", '9'},
        {"the mixture menu", {"11"}, 14, 28, 50, "Choose option --> ", '9'},
        {"an analysis to mix", three_kept + Inputs{"11", "2"}, 12, 1, 50, "Analysis  1  --> ", '9'},
        {"an analysis to delete", three_kept + Inputs{"11", "5"}, 11, 20, 50, "Analysis to delete ",
         'x'},
        {"a drive that is not ready", {"10", "7", "2", enter}, 22, 20, 30, "Choice --> ", '9'},
    };
    for (const auto& [question, keys, row, column, width, prompt, refused, after] : cases) {
        // The answer fills exactly what the prompt leaves free: 30 - 17 = 13 characters in the
        // configuration menu, an x and twelve 1s. Each width must exceed its prompt, or there is
        // no first character to replace.
        std::string answer(static_cast<std::size_t>(width) - prompt.size(), '1');
        answer.front() = refused;
        const Transcript run = run_quorine(keys + Inputs{answer} + after);
        std::string field;
        for (int at = column; at < column + width; ++at)
            field += run.screen().cell(row, at).shown();
        // Any character left over from the answer would stand where padded() has a blank.
        EXPECT_EQ(field, padded(prompt, static_cast<std::size_t>(width))) << question;
    }
}

TEST_F(Menus, RedoxHeadsThePeTableWithTheAnalysisAndItsRowsWithWhatIsTyped) {
    const Transcript run =
        run_quorine(typed(sample({{Property::ph, 7}, {Fe, 2}})) + Inputs{"8", "1", "2", "5"});
    // The heading keeps the 2 mg/L of the analysis, while the row of the table shows the 5 just
    // typed.
    EXPECT_THAT(run.row(2), HasSubstr("Fe++ =   2 mg/L"));
    EXPECT_THAT(run.row(5), HasSubstr("2. Ferrous iron       5.000 mg/L"));
}

TEST_F(Menus, TheRedoxHardCopyHoldsOnlyWhatThisVisitCalculated) {
    // The -1 is refused and 8 taken in its place, giving a pe of 13.6. Item 4 then leaves the
    // redox menu and the second visit goes straight to the hard copy, which must not carry 13.6
    // over.
    const Transcript run =
        run_quorine(typed(sample({{Property::ph, 7}, {Na, 1}})) +
                    Inputs{"8", "1", "1", "-1", "8", enter, "4", "8", "3", enter});
    EXPECT_TRUE(run.showed("1. Dissolved Oxygen   8.0   mg/L - - - - - - - -    13.6"));
    // The last ENTER brings up one more screen, so the heading of the hard copy is on the one
    // before it.
    EXPECT_THAT(run.screens[run.screens.size() - 2].row_text(1), HasSubstr("REDOX CALCULATIONS"));
    EXPECT_THAT(sandbox.printed(), AllOf(HasSubstr("-3.9"), Not(HasSubstr("13.6"))));

    // Within one visit, the hard copy takes what was calculated, without asking again.
    std::filesystem::remove("PRINTER.TXT");
    // With PRINTER.TXT removed beforehand, the 13.6 found in it can come only from this run.
    const Transcript same_visit = run_quorine(typed(sample({{Property::ph, 7}, {Na, 1}})) +
                                              Inputs{"8", "1", "1", "8", enter, "3"});
    EXPECT_THAT(sandbox.printed(), HasSubstr("13.6"));
    EXPECT_THAT(same_visit.row(11), HasSubstr("REDOX MENU"));

    // The estimates for a given pe end their page.
    std::filesystem::remove("PRINTER.TXT");
    run_quorine(typed(sample({{Property::ph, 7}, {NO3, 62.004}})) +
                Inputs{"8", "2", "1", "4", enter, "3", enter});
    EXPECT_THAT(sandbox.printed(), AllOf(HasSubstr("For given pe =  4"), testing::EndsWith("\f")));
}

TEST_F(Menus, PrintingGoesOnOnceThePrinterIsReady) {
    sandbox.set("VANTOREL_PRINTER", "missing/PRINTER.TXT");
    // Meanwhile acts between two keys: item 6 first meets a path in a missing folder, then the
    // setting is reset, and ENTER tries again. Placed before the 6, it would leave no failure to
    // recover from.
    const Transcript run =
        run_quorine({"6", Meanwhile{[&] { sandbox.set("VANTOREL_PRINTER", {}); }}, enter});
    EXPECT_TRUE(run.showed("Printer not selected"));
    // One beep in the whole run means that the second attempt raised no further alarm.
    EXPECT_EQ(run.beeps, 1);
    EXPECT_THAT(sandbox.printed(), ::testing::StartsWith("                        Sample \r\n"));
}

TEST_F(Help, EveryEntryHasATopicThatFitsTheScreen) {
    sandbox.write("QUORINE.HLP", shipped_file("QUORINE.HLP"));
    const HelpFile help{InputFile{"QUORINE.HLP"}};
    // With the 1 added on the left, an empty index gives no pass, where size() - 1 would wrap
    // round to a huge number. The last entry of the index is not opened. Letters follow the
    // position: entry 0 is A, entry 2 is C.
    for (std::size_t entry = 0; entry + 1 < help.index().size(); ++entry) {
        const std::string& title = help.index()[entry].title;
        const Transcript run = run_quorine({"h", std::string(1, static_cast<char>('A' + entry))});
        EXPECT_TRUE(run.showed(". " + title + ' ')) << title;
        // Index and topic may write a title in different case, so both are raised before
        // comparing.
        EXPECT_EQ(to_upper(run.row(2)), "  " + to_upper(title));
        EXPECT_EQ(run.row(25), "Press [ENTER] to continue or [N] for next help screen?");
    }
    // Help also opens from the settings, and n moves from topic A to the one after it.
    EXPECT_THAT(run_quorine({"10", "h", "a", "n"}).row(2), HasSubstr("1. INPUT ANALYSIS"));
}

TEST_F(Help, ADamagedFileIsReportedWithItsLineAndTheMenuComesBack) {
    for (const DamagedHelpFile& file : damaged_help_files) {
        sandbox.write("QUORINE.HLP", file.text);
        // Each file is run twice: once stopping at the message to read it, once with the ENTER
        // that leads back to the menu.
        const Transcript waiting = run_quorine({"h"});
        EXPECT_EQ(waiting.row(23), "QUORINE.HLP" + std::string{file.report}) << file.damage;
        EXPECT_EQ(waiting.row(24), "Press ENTER to continue") << file.damage;
        EXPECT_THAT(run_quorine({"h", enter}).text(), HasSubstr("12. Exit program")) << file.damage;
    }
}

TEST_F(Help, AMissingFileIsReportedAndTheMenuComesBack) {
    sandbox.set("VANTOREL_DATA", ".");
    // This test writes no help file, so the lookup in the current folder fails. The 12 is answered
    // by the menu that has come back, which lets the run end with status 0.
    const Transcript run = run_quorine({"h", enter, "12"});
    const Screen& missing = run.screen_with("File not available -  Press ENTER to continue");
    EXPECT_THAT(missing.row_text(20), ::testing::StartsWith("Looked for in the current folder, "))
        << "where the file was looked for, from row 20";
    EXPECT_EQ(run.exit_status, 0);
}

}  // namespace
}  // namespace vantorel::test
