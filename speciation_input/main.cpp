/*
 * Runs the input preparation under `run_on_host`, whose result becomes the exit status.
 */
#include "console/console.h"
#include "speciation_input/screens/main_menu.h"

int main() {
    return vantorel::run_on_host(vantorel::speciation_input::run_input_preparation);
}
