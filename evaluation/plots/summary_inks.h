// The colours that the summary graphic and its ratio chart have in common.
#pragma once

#include "console/graphics/canvas.h"

namespace vantorel::evaluation::plots {

struct SummaryInks {
    Ink bright;     ///< yellow or cyan
    Ink dark;       ///< blue or magenta
    Ink dark_text;  ///< a legible shade of `dark`
    Ink white;
    Ink solids;
};

inline constexpr SummaryInks ega_summary_inks{14, 1, 9, 15, 11};
inline constexpr SummaryInks cga_summary_inks{1, 2, 2, 3, 1};

}  // namespace vantorel::evaluation::plots
