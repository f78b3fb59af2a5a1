// The leaky-aquifer well function W(u, β), the integral of e^(-y - β²/4y) / y from u to infinity.
#pragma once

namespace vantorel::partitioning {

/// Above this β, W alone is too small for single precision.
inline constexpr float highest_plain_beta = 20;

/// A well function at or below this counts as 0.
inline constexpr float negligible_well_function = 1e-32F;

/// W, for β up to `highest_plain_beta`.
float compute_well_function(float u, float beta);

/// W · e^(xs/2), for larger β. Far ahead of the front it is only asymptotic, and too high by
/// 10 % or more at β = 25 and by about 1 % at β = 500.
///
/// `log_damping` is xs/2 - β. A plume that hardly disperses along its path has both terms in the
/// millions or beyond and their difference near 0, so the caller forms it without subtracting them.
float WELPRD(double u, double beta, double log_damping);

}  // namespace vantorel::partitioning
