// The title of the ground-water model: a landfill, an aquifer and a well.
#pragma once

#include "console/console.h"

namespace vantorel::partitioning {

/// Waits for ENTER.
void show_landfill_picture(Console& console);

}  // namespace vantorel::partitioning
