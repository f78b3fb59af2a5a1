/*
 * Hands the command tail to the evaluation program on the host's console.
 */
#include "console/environment.h"
#include "evaluation/program.h"

int main(int argc, char** argv) {
    using namespace vantorel;
    return run_on_host([&](Console& console) {
        evaluation::start_evaluation_program(console, command_tail(argc, argv));
    });
}
