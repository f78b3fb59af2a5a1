// The guard that keeps infinities and NaNs out of every result.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantorel::partitioning {

/// Abandons a calculation that overflowed, divided by zero or left the domain of a function.
class ValueOutOfRange : public std::range_error {
public:
    using std::range_error::range_error;
    ValueOutOfRange() : std::range_error{"Value out of range"} {}
};

/// False for a NaN too.
inline bool fits_single_precision(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

/// `value` in single precision, or `ValueOutOfRange`.
inline float checked(double value) {
    if (!fits_single_precision(value)) throw ValueOutOfRange{};
    return static_cast<float>(value);
}

inline float checked_power_of_ten(double exponent) {
    return checked(std::pow(10.0, exponent));
}

}  // namespace vantorel::partitioning
