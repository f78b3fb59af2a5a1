// Memory that runs out, as a shell's limit makes it, ends a program with a word and never aborts
// it.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

TEST(MemoryLimit, EndsEveryDialogueWithAWord) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than any limit here allows";
#endif
    for (const char* program : {"quorine", "kldxinpt", "brantix", "sorvex", "zelmenu"}) {
        SCOPED_TRACE(program);
        const Sandbox sandbox;
        const auto runs = runs_short_of_memory({program});
        EXPECT_THAT(runs, Not(IsEmpty()));
        for (const Finished& run : runs) {
            EXPECT_EQ(run.exit_status, 1);
            EXPECT_EQ(run.errors, "Stopped: out of memory\n");
        }
    }
}

}  // namespace
}  // namespace vantorel::test
