// Mass action and mass balance: sharing a total out among a free ion and its complexes.
#pragma once

#include <cstddef>
#include <vector>

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/network.h"
#include "speciation/chemistry/solution.h"

namespace vantorel::speciation {

/// A free ion and every complex of the network that holds it. A complex of a metal and a ligand
/// thus belongs to two balances, which agree on it once the iteration has converged.
class Balance {
public:
    explicit Balance(Species free_ion);

    /// Both oxidation states of an element, over the free ion of the lower.
    explicit Balance(const Complex& oxidation);

    /// The same species, each counted by the protons that it can take up and not by its units of
    /// the free ion.
    Balance by_alkalinity(int of_free_ion) const;

    /// A first guess at a ligand, before any metal is known: its acids and bases alone, none of
    /// them counted more than once.
    Balance without_metals() const;

    /// The total to which the molalities add up.
    double sum(const Solution& solution) const;

    /// Sets the molalities and activities so that they add up to `total`, at the present activities
    /// of all other species.
    void distribute(double total, const EquilibriumConstants& constants, Solution& solution) const;

private:
    struct Member {
        Species species;
        const Complex* complex = nullptr;  // none for the free ion, which comes first
        std::size_t source = 0;            // the earlier member through which it holds the free ion
        int units = 1;
        int weight = 1;
    };

    void admit(const Complex& complex);
    double activity_of_partners(const Member& member, const Solution& solution) const;

    std::vector<Member> members_;
};

/// The balance of a species on its own, built once.
const Balance& balance_of(Species free_ion);

}  // namespace vantorel::speciation
