#include "partitioning/calculations/plume.h"

#include <cmath>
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

/// W(u, β) · e^(xs/2), with `log_damping` = xs/2 - β.
float damped_well_function(double u, double beta, double xs, double log_damping) {
    if (beta > highest_plain_beta) {
        const float w = WELPRD(u, beta, log_damping);
        return w <= negligible_well_function ? 0 : w;
    }
    const float w = checked(compute_well_function(checked(u), checked(beta)));
    return w <= negligible_well_function ? 0 : w * std::exp(static_cast<float>(xs) / 2);
}

double contribution(const SourceSlot& slot, const Spreading& plume, TransportPoint point,
                    float time_days) {
    const double dx = point.x_ft - slot.x_ft;
    const double dy = point.y_ft - slot.y_ft;
    if (dx < 0) return 0;
    if (dx == 0 && dy == 0) return slot.mass_rate;
    if (slot.start_day >= time_days) return 0;

    const double xs = plume.velocity * dx / plume.along;
    const double ys = plume.velocity * dy / plume.along;
    const double sideways = ys * ys * plume.along / plume.across;
    const double r = std::sqrt(xs * xs + sideways);
    const double scaled_time = (time_days - slot.start_day) * plume.velocity * plume.velocity /
                               (plume.retardation * plume.along);
    const double u = r * r / (4 * scaled_time);
    const double beta = r * plume.gamma / 2;
    // With little dispersion along the path, xs/2 and β run into the millions while their
    // difference stays small, and subtracting them would leave only rounding; (xs - r)/2 and
    // r(γ - 1)/2 are each small.
    const double log_damping = (-sideways / (xs + r) - r * plume.gamma_excess) / 2;
    return plume.norm * slot.mass_rate * damped_well_function(u, beta, xs, log_damping);
}

}  // namespace

float compute_concentration_at_point(const TransportModel& model, float time_days) {
    const Spreading plume = spreading_in(model.aquifer_coefficients);
    double sum = 0;
    for (const Source& source : model.source_table.in_use()) {
        double share = 0;
        for (const SourceSlot& slot : source.slots()) {
            share += contribution(slot, plume, model.transport_point, time_days);
        }
        // Long after a stop the two slots cancel, and rounding may leave less than nothing.
        if (share * source.mass_rate > 0) sum += share;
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
