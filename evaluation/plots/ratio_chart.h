// The ion ratios and mineral equivalents of one analysis, against those of sea water.
#pragma once

#include "evaluation/plots/plots.h"
#include "evaluation/plots/summary_inks.h"

namespace vantorel::evaluation::plots {

/// Fills the present viewport.
void draw_ratio_chart(Canvas& canvas, const SummaryInks& inks, const SummaryGraphic& summary);

}  // namespace vantorel::evaluation::plots
