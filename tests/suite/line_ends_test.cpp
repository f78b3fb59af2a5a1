// Every file that the programs read gives the same results whether its lines end with CR LF, with
// LF alone or with CR alone.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "console/text.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

std::string with_line_ends(std::string_view text, std::string_view line_end) {
    std::string changed;
    for (const std::string_view line : split(text, '\n')) {
        if (!changed.empty()) changed += line_end;
        changed += line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    }
    return changed;
}

/// A result page carries the time of the run.
std::string without_dates(const std::string& pages) {
    return std::regex_replace(pages, std::regex{"Date = +[0-9/]+ +[0-9:]+"}, "Date =");
}

std::string last_screen(const std::string& output) {
    const std::size_t end = output.rfind("\f\n");
    const std::size_t before = end == 0 ? std::string::npos : output.rfind("\f\n", end - 1);
    const std::size_t start = before == std::string::npos ? 0 : before + 2;
    return output.substr(start, end - start);
}

struct Use {
    std::vector<std::string> shipped_files;
    std::vector<std::string> command;
    std::string keys;
    std::string result_file;  ///< or else the last screen
};

/// What a use of the program gives with its files in the current folder, their lines ended so.
std::string result_of(const Use& use, std::string_view line_end) {
    const Sandbox sandbox;
    for (const std::string& shipped : use.shipped_files) {
        const std::string name = shipped.substr(shipped.rfind('/') + 1);
        sandbox.write(name, with_line_ends(shipped_file(shipped), line_end));
    }
    const Finished run = run_process(use.command, use.keys);
    if (use.result_file.empty()) return last_screen(run.output);
    std::string result = sandbox.read(use.result_file);
    if (use.result_file != "KELDRIX.DAT") return without_dates(result);

    // The speciation input, in its turn, through KELDRIX.
    sandbox.write("KELDRIX.DAT", with_line_ends(result, line_end));
    std::filesystem::remove("TABLES.OUT");
    run_process({"keldrix"});
    return result + without_dates(sandbox.read("KELDRIX.OUT"));
}

TEST(LineEnds, LfAloneAndCrAloneReadLikeCrLf) {
    const std::vector<std::string> tables = {"TABLE1", "TABLE2", "TABLE3", "TABLE4"};
    std::vector<std::string> conversion = tables;
    conversion.emplace_back("examples/WATERS.H2O");
    const Use uses[] = {
        // A sample file and the data base, and the result file on its way to the printable one.
        {conversion, {"kldxinpt"}, "\n3\nN\nWATERS\n4\n", "WATERS.KLD"},
        {conversion, {"kldxinpt"}, "\n3\nN\nWATERS\n4\n", "KELDRIX.DAT"},
        {{"QUORINE.HLP"}, {"quorine"}, "\nH\nA\n\n"},
        {{"BRANTIX.HLP"}, {"brantix"}, "\nH\nA\n\n"},
        {{"examples/CHEM.BRX"}, {"brantix"}, "\n2\n"},
        {{"COMP.ORG"}, {"sorvex"}, "\nxL"},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.command.front() + " with " + use.shipped_files.back());
        const std::string as_shipped = result_of(use, "\r\n");
        ASSERT_GT(as_shipped.size(), 200U);
        for (const std::string_view line_end : {"\n", "\r"}) {
            EXPECT_EQ(result_of(use, line_end), as_shipped)
                << ::testing::PrintToString(std::string{line_end});
        }
    }
}

}  // namespace
}  // namespace vantorel::test
