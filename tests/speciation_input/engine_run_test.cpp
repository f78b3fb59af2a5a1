#include "speciation_input/screens/engine_run.h"

#include "console/text.h"
#include "tests/speciation_input/kldxinpt_test.h"

namespace vantorel::speciation_input {
namespace {

class EngineRun : public Kldxinpt {
protected:
    EngineRun() {
        sandbox.write("WELLS.H2O", record_line("A", 1));
        for (const char* name : {"TABLES.OUT", "KELDRIX.OUT", "KELDRIX.PRN", "WELLS.KLD"}) {
            sandbox.write(name, "old");
        }
    }

    /// Converts WELLS.H2O, and expects `message` to stay until ENTER brings the menu back.
    static void expect_held_message(const std::string& message) {
        const auto run = run_kldxinpt({"3", "N", "WELLS", enter});
        const Screen* held = run.screen_with("Press ENTER to continue");
        ASSERT_NE(held, nullptr) << message;
        EXPECT_THAT(test::text_of(*held), HasSubstr(message));
        EXPECT_EQ(run.row(8), "Enter option");
        EXPECT_EQ(run.screen().cell(1, 1).foreground, Color::white);
    }

    void expect_old_results() const {
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), "old");
        EXPECT_EQ(sandbox.read("WELLS.KLD"), "old");
    }
};

TEST_F(EngineRun, StartsOnCompleteInputWithNothingInItsWay) {
    let_engine_do("echo \" $* $(wc -l < KELDRIX.DAT)\" *.OUT > seen; mv seen KELDRIX.OUT");
    run_kldxinpt({"3", "N", "WELLS"});
    EXPECT_EQ(sandbox.read("WELLS.KLD"), "/C KELDRIX.EXE 39 *.OUT\r\n");
}

TEST_F(EngineRun, AFailureIsHeldOnTheScreenAndStoresNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"true", "EMPTY KELDRIX.OUT FILE!"},
        {": > KELDRIX.OUT", "EMPTY KELDRIX.OUT FILE!"},
        {"echo 1Half > KELDRIX.OUT; echo 'TABLE2 is missing' >&2; exit 1", "TABLE2 is missing"},
        {"echo 1Half > KELDRIX.OUT; kill -KILL $$", "KELDRIX stopped early"},
    };
    for (const auto& [commands, message] : cases) {
        let_engine_do(commands);
        expect_held_message(message);
        expect_old_results();
    }
    sandbox.set("COMSPEC", "/missing");
    expect_held_message("KELDRIX did not start");
    expect_old_results();
}

TEST_F(EngineRun, SkippedSamplesAreShownAndTheRestIsStored) {
    let_engine_do(std::string{writes_results} + "echo 'Sample 2 is too hot'; exit 2");
    expect_held_message("Sample 2 is too hot");
    EXPECT_EQ(sandbox.read("WELLS.KLD"), new_results);
}

TEST_F(EngineRun, AFailedCopyIsShown) {
    std::filesystem::remove("WELLS.KLD");
    std::filesystem::create_directory("WELLS.KLD");
    expect_held_message("WELLS.KLD: ");
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
}

TEST_F(EngineRun, CarriageControlBecomesPlainTextUnderAProgressBar) {
    const std::string filler = repeated(" " + std::string(60, 'x') + "\r\n", 30);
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
}

}  // namespace
}  // namespace vantorel::speciation_input
