// Runs KELDRIX and makes its results printable.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"

namespace vantorel::speciation_input {

/// Runs KELDRIX on KELDRIX.DAT and stores its results in KELDRIX.PRN and, after the conversion of
/// a sample file, beside it. Where they are not stored, the user is told why. What else the user
/// should know of the run is told once they are.
void run_speciation(Console& console, std::optional<std::string_view> sample_file_name = {});

/// Turns KELDRIX.OUT into KELDRIX.PRN under a progress bar. False if there is nothing to convert.
bool convert_out_to_prn(Console& console);

}  // namespace vantorel::speciation_input
