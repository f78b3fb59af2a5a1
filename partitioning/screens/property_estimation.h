// The first menu of the property estimation.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

void run_property_estimation(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
