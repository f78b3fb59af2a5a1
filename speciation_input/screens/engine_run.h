// Runs KELDRIX and makes its results printable.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vantorel::speciation_input {

/// Runs KELDRIX on KELDRIX.DAT. True if KELDRIX.PRN now holds this run's results; if not, it is as
/// it was and the user has been told why.
bool run_speciation(Console& console);

/// Turns KELDRIX.OUT into KELDRIX.PRN under a progress bar. False if there is nothing to convert.
bool convert_out_to_prn(Console& console);

/// Copies KELDRIX.PRN to a .KLD file, or tells the user why it could not.
void store_results(Console& console, std::string_view sample_file_name);

}  // namespace vantorel::speciation_input
