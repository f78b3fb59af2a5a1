// KELDRIX's run: from the data base and the input file to the result files.
#pragma once

#include <iosfwd>

namespace vantorel::speciation {

enum class ExitStatus {
    all_computed = 0,
    stopped = 1,  ///< the samples finished until then are kept
    samples_skipped = 2,
};

/// Works in the current directory. Titles and warnings go to `screen`, the cause of a stop to
/// `errors`, both in UTF-8.
ExitStatus run_speciation_batch(std::ostream& screen, std::ostream& errors);

}  // namespace vantorel::speciation
