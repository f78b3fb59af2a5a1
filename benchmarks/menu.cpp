// How soon the menu shows, and what it costs while it waits.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "benchmarks/report.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

using namespace vantorel::test;

namespace {

double milliseconds_to_first_screen() {
    // The clock starts before the process is created, so its start-up counts too.
    const auto start = std::chrono::steady_clock::now();
    TerminalProcess zelmenu{{"zelmenu"}};
    zelmenu.await("END");
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
        .count();
}

// The time covers the whole life of the process, start-up included, so one result alone does not
// give the cost of waiting.
double processor_milliseconds_with_a_wait_of(std::chrono::seconds wait) {
    TerminalProcess zelmenu{{"zelmenu"}};
    zelmenu.await("END");
    std::this_thread::sleep_for(wait);
    zelmenu.send_signal(SIGTERM);
    return 1000 * zelmenu.finish().processor_seconds;
}

}  // namespace

int main() {
    using namespace std::chrono_literals;
    const Sandbox sandbox;
    std::vector<double> starts(21);
    std::ranges::generate(starts, milliseconds_to_first_screen);
    std::ranges::sort(starts);
    // With 21 sorted values, index 21 / 2 = 10 is the median, which a single slow start cannot
    // move far.
    report("ZELMENU: start to first screen", starts[starts.size() / 2], 20, "ms");
    // The run without a wait has the same start and end, so the difference leaves the wait.
    const double waiting =
        processor_milliseconds_with_a_wait_of(2s) - processor_milliseconds_with_a_wait_of(0s);
    // Noise can make the difference negative.
    report("ZELMENU: processor time in a wait of 2 s", std::max(waiting, 0.0), 1, "ms");
}
