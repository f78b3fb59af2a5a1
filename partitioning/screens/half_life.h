// The title and the menu of the half-life calculations, and the direct entries.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

void run_half_life_calculations(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
