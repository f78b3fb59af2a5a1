// The direct edit of the current chemical, and its retardation coefficient.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

void run_retardation_menu(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
