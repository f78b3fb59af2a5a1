// KLDXINPT from its title screen to its end.
#pragma once

#include "console/console.h"

namespace vantorel::speciation_input {

void run_input_preparation(Console& console);

}  // namespace vantorel::speciation_input
