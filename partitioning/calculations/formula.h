// A molecular formula, its weight and the oxygen that it takes to oxidise it.
#pragma once

#include <string_view>

namespace vantorel::partitioning {

struct AtomCounts {
    float carbon = 0;
    float hydrogen = 0;
    float nitrogen = 0;
    float sulfur = 0;
    float phosphorus = 0;
    float chlorine = 0;
    float fluorine = 0;
    float bromine = 0;
    float oxygen = 0;
};

struct Element {
    std::string_view symbol;
    float AtomCounts::*count;
    double atomic_weight;
    double oxygen_per_atom;  ///< atoms taken up in complete oxidation
};

inline constexpr Element elements[] = {
    {"C", &AtomCounts::carbon, 12.011, 2},     {"H", &AtomCounts::hydrogen, 1.008, 0.5},
    {"N", &AtomCounts::nitrogen, 14.007, 3},   {"S", &AtomCounts::sulfur, 32.064, 4},
    {"P", &AtomCounts::phosphorus, 30.974, 4}, {"Cl", &AtomCounts::chlorine, 35.453, 0},
    {"F", &AtomCounts::fluorine, 18.998, 0},   {"Br", &AtomCounts::bromine, 79.909, 0},
    {"O", &AtomCounts::oxygen, 15.999, -1},
};

inline constexpr const Element& oxygen = elements[8];

/// In g/mol.
float molecular_weight_of(const AtomCounts& atom_counts);

/// The oxygen atoms that one element of the molecule takes up.
float oxygen_need(const AtomCounts& atom_counts, const Element& element);

/// The oxygen atoms that the molecule takes up beyond its own.
float net_oxygen_need(const AtomCounts& atom_counts);

/// ThOD, in grams of oxygen per gram of the compound.
float theoretical_oxygen_demand(const AtomCounts& atom_counts);

}  // namespace vantorel::partitioning
