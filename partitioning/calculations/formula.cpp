/*
 * Sums a per-atom quantity over the element table to get a formula's weight and its oxygen need,
 * and divides the two for the oxygen demand.
 */
#include "partitioning/calculations/formula.h"

#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

// The member pointer picks which column of the table is summed.
float sum_over_atoms(const AtomCounts& atom_counts, double Element::*per_atom) {
    double sum = 0;
    for (const Element& element : elements) sum += atom_counts.*element.count * element.*per_atom;
    return checked(sum);
}

}  // namespace

float molecular_weight_of(const AtomCounts& atom_counts) {
    return sum_over_atoms(atom_counts, &Element::atomic_weight);
}

float oxygen_need(const AtomCounts& atom_counts, const Element& element) {
    return checked(atom_counts.*element.count * element.oxygen_per_atom);
}

float net_oxygen_need(const AtomCounts& atom_counts) {
    return sum_over_atoms(atom_counts, &Element::oxygen_per_atom);
}

// Methane needs 4 oxygen atoms, so 4 × 15.999 / 16.043 gives about 3.99.
float theoretical_oxygen_demand(const AtomCounts& atom_counts) {
    return checked(net_oxygen_need(atom_counts) * oxygen.atomic_weight /
                   molecular_weight_of(atom_counts));
}

}  // namespace vantorel::partitioning
