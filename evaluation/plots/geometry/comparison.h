// The heights of the bars that compare two analyses.
#pragma once

#include "common/constituents.h"

namespace vantorel::evaluation::plots {

/// Na to CO3.
inline constexpr std::size_t compared_count = 8;
inline constexpr auto compared_constituents = numbered_from_one<Constituent, compared_count>();

/// In percent of the largest concentration of either analysis.
using BarHeights = NumberedArray<Constituent, compared_count>;

struct ComparisonBars {
    BarHeights first, second;
    BarHeights difference;  ///< the second minus the first
};

/// All bars are 0 if no concentration is above 0.
ComparisonBars comparison_bars(const Concentrations& first, const Concentrations& second);

}  // namespace vantorel::evaluation::plots
