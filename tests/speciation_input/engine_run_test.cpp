/*
 * Checks what happens around a run of the engine: what it is started with, how its exit status and
 * its output decide what is stored, and which notice is held on the screen. Each test that needs a
 * special engine gives let_engine_do a few shell commands and then converts WELLS.H2O through the
 * menu. Result files that hold the word "old" tell a kept file from a rewritten one. The last test
 * leaves the menu out and calls convert_out_to_prn directly on a prepared KELDRIX.OUT.
 */
#include "speciation_input/screens/engine_run.h"

#include <string>
#include <vector>
#include "console/text.h"

#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/screen_table.h"

namespace vantorel::speciation_input {
namespace {

// Starts every test with one sample and with leftovers of an earlier run. The two .OUT files are
// there to be cleared before the engine starts; KELDRIX.PRN and WELLS.KLD are there to survive a
// run that fails.
class EngineRun : public Kldxinpt {
protected:
    EngineRun() {
        sandbox.write("WELLS.H2O", record_line("A", 1));
        for (const char* name : {"TABLES.OUT", "KELDRIX.OUT", "KELDRIX.PRN", "WELLS.KLD"}) {
            sandbox.write(name, "old");
        }
    }

    /// Converts WELLS.H2O, and expects `message` to stay until ENTER brings the menu back.
    /// KLDXINPT's own alert stands alone on its row, in light red, over the question to go on.
    static void expect_held_message(const std::string& message, const std::string& alert = "") {
        // The last ENTER answers the notice. If the notice did not wait, or waited for more, the
        // menu's prompt would not be the state in which the run ends.
        const auto run = run_kldxinpt({"3", "N", "WELLS", enter});
        const Screen& held = run.screen_with("Press ENTER to continue");
        EXPECT_THAT(test::text_of(held), HasSubstr(message));
        EXPECT_EQ(run.row(8), "Enter option");
        // The menu is white again, so the light red of the alert has not leaked into what is drawn
        // after it.
        EXPECT_EQ(run.screen().cell(1, 1).foreground, Color::white);
        if (alert.empty()) return;
        int row = 1;
        while (row < Screen::rows && held.row_text(row) != alert) ++row;
        const std::vector<test::Shown> shown = {
            {row, 1, alert, Color::light_red, Color::black},
            {row + 1, 1, "Press ENTER to continue ", Color::light_red, Color::black}};
        EXPECT_EQ(test::differences(held, shown), "") << test::text_of(held);
    }

    void expect_old_results() const {
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), "old");
        EXPECT_EQ(sandbox.read("WELLS.KLD"), "old");
    }
};

TEST_F(EngineRun, StartsOnCompleteInputWithNothingInItsWay) {
    // The shell leaves *.OUT as it is when no file matches, so the literal text in the result
    // proves that both old .OUT files were gone. The text goes through "seen", a name the pattern
    // does not match, to keep it out of its own listing. The count of 39 shows that the whole
    // record was on disk before the start. The blank in front is the carriage control, which the
    // conversion takes off.
    let_engine_do("echo \" $* $(wc -l < KELDRIX.DAT)\" *.OUT > seen; mv seen KELDRIX.OUT");
    run_kldxinpt({"3", "N", "WELLS"});
    EXPECT_EQ(sandbox.read("WELLS.KLD"), "/C KELDRIX.EXE 39 *.OUT\r\n");
}

TEST_F(EngineRun, AFailureIsHeldOnTheScreenAndStoresNothing) {
    const std::string stopped = "KELDRIX stopped early; no results were stored";
    // The first two engines end well but leave no output or an empty file. The other three leave
    // half a page, and it is still not stored, because the exit status or the signal counts for
    // more than the text.
    const struct {
        std::string commands, message, alert;
    } cases[] = {
        {"true", "", "EMPTY KELDRIX.OUT FILE!"},
        {": > KELDRIX.OUT", "", "EMPTY KELDRIX.OUT FILE!"},
        {"echo 1Half > KELDRIX.OUT; echo 'TABLE2 is missing' >&2; exit 1", "TABLE2 is missing",
         stopped},
        {"echo 1Half > KELDRIX.OUT; kill -KILL $$", "", stopped},
        // The last line need not end.
        {"echo 1Half > KELDRIX.OUT; printf 'TABLE3 is missing' >&2; exit 1", "TABLE3 is missing",
         stopped},
    };
    for (const auto& [commands, message, alert] : cases) {
        let_engine_do(commands);
        expect_held_message(message, alert);
        // Both files still hold "old" after a failure, so the next case needs no reset.
        expect_old_results();
    }
    // A command processor that cannot be started has its own message, apart from an engine that
    // stops early. This comes last because it replaces the path that let_engine_do has set.
    sandbox.set("COMSPEC", "/missing");
    expect_held_message("", "KELDRIX did not start; no results were stored");
    expect_old_results();
}

