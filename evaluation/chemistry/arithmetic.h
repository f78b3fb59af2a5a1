// Arithmetic in which a quantity that overflows, or has no value, is simply not formed.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace vantorel::evaluation {

/// `result`, unless its formula overflowed, divided by zero or left the real numbers.
inline float formed(float result, float otherwise = 0) {
    return std::isfinite(result) ? result : otherwise;
}

inline std::optional<float> if_formed(float result) {
    return std::isfinite(result) ? std::optional{result} : std::nullopt;
}

/// A term that would overflow the sum is left out.
inline void add_to(float& sum, float term) {
    sum = formed(sum + term, sum);
}

/// The decimal logarithm. Where there is none, no formula that uses it is formed.
inline float log_of(float value) {
    if (value <= 0 || !std::isfinite(value)) return std::numeric_limits<float>::quiet_NaN();
    return std::log(value) / std::numbers::ln10_v<float>;
}

inline float ten_to(float exponent) {
    return std::pow(10.0f, exponent);
}

constexpr float square(float value) {
    return value * value;
}

/// Without the bounds.
constexpr bool is_between(float value, float low, float high) {
    return value > low && value < high;
}

}  // namespace vantorel::evaluation
