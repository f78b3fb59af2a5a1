// Typing in and correcting a molecular formula.
#pragma once

#include "console/console.h"
#include "partitioning/calculations/formula.h"

namespace vantorel::partitioning {

AtomCounts ask_molecular_formula(Console& console);

/// The start of an element's line in the list for editing, such as "6. # Cl=  2 ".
void write_atom_count(TextWriter& out, const AtomCounts& atom_counts, const Element& element);

/// Asks for the number of a line of that list, and for its new count.
void change_atom_count(Console& console, AtomCounts& atom_counts);

/// Asks for the weight, or for a formula to calculate it from. The result is above 0.
float compute_molecular_weight(Console& console);

}  // namespace vantorel::partitioning
