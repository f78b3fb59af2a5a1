// What KLDXINPT does when a file operation fails.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "console/console.h"
#include "console/errors.h"
#include "console/files.h"

namespace vantorel::speciation_input {

/// A missing file, a bad name or a letter that is no drive skips the step without a word, and a
/// name that is no file, such as a folder, after saying what it is; any other failure is shown
/// and ends the program.
Recovery handle_input_prep_error(Console& console, const DeviceError& error);

/// Runs `step` under that handler; false if it was skipped.
bool attempt_step(Console& console, const std::function<void()>& step);

/// Opens a file that KLDXINPT writes, KELDRIX.DAT or KELDRIX.PRN. A full disk or a write-protected
/// file or folder is shown until the user has seen to it, and then tried again, so that nothing
/// typed is lost; any other failure goes on to the caller.
std::unique_ptr<OutputFile> open_output_file(Console& console, std::string_view name);

}  // namespace vantorel::speciation_input
