/*
 * Starts the ecosystem program on the host's console, with one GlobalStore for the whole run.
 */
#include "console/console.h"
#include "partitioning/global_store.h"
#include "partitioning/screens/main_menu.h"

int main() {
    return vantorel::run_on_host([](vantorel::Console& console) {
        vantorel::partitioning::GlobalStore global_store;
        start_ecosystem_program(console, global_store);
    });
}
