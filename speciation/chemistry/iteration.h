// The iteration that distributes a sample's constituents over free ions and complexes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/sample.h"
#include "speciation/chemistry/solution.h"

namespace vantorel::speciation {

/// The share of its total by which a ligand's balance may be off.
inline constexpr double convergence_tolerance = 0.001;

inline constexpr std::size_t most_passes = 200;

/// By how much, in mol/kg, the balances of carbonate, sulfate, fluoride, phosphate, chloride,
/// sulfide, fulvate and humate exceed their totals.
using Residuals = std::array<double, 8>;

struct Iteration {
    Solution solution;
    std::vector<Residuals> residuals;  ///< of each pass

    bool converged() const { return residuals.size() < most_passes; }
};

/// Throws `UncomputableSample` if the values stop being finite.
Iteration iterate(const Sample& sample, const ThermodynamicData& data,
                  const EquilibriumConstants& constants);

/// In eq/kg: what the bases other than carbonate add to a titration.
double noncarbonate_alkalinity(const Solution& solution);

}  // namespace vantorel::speciation
