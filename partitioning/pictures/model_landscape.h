// The picture of the model ecosystem: a block of land with a lake, under its air.
#pragma once

#include "console/console.h"

namespace vantorel::partitioning {

/// Waits for ENTER.
void show_model_ecosystem_picture(Console& console);

}  // namespace vantorel::partitioning
