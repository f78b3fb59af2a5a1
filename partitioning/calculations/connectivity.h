// The first-order molecular connectivity index of a drawn structure.
#pragma once

#include "partitioning/calculations/structure.h"

namespace vantorel::partitioning {

struct Connectivity {
    GridLayer<int> deltas;        ///< of an atom: the heavy atoms bonded to it
    GridLayer<float> bond_terms;  ///< of a bond: 1 / √(product of its atoms' deltas)
    float index = 0;              ///< χ, the sum of the bond terms

    /// A regression for hydrocarbons and their halogen compounds.
    float log_koc() const { return 0.53F * index + 0.54F; }
};

Connectivity compute_connectivity_index(const StructureGrid& grid);

}  // namespace vantorel::partitioning
