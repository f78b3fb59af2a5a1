// Explains the middle one of three waters as a mixture of the other two.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// Na to HCO3.
inline constexpr auto mixed_ions = numbered_from_one<Constituent, 7>();

struct MixtureMember {
    std::string name;
    Concentrations meq_l;  ///< of the `mixed_ions`
    float total = 0;       ///< their sum
};

struct Mixture {
    MixtureMember concentrated;
    MixtureMember dilute;
    MixtureMember measured;
    Concentrations calculated_meq_l;
    float mixing_fraction = 0;  ///< of the concentrated source
    float correlation = 0;      ///< of the measured with the calculated mixture
    int ion_count = 0;          ///< the ions that any of the three holds
};

enum class NoMixture { zero_analysis, identical_analyses };

/// The order of the analyses does not matter: their totals decide their roles.
std::variant<Mixture, NoMixture> calculate_mixture(const std::array<Analysis, 3>& analyses);

}  // namespace vantorel::evaluation
