// The ion ratios that the salinity-hazard diagram, the BDP graph and the ratio chart plot.
#pragma once

#include <optional>

#include "common/constituents.h"
#include "console/graphics/point.h"

namespace vantorel::evaluation::plots {

/// The fraction that `part` is of itself and `rest`, unless they add up to 0.
std::optional<float> share(float part, float rest);

struct SarPoint {
    Point place;  ///< the logarithm of the conductivity, and the sodium adsorption ratio
    bool off_graph;
};

inline constexpr float highest_sar = 30;
inline constexpr float highest_conductivity = 5000;  // umho/cm

/// A `conductivity` of 0 is estimated from the cations. Nothing without Na, or without Ca and Mg.
std::optional<SarPoint> sar_point(const Concentrations& meq_l, float conductivity);

/// Na/(Na+Cl) and Ca/(Ca+SO4), if both can be formed.
std::optional<Point> bdp_point(const Concentrations& meq_l);

/// In percent of all meq/L.
struct MineralEquivalents {
    float calcite, gypsum, halite;
};

/// Calcite takes its calcium before gypsum does. Nothing for a water without ions.
std::optional<MineralEquivalents> mineral_equivalents(const Concentrations& meq_l, float total_meq);

}  // namespace vantorel::evaluation::plots