TEST_F(EngineRun, SkippedOrUnconvergedSamplesAreShownAndTheRestIsStored) {
    // Status 2 means finished with something left out, so the results are stored, unlike after
    // status 1. The commands can be appended because writes_results ends its own line.
    let_engine_do(std::string{writes_results} + "echo 'Sample 2 is too hot'; exit 2");
    expect_held_message("Sample 2 is too hot",
                        "KELDRIX skipped at least one sample; the results say which and why");
    EXPECT_EQ(sandbox.read("WELLS.KLD"), new_results);

    // Without this the copy from the first half would still be there, and the check below could
    // not tell that a new one was made.
    std::filesystem::remove("WELLS.KLD");
    // This engine ends with status 0, so the notice can come only from the text of the results.
    let_engine_do("printf '1Salt\\n CONVERGENCE NOT REACHED IN 200 ITERATIONS.\\n' > KELDRIX.OUT");
    expect_held_message("",
                        "At least one sample did not converge; its results are for checking only");
    EXPECT_THAT(sandbox.read("WELLS.KLD"), HasSubstr("CONVERGENCE NOT REACHED"));
}

// Whoever does not answer the notice, or breaks off there, has the results all the same.
TEST_F(EngineRun, TheResultsAreStoredBeforeTheNoticeThatSaysWhatKeldrixLeftOut) {
    const std::string skipped =
        "KELDRIX skipped at least one sample; the results say which and why";
    const std::string stray = "A stray line in KELDRIX.DAT ended the run; the results say where";
    // All three engines end with status 2, so the text on the page decides which notice is shown.
    // The last page holds both lines and must bring up both notices.
    const struct {
        std::string page;
        int status;
        std::vector<std::string> shown, not_shown;
    } cases[] = {
        {" SAMPLE SKIPPED: its unit is unknown.", 2, {skipped}, {stray}},
        {" RUN ENDED: KELDRIX.DAT, line 18, does not begin a sample with \"****\".",
         2,
         {stray},
         {skipped}},
        {" SAMPLE SKIPPED: its unit is unknown.\n RUN ENDED: KELDRIX.DAT, line 57",
         2,
         {skipped, stray},
         {}},
    };
    for (const auto& [page, status, shown, not_shown] : cases) {
        for (const char* name : {"KELDRIX.PRN", "WELLS.KLD"}) sandbox.write(name, "old");
        // The page is an argument of printf and not part of its format, so it is printed as it
        // stands, including the line break inside the third page.
        let_engine_do("printf '1Well\\n%s\\n' '" + page + "' > KELDRIX.OUT; exit " +
                      std::to_string(status));
        const auto run = run_kldxinpt({"3", "N", "WELLS"});  // and no ENTER for the notice
        const Screen& held = run.screen_with("Press ENTER to continue");
        for (const std::string& notice : shown)
            EXPECT_THAT(test::text_of(held), HasSubstr(notice)) << page;
        for (const std::string& notice : not_shown) {
            EXPECT_THAT(test::text_of(held), Not(HasSubstr(notice))) << page;
        }
        // Works out the converted text. The 1 before Well becomes a form feed on a line of its
        // own, and the blank that starts the page is dropped. The loop does the same for later
        // lines: "unknown.\n RUN" turns into "unknown.\r\nRUN".
        std::string printable = "\f\r\nWell\r\n" + page.substr(1) + "\r\n";
        for (std::size_t at = 0; (at = printable.find("\n ", at)) != std::string::npos;) {
            printable.replace(at, 2, "\r\n");
        }
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), printable);
        EXPECT_EQ(sandbox.read("WELLS.KLD"), printable);
    }
}

TEST_F(EngineRun, AFailedCopyIsShown) {
    std::filesystem::remove("WELLS.KLD");
    // A folder takes the place of the file that the constructor wrote, so the copy must fail after
    // KELDRIX.PRN has been written.
    std::filesystem::create_directory("WELLS.KLD");
    expect_held_message("",
                        "WELLS.KLD is a folder, not a file; the results are only in KELDRIX.PRN");
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
}

TEST_F(EngineRun, CarriageControlBecomesPlainTextUnderAProgressBar) {
    const std::string filler = repeated(" " + std::string(60, 'x') + "\r\n", 30);
    // One line for each case of the first column: 1 gives a form feed line, 0 a line with a single
    // blank, and + or an unknown character is simply dropped, so *** leaves **. An empty line
    // stays empty, and a lone 1 gives the form feed and then an empty line. The filler makes the
    // file long enough for the bar to grow in steps.
    sandbox.write("KELDRIX.OUT", "1Page\r\n\r\n0Apart\r\n+Over\r\n***\r\n1\r\n" + filler);
    const auto run = test::run_dialogue(
        [](Console& console) {
            console.screen().at(25, 1);
            convert_out_to_prn(console);
        },
        {});
    EXPECT_THAT(sandbox.read("KELDRIX.PRN"),
                StartsWith("\f\r\nPage\r\n\r\n \r\nApart\r\nOver\r\n**\r\n\f\r\n\r\nxxx"));
    EXPECT_EQ(run.row(23), " Converting file KELDRIX.OUT to KELDRIX.PRN");
    EXPECT_EQ(run.row(25), "[..........] Done");
    EXPECT_EQ(run.screen().cell(25, 2).foreground, Color::cyan);
    // The bar grows as the pages go, and the last step shows it done.
    ASSERT_EQ(run.progress.size(), 11);
    // The first picture has one dot and the fifth has five. The eleventh adds no dot to the ten
    // but the word Done.
    EXPECT_EQ(run.progress.front().row_text(25), "[.         ]");
    EXPECT_EQ(run.progress[4].row_text(25), "[.....     ]");
    EXPECT_EQ(run.progress.back().row_text(25), "[..........] Done");
}

}  // namespace
}  // namespace vantorel::speciation_input
