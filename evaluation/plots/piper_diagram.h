// The Piper diagram: on a screen of its own, and small beside a comparison.
#pragma once

#include <span>

#include "evaluation/plots/sheet.h"

namespace vantorel::evaluation::plots {

void draw_piper_diagram(Console& console, Graphics graphics, const PlottedAnalysis& analysis);

void draw_piper_sequence(Console& console, Graphics graphics,
                         std::span<const PlottedAnalysis> analyses);

/// The small diagram fills the upper right of the EGA comparison's window.
void draw_small_piper_frame(Sheet& sheet);
void draw_small_piper_point(Canvas& canvas, const ComparedAnalysis& analysis, Ink ink);

}  // namespace vantorel::evaluation::plots
