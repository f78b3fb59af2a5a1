// Whether Ctrl-C in a program started from the menu ever ends the menu as well. Each cycle starts a
// program, presses Ctrl-C as soon as it shows its first screen, and goes back to the menu. The race
// shows best on a loaded machine, and VANTOREL_CYCLES sets how many cycles each program gets.
#include <string>

#include "benchmarks/report.h"
#include "console/environment.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

using namespace vantorel::test;

namespace {

const std::string up = "\x1B[A";
const std::string down = "\x1B[B";
const std::string f1 = "\x1BOP";

struct Started {
    const char* name;
    std::string from_quorine;  ///< the keys that move the highlight from QUORINE to it
    const char* first_screen;
};

/// The menus that Ctrl-C ended in `cycles` runs of the program.
int menus_lost(const Started& program, int cycles) {
    int lost = 0;
    while (cycles > 0) {
        TerminalProcess zelmenu{{"zelmenu"}};
        if (!zelmenu.await("TREVANIK PROGRAM MENU")) return lost + cycles;
        zelmenu.type(program.from_quorine);
        for (; cycles > 0; --cycles) {
            zelmenu.type(f1);
            if (!zelmenu.await(program.first_screen)) break;
            zelmenu.type("\x03");
            if (!zelmenu.await("Press any key to continue")) break;
            zelmenu.type(" ");
            if (!zelmenu.await("TREVANIK PROGRAM MENU")) break;
        }
        if (cycles == 0) break;
        ++lost;
        --cycles;
    }
    return lost;
}

}  // namespace

int main() {
    const Sandbox sandbox;
    const int cycles = std::stoi(vantorel::setting("VANTOREL_CYCLES", "200"));
    const Started programs[] = {
        {"QUORINE", "", "WATER ANALYSIS"},
        {"BRANTIX", up + up, "Environmental Partitioning"},
        {"SORVEX", up + up + up, "Flash Card System"},
        {"KLDXINPT", down, "Data Input Routine"},
    };
    for (const Started& program : programs) {
        const std::string what = "ZELMENU: menus lost to Ctrl-C in " + std::string{program.name};
        report(what + ", of " + std::to_string(cycles), menus_lost(program, cycles), 0, "");
    }
}
