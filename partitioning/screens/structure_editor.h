// The editor in which a structure is drawn to estimate its log Koc.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// Leaves the last estimate in `connectivity_log_koc`.
void run_structure_plot(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
