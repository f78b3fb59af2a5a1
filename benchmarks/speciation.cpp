// KELDRIX on 10,000 waters with all pages, against the time it takes merely to hash the result,
// and its memory for a tenth as many, which should be the same.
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

struct Figures {
    double keldrix_seconds = std::numeric_limits<double>::infinity();
    double md5sum_seconds = keldrix_seconds;
    double megabytes = 0;
};

/// The best of three rounds, and the most memory that any of them took.
Figures measure(int samples) {
    write_samples(samples);
    Figures figures;
    for (int round = 0; round < 3; ++round) {
        const Finished keldrix = run({"keldrix"});
        figures.keldrix_seconds = std::min(figures.keldrix_seconds, keldrix.processor_seconds);
        figures.megabytes = std::max(figures.megabytes, keldrix.peak_megabytes);
        const double md5sum_seconds = run({"md5sum", "KELDRIX.OUT"}).processor_seconds;
        figures.md5sum_seconds = std::min(figures.md5sum_seconds, md5sum_seconds);
    }
    return figures;
}

}  // namespace

int main() {
    const Sandbox sandbox;
    const Figures few = measure(1'000);
    const Figures many = measure(10'000);
    report("KELDRIX: 10,000 samples, against md5sum of the pages",
           many.keldrix_seconds / many.md5sum_seconds, 6, "times");
    report("KELDRIX: memory for 1,000 samples", few.megabytes, 20, "MB");
    report("KELDRIX: memory for 10,000 samples", many.megabytes, 20, "MB");
}
