// The salinity-hazard diagram and the BDP graph: on a screen of their own, and as insets.
#pragma once

#include <span>

#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {

void draw_sar_diagram(Console& console, Graphics graphics,
                      std::span<const PlottedAnalysis> analyses);

void draw_bdp_graph(Console& console, Graphics graphics, std::span<const PlottedAnalysis> analyses);

/// Both diagrams side by side in the lower half of an EGA screen.
void draw_insets(Sheet& sheet, const PlottedAnalysis& analysis);

}  // namespace vantorel::evaluation::plots
