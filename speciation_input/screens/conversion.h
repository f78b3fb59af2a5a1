// Samples taken from one of QUORINE's sample files.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"

namespace vantorel::speciation_input {

struct Conversion {
    /// The base name as typed, with its drive. Without one, KELDRIX.DAT is as it was.
    std::optional<std::string> sample_file_name;
    bool no_sample_files_flag = false;
};

/// Asks for a sample file; its samples, if it has any, replace KELDRIX.DAT.
Conversion convert_sample_file(Console& console);

}  // namespace vantorel::speciation_input
