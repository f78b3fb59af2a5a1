// A file-size limit, as a shell sets it, is a full disk to every program that writes, not its end.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;

/// Runs `command` under a file-size limit of `bytes` and with the system's own answer to it.
Finished run_with_size_limit(const std::vector<std::string>& command, std::string_view keys,
                             rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{bytes, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    Finished run = run_process(command, keys);
    ::setrlimit(RLIMIT_FSIZE, &before);
    return run;
}

TEST(FileSizeLimit, IsAFullDiskThatTheProgramReportsAndOutlives) {
    const struct {
        std::vector<std::string> command;
        std::string keys, file, message;
        int exit_status;
    } uses[] = {
        // The conversion waits for room; the typed keys run out while it waits.
        {{"kldxinpt"}, "\n3\nN\nWATERS\n4\n\n\n", "KELDRIX.DAT", "KELDRIX.DAT: disk full", 3},
        {{"keldrix"}, "", "TABLES.OUT", "KELDRIX stopped: TABLES.OUT: disk full", 1},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.command.front());
        const Sandbox sandbox;
        sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
        if (use.command.front() == "keldrix") {
            run_process({"kldxinpt"}, "\n3\nN\nWATERS\n4\n\n\n");
            std::filesystem::remove("TABLES.OUT");
            std::filesystem::remove("KELDRIX.OUT");
        }
        const Finished run = run_with_size_limit(use.command, use.keys, 8192);
        EXPECT_EQ(run.exit_status, use.exit_status);
        EXPECT_THAT(run.output + run.errors, HasSubstr(use.message));
        EXPECT_FALSE(sandbox.exists(use.file));
        EXPECT_FALSE(sandbox.exists("." + use.file + ".new"));
    }
}

}  // namespace
}  // namespace vantorel::test
