// The graph of the concentration at one point against time.
#pragma once

#include <span>

#include "console/console.h"
#include "partitioning/calculations/plume.h"

namespace vantorel::partitioning {

/// Clears a graphics screen of 640 by 200, draws `curve` on its canvas and waits for ENTER.
void show_concentration_graph(Console& console, Canvas& canvas, TransportPoint point,
                              std::span<const CurvePoint> curve);

}  // namespace vantorel::partitioning
