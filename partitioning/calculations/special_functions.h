// Bessel functions, the error function and the exponential integral, good to about six digits.
//
// The approximations are numbered as in Abramowitz and Stegun's handbook.
#pragma once

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {

inline constexpr float euler_constant = 0.577216F;

/// An argument outside the domain of a function, which the text names.
class DomainError : public ValueOutOfRange {
public:
    using ValueOutOfRange::ValueOutOfRange;
};

class ExponentialIntegralError : public DomainError {
public:
    ExponentialIntegralError() : DomainError{"E1LOG ERROR"} {}
};

/// The modified Bessel function I0 and its natural logarithm, for x ≥ 0.
double BI0(double x);
double BI0LOG(double x);

/// The modified Bessel function K0 and its natural logarithm, for x > 0.
float BK0(float x);
float BK0LOG(float x);

/// ln(K0(x) · e^x), for x > 2: what is left of ln K0 once its large part -x is taken out.
double log_k0_without_decay(double x);

/// The complementary error function; never below e^-72.
double ERFC(double x);

/// The natural logarithm of the exponential integral E1, for x > 0.
float E1LOG(float x);

/// The asymptotic series of erfc(a) · a · √π · e^(a²), for a > 3.
double erfc_series(double a);

}  // namespace vantorel::partitioning
