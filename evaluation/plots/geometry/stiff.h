// The shape of a Stiff polygon, cut at the edges of its panel.
#pragma once

#include <vector>

#include "common/constituents.h"
#include "console/graphics/point.h"

namespace vantorel::evaluation::plots {

inline constexpr float stiff_units_per_decade = 30;

/// The distance from the centre line, on which 0.1 meq/L lies; never less than 1.
float stiff_half_width(float meq_l);

/// A closed line from `foot`, on the centre line, up the cations on the left and down the anions
/// on the right. What is farther out than `limit` runs along the limit.
std::vector<Point> stiff_polygon(const Concentrations& meq_l, Point foot, float limit);

}  // namespace vantorel::evaluation::plots
