/*
 * Takes the middle of three values as the mixture and finds its share of the concentrated water by
 * linear interpolation.
 */
#include "evaluation/plots/geometry/mixture.h"

#include <algorithm>

namespace vantorel::evaluation::plots {

std::optional<Mixture> resolve_mixture(const MixtureValues& values) {
    std::array order{0, 1, 2};
    std::ranges::sort(order, {}, [&](int which) { return values.at(which); });

    // In double precision, the difference of any two values is finite.
    const double dilute = values.at(order[0]);
    const double mixed = values.at(order[1]);
    const double concentrated = values.at(order[2]);
    // After sorting, comparing neighbours is enough to keep the divisor below from being 0.
    if (mixed == dilute || mixed == concentrated) return std::nullopt;

    // For 30, 10 and 50: (30 - 10) / (50 - 10) gives 50 percent, with concentrated = 2 and dilute
    // = 1.
    const double percent = (mixed - dilute) / (concentrated - dilute) * 100;
    return Mixture{.concentrated = order[2],
                   .dilute = order[0],
                   .concentrated_percent = static_cast<float>(percent)};
}

}  // namespace vantorel::evaluation::plots
