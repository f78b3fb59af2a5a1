// How the uncertainties of an analysis carry over into the ion activity products.
#pragma once

#include <limits>

#include "speciation/chemistry/sample.h"

namespace vantorel::speciation {

/// What is not known is infinitely uncertain, and so is whatever is derived from it.
inline constexpr double unknown_sigma = std::numeric_limits<double>::infinity();

/// The uncertainty of the common logarithm of `value`.
constexpr double log_uncertainty(double value, double sigma) {
    return value * sigma > 0 ? sigma / (value * ln10) : unknown_sigma;
}

/// Of each Log AP; not finite where it is unknown. `input_sigma` is in ppm.
PerReaction<double> compute_sigmas(const Sample& sample, const PerSpecies<double>& input_sigma);

}  // namespace vantorel::speciation
