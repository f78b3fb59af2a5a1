/*
 * Covers the menu itself: which options it offers, what it says about the last input, and how it
 * deals with files that are in the way or cannot be read. Most tests prepare the folder, run the
 * dialogue, and then check the menu rows together with the files left behind. KELDRIX.OUT serves
 * as a witness, since the engine script writes it on every start. Two kinds of trouble are kept
 * apart: some end in a notice and the menu, others in an error and a failing exit status.
 */
#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/not_files.h"

namespace vantorel::speciation_input {
namespace {

using MainMenu = Kldxinpt;

TEST_F(MainMenu, WithoutInputItRefusesToRunAndEndsOnFour) {
    // None of 5, 0 and -1 is an option, and 1 is grey without an input file, so only the 4 ends
    // the run.
    const auto run = run_kldxinpt({"1", "5", "0", "-1", "4"});
    EXPECT_EQ(run.screens.front().row_text(3).find("Data Input Routine for KELDRIX"), 24U);
    EXPECT_EQ(run.row(2), "1. Run last KELDRIX.DAT file - not an option");
    EXPECT_EQ(run.screen().cell(2, 1).foreground, Color::gray);
    EXPECT_EQ(run.screen().cell(3, 1).foreground, Color::white);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_FALSE(sandbox.exists("KELDRIX.OUT"));

    // An empty file counts as no input at all.
    sandbox.write("KELDRIX.DAT", "");
    EXPECT_EQ(run_kldxinpt({"1"}).row(1), "There is no KELDRIX.DAT file");
    EXPECT_FALSE(sandbox.exists("KELDRIX.OUT"));
}

TEST_F(MainMenu, RunsTheLastInputAsItIs) {
    // This is far from a complete record, which is the point: option 1 passes the file on byte for
    // byte and does not write it anew.
    constexpr std::string_view input = "****\r\nSpring, north\r\nedited by hand\r\n";
    sandbox.write("KELDRIX.DAT", input);
    for (const char* option : {"1", "2.5"}) {
        // Set back on both turns, so the new results must come from the option now being tried.
        sandbox.write("KELDRIX.PRN", "old");
        const auto run = run_kldxinpt({option});
        EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Spring, north");
        EXPECT_EQ(run.row(3), "1. Run last KELDRIX.DAT file");
        EXPECT_EQ(sandbox.read("KELDRIX.DAT"), input);
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
    }
}

TEST_F(MainMenu, BackingOutKeepsTheLastInput) {
    sandbox.write("KELDRIX.DAT", "****\r\nKept\r\n");
    sandbox.write("WELLS.H2O", record_line("A", 1) + record_line("B", 2));
    // Three ways to leave before the input is complete: an empty file name, S while samples are
    // under review, and keys that simply end after the first of the 24 values. The old KELDRIX.DAT
    // may be replaced only once the new one is whole.
    for (const Inputs& inputs : {Inputs{"3", "N", ""}, Inputs{"3", "Y", "WELLS", "S"},
                                 Inputs{"2", "Half typed", "1", "500"}}) {
        run_kldxinpt(inputs);
        EXPECT_EQ(sandbox.read("KELDRIX.DAT"), "****\r\nKept\r\n");
        EXPECT_FALSE(sandbox.exists("KELDRIX.OUT"));
    }
}

// Nothing is waited on, and the program goes on as if the file were missing.
TEST_F(MainMenu, ANameThatIsNoFileIsSaidForWhatItIsAndTheProgramGoesOn) {
    sandbox.write("WELLS.H2O", record_line("A", 1));
    const std::string old_input = "****\r\nOld\r\n";
    const struct {
        std::string_view file;
        // Each row is tried with every thing in its span. The keys lead up to the notice, and
        // "after" holds those that go on from there to the text in "then". Rows that choose option
        // 1 need a real KELDRIX.DAT, or the engine would not be reached.
        std::span<const test::NotAFile> things;
        std::string_view input;  ///< KELDRIX.DAT, if it is another file
        Inputs keys;
        Inputs after;
        std::string_view then;
    } cases[] = {
        {"KELDRIX.DAT", test::not_files, "", {}, {"1"}, "1. Run last KELDRIX.DAT file - not an"},
        {"WATERS.H2O",
         test::not_files,
         "",
         {"3", "n", "waters"},
         {enter},
         "Bad file name\nEnter file name for comversion"},
        {"KELDRIX.DAT", test::not_written_files, "", {enter, "2"}, {enter}, "4. Exit program"},
        {"KELDRIX.PRN", test::not_written_files, old_input, {"1"}, {enter}, "4. Exit program"},
        {"TABLES.OUT", test::not_files.first(1), old_input, {"1"}, {enter}, "4. Exit program"},
    };
    for (const auto& each : cases) {
        for (const test::NotAFile& thing : each.things) {
            SCOPED_TRACE(std::string{each.file} + " as " + std::string{thing.kind});
            std::filesystem::remove("KELDRIX.DAT");
            if (!each.input.empty()) sandbox.write("KELDRIX.DAT", each.input);
            const test::StandIn stand_in{thing, std::string{each.file}};
            const auto told = run_kldxinpt(each.keys);
            const std::string said = std::string{each.file} + std::string{thing.said};
            EXPECT_THAT(told.text(), HasSubstr(said + "\nPress ENTER to continue"));
            // Before the menu, at the top of the cleared screen where the cursor stands.
            if (each.keys.empty()) {
                EXPECT_EQ(told.screen_with(said).row_text(1), said);
            }
            const auto after = run_kldxinpt(each.keys + each.after);
            EXPECT_TRUE(after.showed(each.then)) << after.text();
            EXPECT_TRUE(after.still_waiting());
        }
    }
}

TEST_F(MainMenu, AnUnexpectedFailureIsShownAndEndsTheProgram) {
    sandbox.write("WELLS.H2O", record_line("A", 1));
    // The drive is set but its folder does not exist. That ends the program, whereas a file name
    // that cannot be found is only asked for again.
    sandbox.set("VANTOREL_DRIVE_B", "missing");
    const auto run = run_kldxinpt({"3", "N", "B:WELLS", enter});
    EXPECT_THAT(run.text(), testing::ContainsRegex("disk not ready\n 71  [0-9]+\nError #"));
    EXPECT_EQ(run.beeps, 3);
    EXPECT_EQ(run.exit_status, ProgramExit::failure);

    // Takes the place of the readable WELLS.H2O written above. The file can be found but not
    // opened, and this too ends in failure instead of a new question.
    const test::StandIn unreadable{test::file_without_permission, "WELLS.H2O"};
    const auto denied = run_kldxinpt({"3", "N", "WELLS", enter});
    EXPECT_THAT(denied.text(), testing::ContainsRegex("WELLS.H2O cannot be read: permission "
                                                      "denied\n 70  [0-9]+\nError #"));
    EXPECT_EQ(denied.exit_status, ProgramExit::failure);
}

}  // namespace
}  // namespace vantorel::speciation_input
