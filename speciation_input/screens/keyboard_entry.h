// Samples typed in at the keyboard.
#pragma once

#include "console/console.h"

namespace vantorel::speciation_input {

/// Takes one sample after another; once the last is complete, they replace KELDRIX.DAT.
void enter_new_samples(Console& console);

}  // namespace vantorel::speciation_input
