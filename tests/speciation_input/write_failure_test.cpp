// A full disk or a write-protected file while KLDXINPT writes: the user mends it, nothing is lost.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/speciation_input/kldxinpt_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/screen_table.h"

namespace vantorel::speciation_input {
namespace {

namespace fs = std::filesystem;

/// The rows of a screen, without trailing blanks.
std::vector<std::string> rows_of(const Screen& screen) {
    std::vector<std::string> rows;
    // Screen rows count from 1 and the vector from 0, so row n is found at index n - 1.
    for (int row = 1; row <= Screen::rows; ++row) rows.push_back(screen.row_text(row));
    return rows;
}

using WriteFailure = Kldxinpt;

TEST_F(WriteFailure, AFullDiskKeepsTheTypedSamplesUntilThereIsRoom) {
    sandbox.write("KELDRIX.DAT", "****\r\nOld\r\n");
    // Held in an optional so that the disk can be given room again in the middle of the run, by
    // destroying the object, and not only at the end of the test.
    std::optional<test::FullDisk> disk{std::in_place, 100};
    // Takes its turn among the keys, while the program waits at the message. The old file must
    // still be whole at that moment; only then is there room for the ENTER that follows to try
    // again.
    const test::Meanwhile make_room{[&] {
        EXPECT_EQ(sandbox.read("KELDRIX.DAT"), "****\r\nOld\r\n");
        disk.reset();
    }};
    // The keys start at the menu. They enter one sample with a temperature of 8, where s skips the
    // trace values, two empty lines accept the alkalinity and the density, and n starts the
    // writing that fails.
    const auto run = run_kldxinpt(Inputs{"2", "Typed", ""} + answers(24, {"", "", "8"}) +
                                  Inputs{"s", "", "", enter, "n", make_room, enter});
    // An empty optional proves that make_room was reached and that the write did not simply
    // succeed.
    EXPECT_FALSE(disk);
    const Screen& waiting = run.screen_with("Press ENTER when ready");
    const auto rows = rows_of(waiting);
    const auto message = std::ranges::find(rows, "KELDRIX.DAT: disk full");
    ASSERT_NE(message, rows.end()) << test::text_of(waiting);
    // Without a row above the message, message[-1] would read before the start of the vector.
    ASSERT_NE(message, rows.begin());
    EXPECT_NE(message[-1], "") << "right below what was written before";
    EXPECT_EQ(message[1], "Press ENTER when ready");
    EXPECT_EQ(waiting.column(), 23);  // the answer goes behind the question
    // Skipped trace values still get their lines, so the file is as long as one with typed values.
    EXPECT_EQ(sandbox.lines("KELDRIX.DAT").size(), 39U);
    EXPECT_EQ(input_line(1, 2), "Typed");
    // New results show that the run went on to KELDRIX after the retry, without the sample being
    // typed again.
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
    EXPECT_TRUE(run.still_waiting());
    EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Typed");
}

// The message is in the screen's white, also where it follows the alert of a skipped sample.
TEST_F(WriteFailure, AWriteProtectedResultFileWaitsUntilItIsFreed) {
    // With exit status 2 the engine causes the alert, which waits for an ENTER of its own before
    // the results are written; the second case supplies it.
    const std::pair<std::string, Inputs> cases[] = {
        {std::string{writes_results}, {}},
        {std::string{writes_results} + "exit 2", {enter}},
    };
    for (const auto& [engine, after_alert] : cases) {
        let_engine_do(engine);
        // Both files are written afresh for each engine. For KELDRIX.PRN this relies on unprotect
        // having given back the right to write in the round before.
        sandbox.write("KELDRIX.DAT", "****\r\nOld\r\n");
        sandbox.write("KELDRIX.PRN", "old");
        fs::permissions("KELDRIX.PRN", fs::perms::owner_read);
        const test::Meanwhile unprotect{[&] {
            EXPECT_EQ(sandbox.read("KELDRIX.PRN"), "old");
            fs::permissions("KELDRIX.PRN", fs::perms::owner_read | fs::perms::owner_write);
        }};
        const auto run = run_kldxinpt(Inputs{"1"} + after_alert + Inputs{unprotect, enter});
        const Screen& waiting = run.screen_with("Press ENTER when ready");
        const auto rows = rows_of(waiting);
        const auto message = std::ranges::find(rows, "KELDRIX.PRN: permission denied");
        ASSERT_NE(message, rows.end()) << test::text_of(waiting);
        // Turns the index, which counts from 0, into a screen row, which counts from 1.
        const int row = static_cast<int>(message - rows.begin()) + 1;
        const std::vector<test::Shown> shown = {
            {row, 1, "KELDRIX.PRN: permission denied", Color::white},
            {row + 1, 1, "Press ENTER when ready", Color::white}};
        EXPECT_EQ(test::differences(waiting, shown), "") << engine;
        // The first screen that asked waits behind the question.
        const auto asked = std::ranges::find_if(run.screens, [](const Screen& screen) {
            return test::text_of(screen).find("Press ENTER when ready") != std::string::npos;
        });
        // The cursor is right behind the 22 characters of the question, hence column 23.
        EXPECT_EQ(asked->row(), row + 1) << engine;
        EXPECT_EQ(asked->column(), 23) << engine;
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
        EXPECT_TRUE(run.still_waiting());
        EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Old");
    }
}

}  // namespace
}  // namespace vantorel::speciation_input
