// A file of one line that would fill the memory, in the place of any file that a program reads, is
// read through in little memory and promptly: the program says what it makes of the line, as of any
// damaged line, and goes on as it would after one.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;

constexpr std::uintmax_t one_gigabyte = 1 << 30;
constexpr double most_megabytes = 20;

/// Holds only NUL bytes and takes no room on the disk: a line without an end.
void make_a_file_of_one_line(const Sandbox& sandbox, const std::string& name) {
    sandbox.write(name, "");
    std::filesystem::resize_file(name, one_gigabyte);
}

/// In the place of KELDRIX, as KLDXINPT starts it, a command that leaves such a result file.
void leave_a_result_file_of_one_line(Sandbox& sandbox) {
    sandbox.write("KELDRIX.DAT", "****\r\nWell\r\n");
    sandbox.write_script("COMMAND.SH",
                         "truncate -s " + std::to_string(one_gigabyte) + " KELDRIX.OUT");
    sandbox.set("COMSPEC", (sandbox.folder() / "COMMAND.SH").string());
}

struct Reading {
    std::string program;
    std::string file;
    std::string keys;
    std::string said;  ///< on the screen, or by a batch program on its error output
    int exit_status = 3;
    void (*prepare)(Sandbox&) = nullptr;  ///< else the file itself is made so
};

const Reading readings[] = {
    {"quorine", "WATERS.H2O", "\n1\n2\n\nwaters\n\n1\n\n\n",
     "A:WATERS.H2O: 1 damaged line passed over, line 1"},
    {"quorine", "WATERS.H2O", "\n7\n2\n\nwaters\n\n\n\n",
     "A:WATERS.H2O: 1 damaged line passed over, line 1"},
    {"quorine", "QUORINE.HLP", "\nh\n\n", "QUORINE.HLP, line 1: this is not a text file"},
    {"kldxinpt", "KELDRIX.DAT", "\n", "1. Run last KELDRIX.DAT file"},
    {"kldxinpt", "WATERS.H2O", "\n3\nn\nwaters\n\n\n",
     "WATERS.H2O: 1 damaged line passed over, line 1"},
    {"kldxinpt", "KELDRIX.OUT", "\n1\n\n\n4\n", "Enter option 4", 0,
     leave_a_result_file_of_one_line},
    {"brantix", "CHEM.BRX", "\n2\n\n", "CHEM.BRX: 1 damaged line passed over, line 1"},
    {"brantix", "BRANTIX.HLP", "\nh\n\n", "BRANTIX.HLP, line 1: this is not a text file"},
    {"sorvex", "COMP.ORG", "\n",
     "COMP.ORG, line 1: expected numbers on a line of at most 4096 characters", 1},
};

TEST(LongLines, EveryProgramReadsALineOfAGigabyteInLittleMemory) {
    for (const Reading& each : readings) {
        SCOPED_TRACE(each.program + " reading " + each.file + " after " + each.keys);
        Sandbox sandbox;
        if (each.prepare == nullptr) {
            make_a_file_of_one_line(sandbox, each.file);
        } else {
            each.prepare(sandbox);
        }
        const Finished run = run_process({each.program}, each.keys);
        EXPECT_EQ(run.exit_status, each.exit_status) << run.errors;
        EXPECT_THAT(each.exit_status == 1 ? run.errors : run.output, HasSubstr(each.said));
#ifndef __SANITIZE_ADDRESS__  // whose shadow memory would count
        EXPECT_LT(run.peak_megabytes, most_megabytes);
#endif
    }
}

TEST(LongLines, KeldrixStopsAtALineOfAGigabyteInAnyOfItsFiles) {
    for (const char* file : {"TABLE1", "TABLE2", "TABLE3", "TABLE4", "KELDRIX.DAT"}) {
        SCOPED_TRACE(file);
        const Sandbox sandbox;
        sandbox.write("KELDRIX.DAT", "****\r\nWell\r\n");
        make_a_file_of_one_line(sandbox, file);
        const Finished run = run_process({"keldrix"});
        EXPECT_EQ(run.exit_status, 1);
        EXPECT_EQ(run.errors, "KELDRIX stopped: " + std::string{file} +
                                  ", line 1: expected a line of at most 65536 characters, found a "
                                  "longer one\n");
#ifndef __SANITIZE_ADDRESS__
        EXPECT_LT(run.peak_megabytes, most_megabytes);
#endif
    }
}

}  // namespace
}  // namespace vantorel::test
