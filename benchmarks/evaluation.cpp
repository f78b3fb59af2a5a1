// What the print-outs of 10,000 analyses cost, against merely hashing the file that they make.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "benchmarks/report.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

using namespace vantorel::test;

namespace {

/// The example waters, over and over.
std::string sample_file_of(int count) {
    // The caller gets the lines in turn, starting again from the first after the last, so the file
    // needs at least one line.
    const std::string waters = shipped_file("examples/WATERS.H2O");
    auto lines = vantorel::split(waters, '\n');
    // Where the file ends in a line break, this drops the empty piece behind it, which would
    // otherwise come round as a blank line.
    lines.pop_back();
    std::string text;
    for (int i = 0; i < count; ++i) text.append(lines[i % lines.size()]) += '\n';
    return text;
}

// Returns the quickest run whole, so the exit status and memory that main() reads belong to the
// run whose time it reports.
Finished best_of_five(const std::vector<std::string>& command, std::string_view keys = {}) {
    std::vector<Finished> runs;
    for (int run = 0; run < 5; ++run) runs.push_back(run_process(command, keys));
    return std::ranges::min(runs, {}, &Finished::processor_seconds);
}

}  // namespace

int main() {
    const Sandbox sandbox;
    sandbox.write("MANY.H2O", sample_file_of(10'000));
    const Finished quorine = best_of_five({"quorine"}, "\n1\n2\n\nMANY\n\n3\n12\n");
    // QUORINE makes this file in the runs above, so the order of the two measurements matters.
    const Finished md5sum = best_of_five({"md5sum", "MANY.PRN"});
    if (quorine.exit_status != 0 || md5sum.exit_status != 0) return EXIT_FAILURE;

    report("QUORINE, 10,000 print-outs: processor time",
           quorine.processor_seconds / md5sum.processor_seconds, 10, "x md5sum");
    report("QUORINE, 10,000 print-outs: memory", quorine.peak_megabytes, 20, "MB");
}
