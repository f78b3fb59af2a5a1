// A shell's limit on open descriptors, too low for what a program must open, ends it with the cause
// and leaves the files as they were.
#include <gmock/gmock.h>

#include <string>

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
Finished run_with_descriptors(int most, const std::string& program) {
    return run_process({"sh", "-c",
                        "exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n " +
                            std::to_string(most) + "; exec \"$0\"",
                        program});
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

}  // namespace
}  // namespace vantorel::test
