// The share of a concentrated water in its mixture with a dilute one.
#pragma once

#include <array>
#include <optional>

namespace vantorel::evaluation::plots {

/// One variable in the two waters and in their mixture, in any order.
using MixtureValues = std::array<float, 3>;

struct Mixture {
    int concentrated;  ///< which of the values, counted from 0
    int dilute;
    float concentrated_percent;
};

/// Nothing if two of the values are equal.
std::optional<Mixture> resolve_mixture(const MixtureValues& values);

}  // namespace vantorel::evaluation::plots
