// A program started with standard input, output or error closed, as `<&-` leaves them, goes as it
// would with /dev/null there.
#include <gmock/gmock.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

constexpr int standard_descriptors[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

TEST(ClosedStandardDescriptor, IsNoKeyboardToWaitOnAndTheEndOfTheInputEndsTheProgram) {
    const Sandbox sandbox;
    for (const char* program : {"quorine", "kldxinpt", "brantix", "sorvex", "zelmenu"}) {
        for (const int closed : standard_descriptors) {
            const Finished run = run_process({program}, "", {closed});
            EXPECT_EQ(run.exit_status, 3) << program << " without descriptor " << closed;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.folder()));
}

TEST(ClosedStandardDescriptor, LeavesTheSpeciationResultsAsTheyAre) {
    const Sandbox sandbox;
    sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
    ASSERT_EQ(run_process({"kldxinpt"}, "\n3\nN\nWATERS\n4\n").exit_status, 0);
    const auto results = [&] {
        // The time of the run is the only difference that there may be.
        return std::regex_replace(sandbox.read("KELDRIX.OUT"), std::regex{"Date = .*"}, "");
    };
    const std::string with_all_open = results();
    ASSERT_THAT(with_all_open, testing::HasSubstr("Rain (example)"));
    for (const int closed : standard_descriptors) {
        std::filesystem::remove("TABLES.OUT");
        EXPECT_EQ(run_process({"keldrix"}, "", {closed}).exit_status, 0) << closed;
        EXPECT_EQ(results(), with_all_open) << closed;
    }
}

}  // namespace
}  // namespace vantorel::test
