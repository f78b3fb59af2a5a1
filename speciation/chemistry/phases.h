// The mineral phases and their ion activity products.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "speciation/chemistry/short_list.h"
#include "speciation/chemistry/solution.h"

namespace vantorel::speciation {

struct Term {
    Species species;
    float coefficient = 1;
};

/// The coefficients of what is not a solute.
struct MediumTerms {
    float ph = 0;
    float pe = 0;
    float pe_as = 0;  ///< the pE of the arsenic couple
    float water = 0;
};

/// Cations that stand in for one another in a clay or a zeolite, so that their activities add.
enum class Exchangeable { none, alkalis, alkalis_and_magnesium, alkalis_and_hydrogen };

struct ExchangeTerm {
    Exchangeable cations = Exchangeable::none;
    float coefficient = 0;
};

/// Log AP is the sum of the coefficients, each times its logarithmic activity.
struct Phase {
    Reaction reaction;
    ShortList<Term, 6> terms;
    MediumTerms medium{};
    ExchangeTerm exchange{};
};

/// The phases of fixed composition, in ascending order.
std::span<const Phase> phases();

/// The two phases whose share of silica depends on the pH.
std::array<Phase, 2> allophanes(float ph);

/// False for a reaction that no product of activities belongs to, whatever its Log AP holds.
bool has_ion_activity_product(Reaction reaction);

/// Nothing for a phase that needs an absent species or an unknown pE; 0 for a reaction that is no
/// phase.
using LogAps = PerReaction<std::optional<double>>;

LogAps compute_ion_activity_products(const Solution& solution, std::optional<float> pe_as);

}  // namespace vantorel::speciation
