// Gathers the analyses for a diagram from the last entry, a file or memory.
#pragma once

#include "evaluation/chemistry/derived_values.h"
#include "evaluation/plots/plots.h"
#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// By the PLOT FROM and PLOT TYPE settings. The current analysis stays as it is.
void plot_diagram(Desk& desk);

plots::PlottedAnalysis plotted(const Analysis& analysis);

}  // namespace vantorel::evaluation
