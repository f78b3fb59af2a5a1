// What KLDXINPT does when a file operation fails.
#pragma once

#include <functional>

#include "console/console.h"
#include "console/errors.h"

namespace vantorel::speciation_input {

/// A missing file, a bad name or a letter that is no drive skips the step without a word; any
/// other failure is shown and ends the program.
Recovery handle_input_prep_error(Console& console, const DeviceError& error);

/// Runs `step` under that handler; false if it was skipped.
bool attempt_step(Console& console, const std::function<void()>& step);

}  // namespace vantorel::speciation_input
