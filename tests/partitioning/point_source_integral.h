// The plume of the ground-water model found independently of it: the puffs that each source gave
// off, added up by adaptive quadrature in long double.
//
// Derived by hand. Divided by R, the transport equation R ∂c/∂t + V ∂c/∂x = Dx ∂²c/∂x² + Dy ∂²c/∂y²
// - λ R c, with Dx = V αL and Dy = V αT, moves the solute at v = V / R and disperses it with
// Dl = Dx / R and Dt = Dy / R. Of a mass m put in at the origin, the share 1 / R that is dissolved
// in the water of a layer b thick with a porosity n has spread, after an age τ, into the Gaussian
//     c = m / (4π n b R τ √(Dl Dt)) · e^(-(x - v τ)² / (4 Dl τ) - y² / (4 Dt τ) - λ τ),
// the sorbed share decaying alike. A source of q lb/day from day t0 to day t1 has given off puffs
// of every age from t - t1 (0 while it runs) to t - t0, so at day t the water holds the integral of
// q c over those ages. It is taken over the logarithm of the age, in which each puff's factor 1 / τ
// cancels, in pieces that widen as they leave the peak, so that no quadrature misses it.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "partitioning/calculations/plume.h"

namespace vantorel::partitioning {

namespace point_source_integral {

using Real = long double;

/// Gauss-Kronrod 7-15: the Kronrod nodes from the outside in, the last one the middle.
constexpr Real kronrod_nodes[8] = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0};
constexpr Real kronrod_weights[8] = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
/// Of the Gauss nodes, which are the Kronrod nodes 1, 3 and 5 and the middle.
constexpr Real gauss_weights[4] = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

template <typename Function>
Real adaptive(const Function& f, Real low, Real high, Real tolerance, int depth = 0) {
    const Real middle = (low + high) / 2;
    const Real half = (high - low) / 2;
    Real kronrod = kronrod_weights[7] * f(middle);
    Real gauss = gauss_weights[3] * f(middle);
    for (int node = 0; node < 7; ++node) {
        const Real pair =
            f(middle - half * kronrod_nodes[node]) + f(middle + half * kronrod_nodes[node]);
        kronrod += kronrod_weights[node] * pair;
        if (node % 2 == 1) gauss += gauss_weights[node / 2] * pair;
    }
    if (depth == 20 || std::abs(kronrod - gauss) * half <= tolerance) return kronrod * half;
    return adaptive(f, low, middle, tolerance / 2, depth + 1) +
           adaptive(f, middle, high, tolerance / 2, depth + 1);
}

}  // namespace point_source_integral

/// In mg/L, at day `time_days`, of the sources of `model` that have started by then.
inline long double integrated_concentration(const TransportModel& model, double time_days) {
    using point_source_integral::Real;
    const AquiferCoefficients& aquifer = model.aquifer_coefficients;
    const Real r = aquifer.retardation;
    const Real v = aquifer.velocity / r;
    const Real along = Real{aquifer.velocity} * aquifer.longitudinal_dispersivity / r;
    const Real across = Real{aquifer.velocity} * aquifer.transverse_dispersivity / r;
    const Real decay = std::numbers::ln2_v<Real> / (Real{aquifer.half_life_years} * 365);
    const Real x = model.transport_point.x_ft;
    const Real y = model.transport_point.y_ft;
    const auto exponent = [&](Real log_age) {
        const Real age = std::exp(log_age);
        const Real ahead = x - v * age;
        return -ahead * ahead / (4 * along * age) - y * y / (4 * across * age) - decay * age;
    };
    // The exponent is -A/τ - Bτ and a constant, highest at τ = √(A/B), and its curvature there in
    // the logarithm of the age is 2√(AB).
    const Real a = x * x / (4 * along) + y * y / (4 * across);
    const Real b = v * v / (4 * along) + decay;
    const Real peak = std::log(a / b) / 2;
    const Real width = 1 / std::sqrt(2 * std::sqrt(a * b));
    const Real top = exponent(peak);
    if (top < -11'000) return 0;  // beyond even long double
    const Real tolerance = 1e-14L * std::exp(top) * width;

    Real sum = 0;
    for (const Source& source : model.source_table.in_use()) {
        const Real oldest = time_days - source.start_day;
        const Real youngest = source.stops() ? time_days - source.stop_day : 0;
        if (oldest <= 0 || youngest >= oldest) continue;
        const Real low = youngest > 0 ? std::log(youngest) : -std::numeric_limits<Real>::infinity();
        const Real high = std::log(oldest);
        // Out from the peak on either side, where the puffs only fade, until they are nothing.
        std::vector<Real> cuts{peak};
        for (const int side : {-1, 1}) {
            for (Real step = width / 4;; step *= 2) {
                const Real cut = peak + side * step;
                cuts.push_back(cut);
                if ((side < 0 ? cut <= low : cut >= high) || exponent(cut) < top - 1000) break;
            }
        }
        std::ranges::sort(cuts);
        Real puffs = 0;
        for (std::size_t piece = 0; piece + 1 < cuts.size(); ++piece) {
            const Real from = std::max(cuts[piece], low);
            const Real to = std::min(cuts[piece + 1], high);
            const auto puff = [&](Real log_age) { return std::exp(exponent(log_age)); };
            if (from < to) puffs += point_source_integral::adaptive(puff, from, to, tolerance);
        }
        sum += source.mass_rate * puffs;
    }
    constexpr Real mg_per_lb = 453'592.37L;
    constexpr Real litres_per_cubic_foot = 28.316846592L;
    return sum * mg_per_lb /
           (4 * std::numbers::pi_v<Real> * r * std::sqrt(along * across) *
            aquifer.effective_porosity * aquifer.aquifer_thickness * litres_per_cubic_foot);
}

/// The same once every source has run from its start for ever.
inline long double steady_concentration(TransportModel model) {
    for (Source& source : model.source_table.sources) source.stop_day = 0;
    return integrated_concentration(model, 1e30);
}

}  // namespace vantorel::partitioning
