// The sketch of how the properties link air, water, sediment and fish.
#pragma once

#include "console/console.h"

namespace vantorel::partitioning {

/// Waits for a key.
void draw_partition_diagram(Console& console);

}  // namespace vantorel::partitioning
