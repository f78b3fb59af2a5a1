/*
 * Evaluates Bessel functions, the complementary error function and the exponential integral, with
 * one approximation for small arguments and another for large ones. The branches for large
 * arguments work on logarithms: the LOG functions return these as they are, where the plain value
 * would overflow or vanish, and BI0 and BK0 take the exponential last. Arguments outside the
 * domain are rejected before a logarithm is taken of them.
 */
#include "partitioning/calculations/special_functions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <type_traits>

namespace vantorel::partitioning {
namespace {

/// The coefficients start with the constant term.
template <typename Real>
Real polynomial(Real x, std::initializer_list<std::type_identity_t<Real>> coefficients) {
    Real sum = 0;
    // Horner's scheme, from the highest power down: {1, 2, 3} at x = 2 goes 3, 8, 17, which is 1 +
    // 2·2 + 3·4.
    for (auto c = std::rbegin(coefficients); c != std::rend(coefficients); ++c) sum = sum * x + *c;
    return sum;
}

constexpr double i0_limit = 3.75;
constexpr float k0_limit = 2;

/// 9.8.1
double i0_of_small(double x) {
    const double t = x / i0_limit;
    return polynomial(t * t, {1, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813});
}

/// 9.8.2
double log_i0_of_large(double x) {
    const double scaled =
        polynomial(i0_limit / x, {0.39894228, 0.01328592, 0.00225319, -0.00157565, 0.00916281,
                                  -0.02057706, 0.02635537, -0.01647633, 0.00392377});
    // I0 is scaled · e^x / √x. Its logarithm is summed from the parts, so e^x itself is not formed
    // here.
    return std::log(scaled) - 0.5 * std::log(x) + x;
}

/// 9.8.5
float k0_of_small(float x) {
    const float half = x / 2;
    return polynomial(half * half, {-euler_constant, 0.4227842F, 0.2306976F, 0.0348859F,
                                    0.00262698F, 0.0001075F, 0.0000074F}) -
           std::log(half) * static_cast<float>(BI0(x));
}

float log_k0_of_large(float x) {
    return static_cast<float>(log_k0_without_decay(x)) - x;
}

/// 7.1.28 up to 3, and the asymptotic series beyond.
double erfc_of_positive(double a) {
    if (a <= 3) {
        return std::pow(polynomial(a, {1, 0.0705230784, 0.0422820123, 0.0092705272, 0.0001520143,
                                       0.0002765672, 0.0000430638}),
                        -16);
    }
    constexpr double log_root_pi = 0.57236494;
    // The lower bound on the exponent takes over at large a: at a = 9, -a² alone is -81, so the
    // result is e^-72.
    return std::exp(std::max(std::log(erfc_series(a) / a) - a * a - log_root_pi, -72.0));
}

}  // namespace

double BI0(double x) {
    if (x < 0) throw DomainError{"BI0 ERROR"};
    return x <= i0_limit ? i0_of_small(x) : std::exp(log_i0_of_large(x));
}

double BI0LOG(double x) {
    if (x < 0) throw DomainError{"BI0LOG ERROR"};
    return x <= i0_limit ? std::log(i0_of_small(x)) : log_i0_of_large(x);
}

float BK0(float x) {
    if (x <= 0) throw DomainError{"BK0 ERROR"};
    return x <= k0_limit ? k0_of_small(x) : std::exp(log_k0_of_large(x));
}

float BK0LOG(float x) {
    if (x <= 0) throw DomainError{"BK0LOG ERROR"};
    return x <= k0_limit ? std::log(k0_of_small(x)) : log_k0_of_large(x);
}

double ERFC(double x) {
    // erfc(-a) = 2 - erfc(a), so the approximations need to cover only one sign.
    return x < 0 ? 2 - erfc_of_positive(-x) : erfc_of_positive(x);
}

float E1LOG(float x) {
    if (x <= 0) throw ExponentialIntegralError{};
    if (x <= 1) {  // 5.1.53
        return std::log(polynomial(x, {-0.57721566F, 0.99999193F, -0.24991055F, 0.05519968F,
                                       -0.00976004F, 0.00107857F}) -
                        std::log(x));
    }
    // 5.1.56, in powers of 1/x, which cannot overflow.
    const float ratio = polynomial(1 / x, {1, 8.5733287F, 18.059017F, 8.6347609F, 0.26777373F}) /
                        polynomial(1 / x, {1, 9.5733223F, 25.632956F, 21.099653F, 3.9584969F});
    // E1 is ratio · e^-x / x, and as a sum of logarithms it does not underflow at a large x.
    return std::log(ratio) - std::log(x) - x;
}

double log_k0_without_decay(double x) {  // 9.8.6
    const double scaled = polynomial(2 / x, {1.25331414, -0.07832358, 0.02189568, -0.01062446,
                                             0.00587872, -0.0025154, 0.00053208});
    return std::log(scaled) - 0.5 * std::log(x);
}

double erfc_series(double a) {
    // Whatever a is, the terms turn to grow or become negligible before the 40th.
    double sum = 1;
    double term = 1;
    for (int j = 2; j <= 50 && std::abs(term / sum) >= 1e-16; ++j) {
        const double next = -term * (2 * j - 3) / (2 * a * a);
        // The series diverges beyond its smallest term, so it ends before the first one that
        // grows. At a = 4 the factor (2j - 3) / 32 first exceeds 1 at j = 18.
        if (std::abs(next) > std::abs(term)) break;
        sum += next;
        term = next;
    }
    return sum;
}

}  // namespace vantorel::partitioning
