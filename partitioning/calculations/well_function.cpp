#include "partitioning/calculations/well_function.h"

#include <algorithm>
#include <cmath>

namespace vantorel::partitioning {
namespace {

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

/// Where the bell has fallen to e^-60 of its top, which no result can show.
constexpr double faded = 60;

/// The integral of e^(-2β sinh²(s/2)) ds from `low` to `high`, in panels no wider than its top.
double bell_integral(double low, double high, double beta) {
    const auto bell = [beta](double s) {
        const double root = std::sinh(s / 2);
        return std::exp(-2 * beta * root * root);
    };
    const double widest_panel = std::min(1.0, 2 * std::sqrt(2 / beta));
    const auto panels = static_cast<int>(std::ceil((high - low) / widest_panel));
    const double half = (high - low) / panels / 2;
    double sum = 0;
    for (int panel = 0; panel < panels; ++panel) {
        const double middle = low + (2 * panel + 1) * half;
        for (const auto [offset, weight] : gauss_legendre_24) {
            sum += weight * (bell(middle - offset * half) + bell(middle + offset * half));
        }
    }
    return half * sum;
}

}  // namespace

double damped_well_function(double u_low, double u_high, double beta, double log_damping) {
    // With y = (β/2) e^s, e^(xs/2 - y - β²/4y) dy / y becomes e^(xs/2 - β cosh s) ds: a bell
    // about s = 0, of width 1/√β when β is large and a plateau of ln(1/β) when it is small, which
    // panels follow at any β without taking a difference.
    const double reach = 2 * std::asinh(std::sqrt(faded / (2 * beta)));
    const double low = std::max(std::log(2 * u_low / beta), -reach);
    const double high = std::min(std::log(2 * u_high / beta), reach);
    if (!(low < high)) return 0;
    return std::exp(log_damping) * bell_integral(low, high, beta);
}

}  // namespace vantorel::partitioning
