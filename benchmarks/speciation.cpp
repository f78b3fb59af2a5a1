// KELDRIX on 10,000 waters with all pages, against the time it takes merely to hash the result.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "benchmarks/report.h"
#include "console/environment.h"
#include "tests/speciation/sample_block.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

using namespace vantorel;
using namespace vantorel::speciation;
using namespace vantorel::test;

namespace {

/// No two alike in temperature, pH or make-up, and with the empty trace lines that KLDXINPT writes.
void write_samples(int count) {
    Random random{1};
    const auto between = [&](float low, float high) {
        return low + (high - low) * static_cast<float>(random.below(1000)) / 1000;
    };
    std::ofstream file{"KELDRIX.DAT"};
    for (int i = 0; i < count; ++i) {
        SampleBlock block{.title = "Well " + std::to_string(i),
                          .further_lines = repeated("CUN    7    0.0000000\r\n", 22)};
        block.conditions.temp = between(5, 35);
        block.conditions.ph = between(6, 9);
        const float strength = between(0.2f, 10);
        for (auto& [species, value] : block.analysis) value *= strength * between(0.9f, 1.1f);
        file << block.text();
    }
}

Finished run(const std::vector<std::string>& command) {
    std::filesystem::remove("TABLES.OUT");
    Finished finished = run_process(command);
    if (finished.exit_status != 0) throw std::runtime_error{command[0] + ": " + finished.errors};
    return finished;
}

}  // namespace

int main() {
    const Sandbox sandbox;
    write_samples(10'000);
    double keldrix_seconds = std::numeric_limits<double>::infinity();
    double md5sum_seconds = keldrix_seconds;
    double megabytes = 0;
    for (int round = 0; round < 3; ++round) {
        const Finished keldrix = run({"keldrix"});
        keldrix_seconds = std::min(keldrix_seconds, keldrix.processor_seconds);
        megabytes = std::max(megabytes, keldrix.peak_megabytes);
        md5sum_seconds = std::min(md5sum_seconds, run({"md5sum", "KELDRIX.OUT"}).processor_seconds);
    }
    report("KELDRIX: 10,000 samples, against md5sum of the pages", keldrix_seconds / md5sum_seconds,
           6, "times");
    report("KELDRIX: memory for 10,000 samples", megabytes, 20, "MB");
}
