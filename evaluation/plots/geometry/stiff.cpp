/*
 * Builds a Stiff polygon from six vertices with logarithmic half-widths. stiff_polygon walks them
 * in order, clamps each to the limit and adds a point where an edge passes the limit, so that the
 * part within keeps its slope.
 */
#include "evaluation/plots/geometry/stiff.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel::evaluation::plots {
namespace {

constexpr float left = -1;
constexpr float right = 1;

struct Vertex {
    float side;
    float height;
    float half_width;
};

std::array<Vertex, 6> stiff_half_widths(const Concentrations& meq_l) {
    using enum Constituent;
    return {{{left, 0, stiff_half_width(meq_l[Mg])},
             {left, 30, stiff_half_width(meq_l[Ca])},
             {left, 60, stiff_half_width(meq_l[Na] + meq_l[K])},
             {right, 60, stiff_half_width(meq_l[Cl])},
             {right, 30, stiff_half_width(meq_l[HCO3] + meq_l[CO3])},
             {right, 0, stiff_half_width(meq_l[SO4])}}};
}

/// Where the edge from a vertex beyond the limit to one within crosses it, in whole units.
Vertex crossing(Vertex beyond, Vertex within, float limit) {
    // The two widths lie on either side of the limit, so the divisor is above 0. From 70 at height
    // 0 to 50 at height 30, with a limit of 60, the way is 0.5 and the height 15.
    const float way = (beyond.half_width - limit) / (beyond.half_width - within.half_width);
    return {beyond.side, beyond.height + std::trunc(way * (within.height - beyond.height)), limit};
}

}  // namespace

float stiff_half_width(float meq_l) {
    if (meq_l <= 0) return 1;
    // 1 meq/L gives 30 and 10 meq/L gives 60; below about 0.108 meq/L the least width applies.
    return std::max(1.0f, stiff_units_per_decade * (std::log10(meq_l) + 1));
}

std::vector<Point> stiff_polygon(const Concentrations& meq_l, Point foot, float limit) {
    std::vector<Point> polygon{foot};
    const auto add = [&](Vertex vertex) {
        polygon.push_back(
            {foot.x + vertex.side * std::min(vertex.half_width, limit), foot.y + vertex.height});
    };

    const auto vertices = stiff_half_widths(meq_l);
    Vertex previous = vertices.front();
    for (const Vertex& vertex : vertices) {
        const bool cut = vertex.half_width > limit;
        // The first vertex is compared with itself and adds nothing. The edge across the top joins
        // two equal heights, so clamping its ends is enough.
        if (vertex.side == previous.side && cut != (previous.half_width > limit)) {
            add(cut ? crossing(vertex, previous, limit) : crossing(previous, vertex, limit));
        }
        add(vertex);
        previous = vertex;
    }
    polygon.push_back(foot);
    return polygon;
}

}  // namespace vantorel::evaluation::plots
