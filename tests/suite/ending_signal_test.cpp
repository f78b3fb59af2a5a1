// A program ended by a signal while it writes a file anew leaves no draft behind, and the file as
// it was.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "console/text.h"
#include "tests/support/full_disk.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

/// The hidden files of the current directory, which is where drafts are written.
std::vector<std::string> drafts() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator{"."}) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.')) names.push_back(name);
    }
    return names;
}

bool appears(const std::string& name) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 30s; waited += 5ms) {
        if (fs::exists(name)) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

/// The speciation input of the shipped waters, many times over: KELDRIX takes seconds for it.
void write_long_speciation_input(const Sandbox& sandbox) {
    sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
    run_process({"kldxinpt"}, "\n3\nN\nWATERS\n4\n");
    sandbox.write("KELDRIX.DAT", repeated(sandbox.read("KELDRIX.DAT"), 500));
    fs::remove("TABLES.OUT");
}

struct Use {
    std::string program, keys, awaited, file;
    std::variant<std::string, int> ending;  // typed, or sent
    int signal;
    bool disk_full;
};

/// Ends the program once the draft of `use.file` is there, which was "old" before.
void end_while_drafting(const Use& use) {
    const Sandbox sandbox;
    if (use.program == "keldrix") {
        write_long_speciation_input(sandbox);
    } else {
        sandbox.write("WATERS.H2O", repeated(shipped_file("examples/WATERS.H2O"), 10));
    }
    sandbox.write(use.file, "old\r\n");
    std::optional<FullDisk> disk;
    if (use.disk_full) disk.emplace(8192);
    TerminalProcess terminal{{use.program}};
    terminal.type(use.keys);
    ASSERT_TRUE(use.awaited.empty() || terminal.await(use.awaited));
    ASSERT_TRUE(appears("." + use.file + ".new"));

    if (const auto* keys = std::get_if<std::string>(&use.ending)) {
        terminal.type(*keys);
    } else {
        terminal.send_signal(std::get<int>(use.ending));
    }
    EXPECT_EQ(terminal.finish().exit_status, 128 + use.signal);
    EXPECT_THAT(drafts(), testing::IsEmpty());
    EXPECT_EQ(sandbox.read(use.file), "old\r\n");
}

TEST(EndingSignal, RemovesTheDraftsAndLeavesTheOldFiles) {
    const std::string control_c = "\x03";
    const std::string control_backslash = "\x1C";
    const Use uses[] = {
        // Waiting for room, with part of the file written.
        {"kldxinpt", "\n3\nN\nWATERS\n4\n", "Press ENTER when ready", "KELDRIX.DAT", control_c,
         SIGINT, true},
        {"quorine", "\n1\n2\n\nWATERS\n\n3\n", "Press ENTER when ready", "WATERS.PRN", SIGTERM,
         SIGTERM, true},
        {"quorine", "\n1\n2\n\nWATERS\n\n2\n", "Press ENTER when ready", "WATERS.CHK",
         control_backslash, SIGQUIT, true},
        // Still computing, as when the KLDXINPT that started it is ended.
        {"keldrix", "", "", "KELDRIX.OUT", SIGTERM, SIGTERM, false},
        {"keldrix", "", "", "KELDRIX.OUT", SIGHUP, SIGHUP, false},
        {"keldrix", "", "", "KELDRIX.OUT", SIGPIPE, SIGPIPE, false},  // its reader has gone
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.program + " and " + use.file);
        end_while_drafting(use);
    }
}

}  // namespace
}  // namespace vantorel::test
