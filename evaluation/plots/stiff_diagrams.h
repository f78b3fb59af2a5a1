// Pages of Stiff diagrams, three to a panel.
#pragma once

#include <cstddef>
#include <span>

#include "evaluation/plots/plots.h"

namespace vantorel::evaluation::plots {

struct StiffLayout {
    int panels;
    float pitch;  ///< from panel to panel, in world units
    float width;
    int text_pitch;    ///< from panel to panel, in columns
    int heading_gap;   ///< blanks between the names of a cation and an anion
    int footer_inset;  ///< blanks before "CATIONS"
    std::size_t name_length;
};

inline constexpr StiffLayout stiff_6{2, 320, 300, 39, 30, 7, 30};
inline constexpr StiffLayout stiff_9{3, 220, 200, 27, 17, 0, 20};

void draw_stiff_pages(Console& console, Graphics graphics, const StiffLayout& layout,
                      std::span<const PlottedAnalysis> analyses);

}  // namespace vantorel::evaluation::plots
