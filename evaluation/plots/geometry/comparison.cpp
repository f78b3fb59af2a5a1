/*
 * Scales the compared concentrations by the largest one in either analysis, so bars compare across
 * ions and analyses alike.
 */
#include "evaluation/plots/geometry/comparison.h"

#include <algorithm>

namespace vantorel::evaluation::plots {

ComparisonBars comparison_bars(const Concentrations& first, const Concentrations& second) {
    float largest = 0;
    for (const Constituent ion : compared_constituents) {
        largest = std::max({largest, first[ion], second[ion]});
    }
    ComparisonBars bars;
    // Without this, 0 / 0 would make the bars NaN.
    if (largest == 0) return bars;
    for (const Constituent ion : compared_constituents) {
        // With 50 and 200, and 200 the largest: 25, 100 and a difference of 75.
        bars.first[ion] = first[ion] / largest * 100;
        bars.second[ion] = second[ion] / largest * 100;
        bars.difference[ion] = bars.second[ion] - bars.first[ion];
    }
    return bars;
}

}  // namespace vantorel::evaluation::plots
