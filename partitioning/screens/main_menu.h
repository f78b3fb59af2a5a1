// The title screen and the main menu of BRANTIX.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// The whole program; returns when the user leaves it.
void start_ecosystem_program(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
