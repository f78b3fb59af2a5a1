// A program that misses one of the suite's own files says where it looked and what names the place.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;

TEST(DataLookup, AMissingDataFileNamesTheFoldersSearchedAndTheSetting) {
    // The keys take each program to the point where it needs its file; keldrix needs none. The
    // flag tells whether the message is expected in the output or among the errors.
    const struct {
        std::string program, keys, own_message;
        bool on_the_screen;
    } programs[] = {
        {"keldrix", "", "TABLE1: file not found", false},
        {"sorvex", "\n", "COMP.ORG: file not found", false},
        {"quorine", "\nH\n\n12\n", "File not available - ", true},
        {"brantix", "\nH\n\n7\n", "There are no available files", true},
    };
    Sandbox sandbox;
    // Set before the programs start, so that they find it in their environment. The sandbox holds
    // none of the files and this folder does not exist, so both places searched must fail.
    sandbox.set("VANTOREL_DATA", "/no/such/folder");
    for (const auto& each : programs) {
        SCOPED_TRACE(each.program);
        const Finished run = run_process({each.program}, each.keys);
        const std::string& told = each.on_the_screen ? run.output : run.errors;
        EXPECT_THAT(told, HasSubstr(each.own_message));
        // The sandbox's path is known only at run time, so it is put into the expected text here.
        EXPECT_THAT(told, HasSubstr("the current folder, " + sandbox.folder().string() + ",\n"));
        EXPECT_THAT(told, HasSubstr("and in the data folder, /no/such/folder,\n"
                                    "that VANTOREL_DATA names and that does not exist.\n"));
    }
}

}  // namespace
}  // namespace vantorel::test
