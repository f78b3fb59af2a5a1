// The summary of one analysis: its ions in percent, its silica and its dissolved solids.
#pragma once

#include "evaluation/plots/plots.h"

namespace vantorel::evaluation::plots {

/// The ratio chart stands beside it on an EGA screen, and follows it on any other.
void draw_summary_graphic(Console& console, Graphics graphics, const SummaryGraphic& summary);

}  // namespace vantorel::evaluation::plots
