/*
 * Runs the program menu on the host and returns the runner's result.
 */
#include "menu/program_menu.h"

int main() {
    return vantorel::run_on_host(vantorel::menu::run_program_menu);
}
