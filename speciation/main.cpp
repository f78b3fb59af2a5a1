// KELDRIX, the aqueous speciation program.
#include <iostream>

#include "console/host/descriptor.h"
#include "console/host/drafts.h"
#include "speciation/batch.h"

int main() {
    // Both preparations take place before the batch is handed the standard streams; its result
    // becomes the exit status.
    vantorel::open_closed_standard_descriptors();
    vantorel::remove_drafts_on_ending_signals();
    return static_cast<int>(vantorel::speciation::run_speciation_batch(std::cout, std::cerr));
}
