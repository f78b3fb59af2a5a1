/*
 * Plays sessions in which analyses are saved to memory or to files, read back, checked in batches
 * and plotted. A test puts files into the fixture's sandbox, lets run_quorine play the keys, and
 * compares the screens or the files that result. Files stay from one run to the next within a
 * test, so one session can load what another saved. Saving adds to a file that exists, which is
 * why loops empty their output file before each round. The four suites are one fixture under
 * different names.
 */
#include <algorithm>
#include <filesystem>

#include "console/text.h"
#include "evaluation/chemistry/derived_values.h"
#include "tests/evaluation/quorine.h"
#include "tests/support/not_files.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {
namespace {

using enum Constituent;
using Saving = Quorine;
using FileDialog = Quorine;
using FileInput = Quorine;
using Plotting = Quorine;

SampleRecord named(const std::string& designation) {
    return sample({{Na, 23}, {Ca, 20}, {Cl, 70}}, UnitCode::mg_l, designation);
}

TEST_F(Saving, AnAnalysisInAnyUnitSurvivesTwoSavesAndReloads) {
    for (const UnitCode unit : numbered_from_one<UnitCode, 4>()) {
        SampleRecord record = hard_water();
        record.properties[Property::units] = static_cast<float>(unit);
        record.properties[Property::density] = 1.025f;
        const std::string name = "UNIT" + std::to_string(static_cast<int>(unit));
        // Sets the unit for new entries to one that differs from the record's own. The save must
        // follow the unit carried by the analysis, so a program that used the current setting
        // would write the wrong one.
        const Inputs other_unit{"10", "3", unit == UnitCode::ppm ? "3" : "2", enter};
        const Inputs as_entered = unit == UnitCode::mg_l ? Inputs{enter} : Inputs{"2", enter};

        run_quorine(typed(record) + other_unit + save_to(name + "A") + as_entered);
        run_quorine(input_file(name + "A") + Inputs{"1", "y"} + save_to(name + "B") + as_entered);
        // Only this third file is compared. Whatever a reload or a conversion changed on the way
        // from A to B and from B to C would have added up in it.
        run_quorine(input_file(name + "B") + Inputs{"1", "y"} + save_to(name + "C") + as_entered);
        EXPECT_EQ(sandbox.read(name + "C.H2O"), lines_of({record})) << name;
    }
}

TEST_F(Saving, MemoryAndTheFirstUnitChoiceWriteMilligramsPerLitre) {
    // The density of 1.25 gives figures that convert without a remainder, 8 × 1.25 = 10 and 4 ×
    // 1.25 = 5, so the lines can be compared as text.
    const SampleRecord entry =
        sample({{Property::density, 1.25}, {Property::tds, 8}, {Na, 4}}, UnitCode::ppm);
    const SampleRecord in_mg_l = sample({{Property::density, 1.25}, {Property::tds, 10}, {Na, 5}});
    const Transcript run = run_quorine(
        kept_in_memory(entry) + save_to("out") +
        Inputs{"y", "3", "1", enter, "9", "3", enter, "out", enter, "y", enter, "11", "7"});
    EXPECT_TRUE(run.showed("This sample has already been saved"));
    EXPECT_EQ(sandbox.read("OUT.H2O"), lines_of({in_mg_l, in_mg_l}));
    EXPECT_THAT(run.row(18), HasSubstr("There are no analyses are in memory"));
}

TEST_F(Saving, MemoryHoldsFiveAnalysesAndOffersThemInACircle) {
    Inputs keys;
    for (const char* name : {"A", "B", "C", "D", "E", "F"})
        keys = keys + kept_in_memory(named(name));
    // F finds the memory full and is not kept. The six refusals pass over A, B, C, D, E and A
    // again, so B is on offer next. The question mark is no answer and must not move the list on;
    // y then takes B.
    const Transcript run =
        run_quorine(keys + Inputs{"1", "n", "3"} + Inputs(6, "n") + Inputs{"?", "y", "5"});
    EXPECT_TRUE(run.showed("Exceeds the  5  samples that may be saved to memory"));
    EXPECT_THAT(run.row(1), HasSubstr("Sample B "));
}

TEST_F(Saving, InputDoesNotGoOnUnlessTheAnalysisThatWasToBeSavedIs) {
    sandbox.set("VANTOREL_DRIVE_B", "missing");
    Inputs keys;
    for (const char* name : {"A", "B", "C", "D", "E"}) keys = keys + kept_in_memory(named(name));
    // The memory is full when the sixth analysis is typed, and asking for new input then leads to
    // the offer to save it. The three cases fail at that in different ways: no room in memory, a
    // drive that is not there, and a memory written out instead.
    keys = keys + typed(hard_water()) + Inputs{"1", enter};

    const std::pair<const char*, Inputs> cases[] = {
        {"Exceeds the", {"1", enter}},
        {"2. Change drive", {"2", "2", "2"}},
        {"Memory reset to zero", {"3", enter, "memory", enter, "y", enter}},
    };
    for (const auto& [message, answers] : cases) {
        sandbox.write("OUT.H2O", "");
        // The keys after the answers save the current analysis to a file. They find their menu
        // only if the program went back to it, and the file shows that the unsaved water is still
        // the current one.
        EXPECT_TRUE(
            run_quorine(keys + answers + Inputs{"9", "2", "1", "out", enter}).showed(message));
        EXPECT_EQ(sandbox.read("OUT.H2O"), lines_of({hard_water()})) << message;
    }
}

TEST_F(Saving, ARecalledAnalysisIsEvaluatedWithItsOwnDensity) {
    // 100 mg/L of silica gives 137 degrees at density 1. Divided by the brine's 1.3 it would count
    // as 77 ppm and give a lower temperature.
    const Transcript run =
        run_quorine(kept_in_memory(sample({{SiO2, 100}})) +
                    typed(sample({{Property::density, 1.3}}, UnitCode::mg_l, "Brine")) +
                    Inputs{"1", "3", "y", "4", enter, enter});
    EXPECT_THAT(run.row(13), HasSubstr("Quartz-no steam loss      -->  137"));
}

TEST_F(FileDialog, MakesAFileNameOfTheAnswer) {
    // A typed drive gives way to the chosen one, and another extension to H2O. The character #
    // becomes a dash, except in a name typed with its own .h2o, which is kept as it stands. Nine
    // characters are too many, and an empty answer gives the file up for memory.
    const std::pair<const char*, const char*> cases[] = {
        {"b:water.dat", "Input file is A:WATER.H2O"},
        {"my#file", "Input file is A:MY-FILE.H2O"},
        {"my#file.h2o", "Input file is A:MY#FILE.H2O"},
        {"123456789", "File name too long"},
        {"a b", "File name -->                     "},
        {"a:b:c.h2o", "File name -->                     "},
        {"up/a.h2o", "Invalid character - / - in file name"},
        {"", "Output is Memory"},
    };
    for (const auto& [answer, expected] : cases) {
        EXPECT_THAT(run_quorine({"10", "8", "2", enter, answer}).text(), HasSubstr(expected));
    }
}

TEST_F(FileDialog, AMissingFileSetsTheInputBackToTheKeyboard) {
    const Transcript none = run_quorine({"1", "2", enter, enter});
    EXPECT_TRUE(none.showed("There are no available files"));
    EXPECT_THAT(none.row(4), HasSubstr("UNIT MENU"));

    sandbox.write("WELLS.H2O", "");
    EXPECT_THAT(run_quorine(input_file("typo") + Inputs{enter}).row(4), HasSubstr("UNIT MENU"));
}

TEST_F(FileDialog, AFileServesOnePurposeAtATime) {
    sandbox.write("WELLS.H2O", "");
    // The file is first chosen for input and then for output. Once r and the name are given again,
    // output has it and input falls back to the keyboard.
    const Transcript run = run_quorine(
        {"10", "7", "2", enter, "wells", enter, "8", "2", enter, "wells", "r", "wells", enter});
    EXPECT_TRUE(run.showed("Input is A:WELLS.H2O"));
    EXPECT_EQ(run.row(1), "Input is Keyboard       Output is A:WELLS.H2O    Plot from Last Entry");
    EXPECT_THAT(run.row(13), HasSubstr("Analysis to file"));
}

TEST_F(FileDialog, APlotFileGivenUpLeavesThePlotToTheLastEntry) {
    sandbox.write("WELLS.H2O", "");
    const Inputs chosen{"10", "6", "2", enter, "wells", enter};
    EXPECT_THAT(run_quorine(chosen).row(1), testing::EndsWith("Plot from A:WELLS.H2O"));
    EXPECT_THAT(run_quorine(chosen + Inputs{"6", "2", enter, enter}).row(1),
                testing::EndsWith("Plot from Last Entry"));
}

TEST_F(FileDialog, AMissingDriveCanBeSuppliedChangedOrGivenUp) {
    // Drive A now stands for a directory that does not exist until the last part of the test makes
    // it, so the two runs before that must come first.
    sandbox.set("VANTOREL_DRIVE_A", "floppy");
    sandbox.write("WELLS.H2O", "");
    const Transcript changed = run_quorine({"10", "7", "2", enter, "3", "2", "3", "wells", enter});
    EXPECT_THAT(changed.row(1), HasSubstr("Input is C:WELLS.H2O"));

    const Inputs saving = typed(hard_water()) + Inputs{"9", "2", enter};
    const Transcript given_up = run_quorine(saving + Inputs{"2", "10"});
    EXPECT_FALSE(given_up.showed("saved to"));
    EXPECT_THAT(given_up.row(13), HasSubstr("Analysis to memory"));

    // Runs in the middle of the session, between the answer 1 and the ENTER that tries again, so
    // the drive is missing at the first attempt and there at the second.
    const Meanwhile disk_put_in{[] { std::filesystem::create_directory("floppy"); }};
    run_quorine(saving + Inputs{"1", disk_put_in, enter, "new", enter});
    EXPECT_EQ(sandbox.read("floppy/NEW.H2O"), lines_of({hard_water()}));
}

// Nothing is waited on, and the program does not end: it goes on as if the file were missing.
TEST_F(FileDialog, ANameThatIsNoFileIsSaidForWhatItIsAndTheProgramGoesOn) {
    sandbox.write("TWO.H2O", lines_of({named("First"), named("Second")}));
    const struct {
        std::string_view file;
        // Files that are read are tried with one set of things, files that are written with
        // another. The same file name can therefore stand in more than one row.
        std::span<const NotAFile> things;
        Inputs keys;
        Shown told;  ///< whose text is the file's name
        Inputs after;
        std::string_view then;
    } cases[] = {
        {"WATERS.H2O",
         not_files,
         input_file("waters"),
         {21, 20, "A:WATERS.H2O"},
         {enter},
         "UNIT MENU"},
        {"WATERS.H2O",
         not_files,
         {"7", "2", enter, "waters", enter},
         {21, 20, "A:WATERS.H2O"},
         {enter},
         "PLOT MENU"},
        {"QUORINE.HLP", not_files, {"h"}, {20, 1, "QUORINE.HLP"}, {enter}, "12. Exit program"},
        {"WATERS.H2O",
         not_written_files,
         typed(hard_water()) + save_to("waters"),
         {20, 20, "A:WATERS.H2O"},
         {enter, "10"},
         "Analysis to memory"},
        {"TWO.CHK",
         not_written_files,
         input_file("two") + Inputs{"2"},
         {20, 20, "A:TWO.CHK"},
         {enter},
         "12. Exit program"},
        {"TWO.PRN",
         not_written_files,
         input_file("two") + Inputs{"3"},
         {20, 20, "A:TWO.PRN"},
         {enter},
         "12. Exit program"},
    };
    for (const auto& each : cases) {
        for (const NotAFile& thing : each.things) {
            SCOPED_TRACE(std::string{each.file} + " as " + std::string{thing.kind});
            // Lives for one round only, because the next thing has to take the same path.
            const StandIn stand_in{thing, std::string{each.file}};
            const std::string said = std::string{each.told.text} + std::string{thing.said};
            const Transcript told = run_quorine(each.keys);
            const Shown rows[] = {{each.told.row, each.told.column, said, Color::yellow}};
            EXPECT_EQ(differences(told.screen(), rows), "") << told.text();
            // The keys have run out and the program waits for more. Had it ended, the message
            // alone would still look right.
            EXPECT_TRUE(told.still_waiting());

            // A finished run cannot be continued, so the session is played again from the start
            // with the further keys added.
            const Transcript after = run_quorine(each.keys + each.after);
            EXPECT_TRUE(after.showed(each.then)) << after.text();
            EXPECT_TRUE(after.still_waiting());
        }
    }
}

// The handler's own words for it stand, with the cause below them, and ENTER tries again.
TEST_F(FileDialog, AFileWithoutPermissionIsSaidSoAndReadOnceItMayBe) {
    const struct {
        std::string_view file;
        Inputs keys;
        std::string_view named;
        std::string_view then;
    } cases[] = {
        {"WATERS.H2O", input_file("waters"), "A:WATERS.H2O", "Select an analysis for examination"},
        {"QUORINE.HLP", {"h"}, "QUORINE.HLP", "Exit program"},
    };
    for (const auto& [file, keys, named, then] : cases) {
        SCOPED_TRACE(file);
        const StandIn stand_in{file_without_permission, std::string{file}};
        const std::string cause = std::string{named} + " cannot be read: permission denied";
        const Transcript told = run_quorine(keys);
        const Shown rows[] = {{20, 20, "Disk write protected", Color::yellow},
                              {21, 20, "Press ENTER when ready", Color::yellow},
                              {22, 20, cause, Color::yellow}};
        EXPECT_EQ(differences(told.screen(), rows), "") << told.text();
        EXPECT_TRUE(told.still_waiting());

        // Called when the session reaches this place among the keys. The file is still unreadable
        // when the run begins, so the denial is met once more and only the retry succeeds.
        const Meanwhile permitted{
            [&] { std::filesystem::permissions(file, std::filesystem::perms::owner_read); }};
        const Transcript after = run_quorine(keys + Inputs{permitted, enter});
        EXPECT_TRUE(after.showed(then)) << after.text();
        EXPECT_FALSE(after.showed("ERROR NUMBER"));
        EXPECT_TRUE(after.still_waiting());
    }
}

TEST_F(FileInput, TheListStartsAgainUnlessTheFileHasNoRecords) {
    sandbox.write("TWO.H2O", lines_of({named("First"), named("Second")}));
    const Transcript run =
        run_quorine(input_file("two") + Inputs{"1", "n", enter, enter, "y", "5"});
    EXPECT_TRUE(run.showed("End of file - Press ENTER to continue ?"));
    EXPECT_THAT(run.row(1), HasSubstr("Sample First"));

    sandbox.write("NONE.H2O", "\r\n");
    // With no record to offer, starting the list again would never end. The 12 has to reach the
    // main menu and end the program.
    EXPECT_EQ(run_quorine(input_file("none") + Inputs{"1", enter, "12"}).exit_status, 0);

    // Choosing from a file lets go of the analysis in memory, also where the file has none.
    const Transcript emptied =
        run_quorine(kept_in_memory(named("Kept")) + input_file("none") + Inputs{"1", enter, "2"});
    const std::string view = text_of(emptied.screen());
    EXPECT_THAT(view, HasSubstr("Input data and calculations"));
    // Without ions every figure derived from them is nothing, and the water's gravity is 1.
    EXPECT_THAT(
        view,
        HasSubstr("\n    BALANCE         =        0.00 %    LANGELIER INDEX =\n"
                  "    TDS CALCULATED  =        0 mg/L    TDS(180) CALC   =        0 mg/L\n"
                  "    CALC S.G.       =        1.0000    SAR             =        0.0\n"
                  "    Conductivity    =        0 umho    Est. Cond.      =        0 umho\n"));
    EXPECT_THAT(view, Not(HasSubstr("Kept")));
}

TEST_F(FileInput, ABatchNamesTheFirstWaterWhoseDensityDoesNotSettleAndCountsTheOthers) {
    sandbox.write("WELLS.H2O", lines_of({sample({{Na, 2e6}}, UnitCode::ppm, "Deep"), named("Fresh"),
                                         sample({{Cl, 3e6}}, UnitCode::ppm, "Deeper")}));
    const Transcript run = run_quorine(input_file("wells") + Inputs{"2", enter});
    const Screen& notice = run.screen_with("does not settle");
    EXPECT_THAT(text_of(notice), HasSubstr("\n          Deep\n          Fresh\n          Deeper\n"))
        << "the progress of the batch, one water a line";
    // Asserted rather than expected, since front() on an empty list is undefined.
    ASSERT_EQ(run.progress.size(), 3) << "a step for each water";
    EXPECT_THAT(text_of(run.progress.front()), HasSubstr("\n          Deep\n"));
    // The first step was recorded before the second water was reached, so the list grows while the
    // batch runs and is not drawn at its end.
    EXPECT_THAT(text_of(run.progress.front()), Not(HasSubstr("Fresh")));
    EXPECT_THAT(text_of(notice),
                HasSubstr("Sample Deep and 1 more\nThe density does not settle: ppm converted "
                          "with density 1"));
}

TEST_F(FileInput, BatchesPassOverDamagedLinesAndSaySoOnce) {
    sandbox.write("WELLS.H2O", lines_of({named("First")}) + "\"Torn\", 1, 2\r\n\r\nnoise\r\n" +
                                   lines_of({sample({{Na, 2e6}}, UnitCode::ppm, "Last")}));
    const Transcript run = run_quorine(input_file("wells") +
                                       Inputs{"2", enter, "1", "n", enter, "3", enter, "6", "5"});
    const std::string notice = text_of(run.screen_with("damaged"));
    EXPECT_THAT(notice, HasSubstr("A:WELLS.H2O: 2 damaged lines passed over, the first is line 2"));
    EXPECT_THAT(notice, HasSubstr("Sample Last\nThe density does not settle"));
    // Two waters with 15 lines each. A damaged line that was taken for a water would add to this.
    EXPECT_EQ(sandbox.lines("WELLS.CHK").size(), 2 * 15);
    EXPECT_THAT(sandbox.lines("WELLS.PRN"),
                ::testing::Contains(repeated(" ", 19) + repeated("*", 40)).Times(2));
    EXPECT_THAT(sandbox.printed(), HasSubstr("Sample Last"));
}

TEST_F(FileInput, AnUnknownUnitIsTakenForMilligramsPerLitre) {
    const SampleRecord odd = sample({{Na, 22.991}}, static_cast<UnitCode>(7), "Odd");
    sandbox.write("ODD.H2O", lines_of({odd}));
    // A water in meq/L is the current one before the odd file is read. If the unknown code left
    // the unit as it was, meq/L would show through instead of mg/L.
    const Inputs chosen = kept_in_memory(sample({{Na, 5}}, UnitCode::meq_l, "First")) +
                          input_file("odd") + Inputs{"1", "y"};
    const Transcript run = run_quorine(chosen + Inputs{"2", enter, enter} + save_to("out"));
    EXPECT_TRUE(run.showed("Units =  mg/L"));
    EXPECT_THAT(run.screen_with("mmole/L").row_text(5), HasSubstr("Na+          23.0      1.0000"));
    // The file gets the code for mg/L and not the 7 that was read, so the oddity is not passed on.
    EXPECT_EQ(sandbox.read("OUT.H2O"), lines_of({sample({{Na, 22.991}}, UnitCode::mg_l, "Odd")}));
}

TEST_F(FileInput, EveryExampleWaterBalances) {
    sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
    SampleReader reader{"WATERS.H2O"};
    while (const auto record = reader.read_sample_record()) {
        EXPECT_NEAR(derive_values(evaluation::convert_entry_units(*record)).charge_balance_percent,
                    0, 5)
            << record->designation;
    }
    // The reader passes over lines it cannot read, so the loop alone would not notice an example
    // that was lost. No report means that none was.
    EXPECT_EQ(reader.take_damage_report(), std::nullopt);
}

TEST_F(Plotting, ASecondPlotGoesOnWhereAFullOneEnded) {
    // A plot is full at 50 waters, so 52 leave two over. The second plot must begin with W51. In
    // the longer session the second plot reaches the end of the file, and after the e the next one
    // starts again at W1.
    std::vector<SampleRecord> records;
    for (int number = 1; number <= 52; ++number)
        records.push_back(named("W" + std::to_string(number)));
    sandbox.write("MANY.H2O", lines_of(records));
    const Inputs full_plot{"7", "2", enter, "many", enter, enter, "y", 'p', ' '};
    const Inputs next_plot{"7", enter, enter, "n"};
    EXPECT_EQ(run_quorine(full_plot + next_plot).row(10), "W51");
    EXPECT_EQ(run_quorine(full_plot + next_plot + Inputs{"e"} + next_plot).row(10), "W1");
}

TEST_F(Plotting, EveryDiagramLeavesTheCurrentAnalysisAsItWas) {
    sandbox.write("TWO.H2O", lines_of({named("First"), named("Second")}));
    // Two waters in memory give the diagrams something to read, while the typed one is current and
    // unsaved. A diagram that loaded its waters into the current analysis would have one of the
    // others written to OUT.H2O.
    const Inputs before =
        kept_in_memory(named("Kept")) + kept_in_memory(named("Too")) + typed(hard_water());
    const Inputs save{"9", "2", enter, "out", enter};
    const Inputs diagrams[] = {
        {"7", "1", "1", ' '},
        {"7", "2", enter, "two", enter, "1", "y", ' ', ' ', ' '},
        {"7", "2", enter, "two", enter, "3", "n", "n", "y", ' '},
        {"7", "3", "2", "y", ' ', ' ', ' '},
        {"7", "3", "5", "n", "y", "e", ' ', ' '},
        {"4", enter, enter, "g", ' '},
        {"11", "2", enter, enter, "8"},
    };
    for (const Inputs& diagram : diagrams) {
        SCOPED_TRACE(&diagram - diagrams);
        sandbox.write("OUT.H2O", "");
        const Transcript run = run_quorine(before + diagram + save, "/E");
        // Makes sure that a diagram was drawn at all. Keys that missed their menu would leave the
        // analysis untouched too, and the comparison below would pass for nothing.
        EXPECT_TRUE(std::ranges::any_of(
            run.screens, [](const Screen& screen) { return screen.canvas().has_value(); }));
        EXPECT_EQ(sandbox.read("OUT.H2O"), lines_of({hard_water()}));
    }
}

}  // namespace
}  // namespace vantorel::test
