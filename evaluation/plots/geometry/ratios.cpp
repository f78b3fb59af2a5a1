/*
 * Derives plot coordinates and shares from ion concentrations, and returns nothing where a divisor
 * would be 0 or a needed ion is lacking.
 */
#include "evaluation/plots/geometry/ratios.h"

#include <algorithm>
#include <cmath>

namespace vantorel::evaluation::plots {

using enum Constituent;

std::optional<float> share(float part, float rest) {
    if (part + rest == 0) return std::nullopt;
    return part / (part + rest);
}

std::optional<SarPoint> sar_point(const Concentrations& meq_l, float conductivity) {
    const float hardness = meq_l[Ca] + meq_l[Mg];
    if (meq_l[Na] <= 0 || hardness <= 0 || conductivity < 0) return std::nullopt;
    // The estimate is 100 umho/cm per meq/L of cations, so 12 meq/L gives 1200. It has to come
    // before the logarithm, which needs a value above 0.
    if (conductivity == 0) conductivity = (meq_l[Na] + meq_l[K] + hardness) * 100;
    const float sar = meq_l[Na] / std::sqrt(hardness / 2);
    // A point beyond the highest values is still returned, only flagged.
    return SarPoint{.place = {std::log10(conductivity), sar},
                    .off_graph = sar > highest_sar || conductivity > highest_conductivity};
}

std::optional<Point> bdp_point(const Concentrations& meq_l) {
    const auto sodium = share(meq_l[Na], meq_l[Cl]);
    const auto calcium = share(meq_l[Ca], meq_l[SO4]);
    if (!sodium || !calcium) return std::nullopt;
    return Point{*sodium, *calcium};
}

std::optional<MineralEquivalents> mineral_equivalents(const Concentrations& meq_l,
                                                      float total_meq) {
    if (total_meq == 0) return std::nullopt;
    // A mineral takes as many equivalents of its anion as of its cation.
    const auto percent = [total_meq](float meq) { return std::abs(meq * 200 / total_meq); };
    // Settled first, as gypsum gets only the calcium left over: Ca 5, HCO3 3 and SO4 4 give 3 and
    // 2 meq/L, or 30 and 20 percent of a total of 20.
    const float calcite = std::min(meq_l[HCO3], meq_l[Ca]);
    return MineralEquivalents{.calcite = percent(calcite),
                              .gypsum = percent(std::min(meq_l[Ca] - calcite, meq_l[SO4])),
                              .halite = percent(std::min(meq_l[Na], meq_l[Cl]))};
}

}  // namespace vantorel::evaluation::plots
