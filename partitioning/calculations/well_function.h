// The leaky-aquifer well function W(u, β), the integral of e^(-y - β²/4y) / y from u to infinity.
#pragma once

namespace vantorel::partitioning {

/// Up to this β, a well function at or below `negligible_well_function` counts as 0.
inline constexpr double highest_plain_beta = 20;
inline constexpr double negligible_well_function = 1e-32;

/// The part of W(u, β) · e^(xs/2) that lies between `u_low` and `u_high`, which may be infinite:
/// what a source adds while it runs from the time of `u_low` to that of `u_high`. Good to about
/// ten digits at any β above 0, except where it is below e^-30 of the whole W(0, β) · e^(xs/2).
///
/// `log_damping` is xs/2 - β. A plume that hardly disperses along its path has both terms in the
/// millions or beyond and their difference near 0, so the caller forms it without subtracting them.
double damped_well_function(double u_low, double u_high, double beta, double log_damping);

}  // namespace vantorel::partitioning
