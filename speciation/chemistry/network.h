// The reaction network: from what each aqueous complex is formed, and by which reaction.
#pragma once

#include <span>

#include "speciation/chemistry/short_list.h"
#include "speciation/chemistry/species.h"

namespace vantorel::speciation {

struct Factor {
    Species species;
    int power = 1;
};

/// The powers of what the water itself brings to a reaction.
struct Medium {
    int inverse_h = 0;  ///< H+ given off
    int water = 0;      ///< H2O taken up
    int electrons = 0;  ///< taken up
};

enum class Law {
    formation,
    dissociation,  ///< K belongs to the reverse reaction
    logarithmic,   ///< a formation whose K may be too extreme to be used as a plain number
};

/// The activity of `species` is K times the powers of the activities of `factors` and `medium`.
struct Complex {
    Species species;
    Reaction reaction;
    ShortList<Factor, 3> factors;
    Medium medium{};
    Law law = Law::formation;
};

/// Each complex once, and after those from which it is formed.
std::span<const Complex> complexes();

/// These tie two oxidation states together where only their sum was analysed.
inline constexpr Complex iron_oxidation{Ferric, 0, {{Ferrous}}, {.electrons = -1}};
inline constexpr Complex arsenic_oxidation{
    H3AsO4, 487, {{H3AsO3}}, {.inverse_h = 2, .water = 1, .electrons = -2}};

/// H2O = H+ + OH-
inline constexpr Reaction water_ionisation = 152;

}  // namespace vantorel::speciation
