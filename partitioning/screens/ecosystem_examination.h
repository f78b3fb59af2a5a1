// The menu of the ecosystem examination, and the entry of its parameters.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// Leaves the name of the current chemical as the vector font can draw it.
void run_ecosystem_examination(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
