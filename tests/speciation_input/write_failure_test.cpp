// A full disk or a write-protected file while KLDXINPT writes: the user mends it, nothing is lost.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "tests/speciation_input/kldxinpt_test.h"

namespace vantorel::speciation_input {
namespace {

namespace fs = std::filesystem;

/// While it lives, the disk is full for every file that has reached `bytes`.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit small{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

using WriteFailure = Kldxinpt;

TEST_F(WriteFailure, AFullDiskKeepsTheTypedSamplesUntilThereIsRoom) {
    sandbox.write("KELDRIX.DAT", "****\r\nOld\r\n");
    std::optional<SmallDisk> disk{std::in_place, 100};
    const test::Meanwhile make_room{[&] {
        EXPECT_EQ(sandbox.read("KELDRIX.DAT"), "****\r\nOld\r\n");
        disk.reset();
    }};
    const auto run = run_kldxinpt(Inputs{"2", "Typed", ""} + answers(24, {"", "", "8"}) +
                                  Inputs{"s", "", "", enter, "n", make_room, enter});
    EXPECT_FALSE(disk);
    const Screen* waiting = run.screen_with("Press ENTER when ready");
    ASSERT_NE(waiting, nullptr);
    EXPECT_THAT(test::text_of(*waiting), HasSubstr("KELDRIX.DAT: disk full"));
    EXPECT_EQ(sandbox.lines("KELDRIX.DAT").size(), 39U);
    EXPECT_EQ(input_line(1, 2), "Typed");
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
    EXPECT_TRUE(run.still_waiting());
    EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Typed");
}

TEST_F(WriteFailure, AWriteProtectedResultFileWaitsUntilItIsFreed) {
    sandbox.write("KELDRIX.DAT", "****\r\nOld\r\n");
    sandbox.write("KELDRIX.PRN", "old");
    fs::permissions("KELDRIX.PRN", fs::perms::owner_read);
    const test::Meanwhile unprotect{[&] {
        EXPECT_EQ(sandbox.read("KELDRIX.PRN"), "old");
        fs::permissions("KELDRIX.PRN", fs::perms::owner_read | fs::perms::owner_write);
    }};
    const auto run = run_kldxinpt({"1", unprotect, enter});
    EXPECT_TRUE(run.showed("KELDRIX.PRN: permission denied"));
    EXPECT_EQ(sandbox.read("KELDRIX.PRN"), new_results);
    EXPECT_TRUE(run.still_waiting());
    EXPECT_EQ(run.row(1), "First sample in KELDRIX.DAT file is Old");
}

}  // namespace
}  // namespace vantorel::speciation_input
