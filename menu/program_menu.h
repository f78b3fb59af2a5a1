// ZELMENU, the menu from which the programs of the suite are started.
#pragma once

#include "console/console.h"

namespace vantorel::menu {

void run_program_menu(Console& console);

}  // namespace vantorel::menu
