// A shell's limit on open descriptors, too low for what a program must open, ends it with the cause
// and leaves the files as they were.
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

#ifdef __SANITIZE_ADDRESS__
// Their runtime checks memory through descriptors of its own, and without them takes sound objects
// for damaged ones.
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

/// Under `ulimit -n`, with only the standard descriptors open.
Finished run_with_descriptors(int most, const std::string& program, std::string_view keys = {}) {
    return run_process({"sh", "-c",
                        "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n " +
                            std::to_string(most) + "; exec \"$0\"",
                        program},
                       keys);
}

TEST(DescriptorLimit, AProgramWithoutRoomForItsKeyboardSaysSoAndEnds) {
    if (sanitized)
        GTEST_SKIP() << "the sanitizers need more descriptors than any limit here allows";
    const Sandbox sandbox;
    for (const char* program : {"quorine", "kldxinpt", "brantix", "sorvex", "zelmenu"}) {
        const Finished run = run_with_descriptors(4, program);
        EXPECT_EQ(run.exit_status, 1) << program;
        EXPECT_EQ(run.errors, "cannot open a pipe: Too many open files\n") << program;
    }
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.folder()));
}

TEST(DescriptorLimit, StopsKeldrixAtTheFileThatFindsNoRoom) {
    if (sanitized)
        GTEST_SKIP() << "the sanitizers need more descriptors than any limit here allows";
    const Sandbox sandbox;
    sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
    ASSERT_EQ(run_process({"kldxinpt"}, "\n3\nN\nWATERS\n4\n").exit_status, 0);
    const std::string results = sandbox.read("KELDRIX.OUT");
    std::filesystem::remove("TABLES.OUT");

    const Finished run = run_with_descriptors(4, "keldrix");
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_THAT(run.errors,
                testing::HasSubstr("KELDRIX stopped: KELDRIX.OUT: too many open files"));
    EXPECT_EQ(sandbox.read("KELDRIX.OUT"), results);
}

// Room for the keyboard and the screen, but none for the file of samples.
TEST(DescriptorLimit, StopsKldxinptWithTheCauseAtTheTopOfItsErrorScreen) {
    if (sanitized)
        GTEST_SKIP() << "the sanitizers need more descriptors than any limit here allows";
    const Sandbox sandbox;
    sandbox.write("WATERS.H2O", shipped_file("examples/WATERS.H2O"));
    const Finished run = run_with_descriptors(5, "kldxinpt", "\n3\nN\nWATERS\n4\n");
    EXPECT_EQ(run.exit_status, 1);

    // The screen after the title: the cause from the first column of the first row, then the
    // code of a disk-media error with the failing step, then the prompt.
    const std::size_t title_end = run.output.find("\f\n");
    ASSERT_NE(title_end, std::string::npos);
    std::istringstream screen{run.output.substr(title_end + 2)};
    std::string rows[3];
    for (std::string& row : rows) std::getline(screen, row);
    EXPECT_EQ(rows[0], "KELDRIX.DAT: too many open files");
    EXPECT_THAT(rows[1], testing::MatchesRegex(" 72  [0-9]+ *"));
    EXPECT_EQ(rows[2], "Error #");
}

}  // namespace
}  // namespace vantorel::test
