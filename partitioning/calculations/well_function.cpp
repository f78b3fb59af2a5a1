#include "partitioning/calculations/well_function.h"

#include <cmath>
#include <numbers>

#include "partitioning/calculations/special_functions.h"

namespace vantorel::partitioning {
namespace {

constexpr double lowest_exponent = -72;

struct NodePair {
    double offset, weight;
};

constexpr NodePair gauss_legendre_24[] = {
    {0.0640568928626056, 0.1279381953467522}, {0.1911188674736163, 0.1258374563468283},
    {0.3150426796961634, 0.1216704729278034}, {0.4337935076260451, 0.1155056680537256},
    {0.5454214713888396, 0.1074442701159656}, {0.6480936519369755, 0.0976186521041139},
    {0.7401241915785544, 0.0861901615319533}, {0.8200019859739029, 0.0733464814110803},
    {0.8864155270044011, 0.0592985849154368}, {0.9382745520027328, 0.0442774388174198},
    {0.9747285559713095, 0.0285313886289337}, {0.9951872199970213, 0.0123412297999872},
};

/// The integral of W's integrand from 0 to `upper`.
float integral_up_to(double upper, double beta) {
    if (upper == 0) return 0;
    const auto integrand = [beta](double y) { return std::exp(-y - beta * beta / (4 * y)) / y; };
    const double half = upper / 2;
    double sum = 0;
    for (const auto [offset, weight] : gauss_legendre_24) {
        sum += weight * (integrand(half + offset * half) + integrand(half - offset * half));
    }
    return static_cast<float>(half * sum);
}

/// Putting β²/4y for y mirrors the integrand about β/2, so only the shorter side is integrated.
float by_quadrature(float u, float beta) {
    if (u < beta / 2) return 2 * BK0(beta) - integral_up_to(u, beta);
    return integral_up_to(double{beta} * beta / (4.0 * u), beta);
}

float i0_times_e1(float beta, float x) {
    return std::exp(static_cast<float>(BI0LOG(beta)) + E1LOG(x));
}

/// For β up to 0.1.
float by_series(float u, float beta) {
    const float q = beta * beta / 4;
    if (u > 1) {
        const float series = q / u * (1 - 1 / (36 * u)) + q * q / (4 * u) * (1 - 1 / u);
        return i0_times_e1(beta, u) - std::exp(-u) * series;
    }
    const float steady = 2 * BK0(beta);
    if (u <= 1e-10F) return steady;
    const float v = q / u;
    // For a small u these terms cancel, and rounding may leave their sum below 0.
    const float series =
        std::log(u) + euler_constant + std::exp(E1LOG(u)) + (1 - u / 9) * u * q / 4;
    return steady - i0_times_e1(beta, v) + std::exp(-v) * series;
}

}  // namespace

float compute_well_function(float u, float beta) {
    return beta > 0.1F ? by_quadrature(u, beta) : by_series(u, beta);
}

float WELPRD(double u, double beta, double log_damping) {
    using std::numbers::inv_sqrtpi, std::numbers::ln2, std::numbers::pi;

    // How far the front has passed the point, in widths of the front.
    const double xi = (beta - 2 * u) / std::sqrt(4 * u);
    if (xi > 3) return checked(std::exp(log_damping + log_k0_without_decay(beta) + ln2));

    const double correction = 1 - 0.125 / beta;
    if (xi < -3) {
        const double z = log_damping - xi * xi + std::log(correction / -xi / std::sqrt(2 * beta));
        return z < lowest_exponent ? 0 : checked(std::exp(z) * erfc_series(-xi));
    }
    const double front = correction * ERFC(-xi) + xi * std::exp(-xi * xi) * inv_sqrtpi / (4 * beta);
    const double z = log_damping + 0.5 * std::log(pi / (2 * beta)) + std::log(front);
    return z < lowest_exponent ? negligible_well_function : checked(std::exp(z));
}

}  // namespace vantorel::partitioning
