// Two analyses as bars of their major constituents, and their differences.
#pragma once

#include "evaluation/plots/plots.h"

namespace vantorel::evaluation::plots {

/// On an EGA screen all at once, with a Piper diagram; on any other, the differences follow.
void draw_comparison_plot(Console& console, Graphics graphics, const ComparisonPlot& plot);

}  // namespace vantorel::evaluation::plots
