#include "partitioning/calculations/plume.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/value_range.h"
#include "partitioning/calculations/well_function.h"

namespace vantorel::partitioning {
namespace {

constexpr double mg_per_litre_per_lb_per_cubic_foot = 16016.9;

/// What the aquifer does to any source.
struct Spreading {
    double velocity;
    double retardation;
    double along;         // dispersion coefficient, ft²/day
    double across;        // likewise
    double gamma;         // 1 without decay
    double gamma_excess;  // γ - 1, which only decay makes more than 0
    double norm;
};

Spreading spreading_in(const AquiferCoefficients& aquifer) {
    const double velocity = aquifer.velocity;
    const double along = velocity * aquifer.longitudinal_dispersivity;
    const double across = velocity * aquifer.transverse_dispersivity;
    const double decay = std::numbers::ln2 / aquifer.half_life_years / days_per_year;
    const double decay_share = 4.0 * aquifer.retardation * along * decay / (velocity * velocity);
    const double gamma = std::sqrt(decay_share + 1);
    const double norm =
        1 / (2 * std::numbers::pi * aquifer.effective_porosity * std::sqrt(along * across));
    return {velocity,       aquifer.retardation,       along,        across,
            checked(gamma), decay_share / (gamma + 1), checked(norm)};
}

/// What a source adds: the well function taken over the ages of the water that it fed, from the
/// time it started to the time it stopped, or to now while it runs. At the origin, where the
/// solution has no value, its slots add their bare rates, which cancel once it stops.
double share_of(const Source& source, const Spreading& plume, TransportPoint point,
                float time_days) {
    const auto [started, stopped] = source.slots();
    const double dx = point.x_ft - started.x_ft;
    const double dy = point.y_ft - started.y_ft;
    if (dx < 0) return 0;
    if (dx == 0 && dy == 0) return started.mass_rate + stopped.mass_rate;
    if (started.start_day >= time_days) return 0;

    const double xs = plume.velocity * dx / plume.along;
    const double ys = plume.velocity * dy / plume.along;
    const double sideways = ys * ys * plume.along / plume.across;
    const double r = std::sqrt(xs * xs + sideways);
    const auto u_after = [&](double days) {
        const double scaled_time =
            days * plume.velocity * plume.velocity / (plume.retardation * plume.along);
        return r * r / (4 * scaled_time);
    };
    const double u_low = u_after(time_days - double{started.start_day});
    const double u_high = source.stops() && stopped.start_day < time_days
                              ? u_after(time_days - double{stopped.start_day})
                              : std::numeric_limits<double>::infinity();
    const double beta = r * plume.gamma / 2;
    // With little dispersion along the path, xs/2 and β run into the millions while their
    // difference stays small, and subtracting them would leave only rounding; (xs - r)/2 and
    // r(γ - 1)/2 are each small.
    const double log_damping = (-sideways / (xs + r) - r * plume.gamma_excess) / 2;
    const double damped = damped_well_function(u_low, u_high, beta, log_damping);
    // A negligible well function adds nothing, up to the β beyond which e^-β alone makes it so.
    if (beta <= highest_plain_beta && damped * std::exp(-xs / 2) <= negligible_well_function) {
        return 0;
    }
    return plume.norm * started.mass_rate * damped;
}

}  // namespace

float compute_concentration_at_point(const TransportModel& model, float time_days) {
    const Spreading plume = spreading_in(model.aquifer_coefficients);
    double sum = 0;
    for (const Source& source : model.source_table.in_use()) {
        sum += share_of(source, plume, model.transport_point, time_days);
    }
    return checked(sum / (2.0 * model.aquifer_coefficients.aquifer_thickness) *
                   mg_per_litre_per_lb_per_cubic_foot);
}

float travel_time(const TransportModel& model) {
    const AquiferCoefficients& aquifer = model.aquifer_coefficients;
    return checked(double{aquifer.retardation} * model.transport_point.x_ft / aquifer.velocity);
}

float default_ending_time(const TransportModel& model) {
    return checked(100 * std::trunc(3.0 * travel_time(model) / 100));
}

std::vector<CurvePoint> concentration_curve(const TransportModel& model, float start, float end) {
    std::vector<CurvePoint> curve;
    for (int step = 0; step <= curve_steps; ++step) {
        const auto time_days =
            static_cast<float>(start + (double{end} - start) * step / curve_steps);
        curve.push_back({time_days, compute_concentration_at_point(model, time_days)});
    }
    return curve;
}

}  // namespace vantorel::partitioning
