// The viewer of BRANTIX.HLP.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// The caller redraws its own screen afterwards.
void show_ecosystem_help(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
