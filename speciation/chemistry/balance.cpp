/*
 * Spreads the total of a component over its free ion and the complexes that contain it. A balance
 * is a list headed by the free ion, in which each complex points back to the earlier member it is
 * built on, its source. Distribution walks this list once, expresses the members per unit activity
 * of the free ion, and scales them to meet the total. It needs activity coefficients and the
 * partners' activities beforehand, and leaves molalities and activities for other balances to use.
 * Variants of a balance differ in their weights or leave members out.
 */
#include "speciation/chemistry/balance.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace vantorel::speciation {
namespace {

// Bounds the fixed array in distribute, so admit checks the list against it.
constexpr std::size_t most_members = 32;
constexpr double lowest_log_ratio = -70;

// A negative exponent gives the reciprocal: 2 to the power -3 is 1 / 8. Exponent 0 gives 1 for any
// base, even 0.
double integer_power(double base, int exponent) {
    double result = 1;
    for (int left = std::abs(exponent); left > 0; --left) result *= base;
    return exponent < 0 ? 1 / result : result;
}

/// The molality of a complex whose factors' activities multiply to `factors`.
double mass_action(const Complex& complex, double factors, const EquilibriumConstants& constants,
                   const Solution& solution) {
    const auto [inverse_h, water, electrons] = complex.medium;
    // A reaction that involves electrons cannot be evaluated without their activity, so its
    // complex counts as absent.
    if (electrons != 0 && !solution.electron_activity) return 0;
    // The law of mass action yields an activity; dividing by the coefficient makes it a molality.
    factors /= solution.activity_coefficient[complex.species];

    if (complex.law == Law::logarithmic) {
        // In logarithms the inverse H activity becomes plus pH and the electron activity minus pe,
        // which avoids overflow from large powers.
        const double exponent = constants.log_k_t[complex.reaction] + std::log10(factors) +
                                inverse_h * double{solution.ph} +
                                water * solution.log_water_activity -
                                electrons * double{solution.pe_used.value_or(0)};
        // Ratios of 1e-70 and less become 0. That also covers factors of 0, whose logarithm is
        // minus infinity.
        return exponent > lowest_log_ratio ? power_of_ten(exponent) : 0;
    }
    // A dissociation constant describes the reverse reaction, so it is inverted. The fallback of 1
    // for the electrons is reached just when their exponent is 0 and does not affect the product.
    const double k = constants.k_t[complex.reaction];
    return (complex.law == Law::dissociation ? 1 / k : k) * factors *
           integer_power(solution.inverse_h_activity, inverse_h) *
           integer_power(solution.water_activity, water) *
           integer_power(solution.electron_activity.value_or(1), electrons);
}

}  // namespace

Balance::Balance(Species free_ion) : members_{Member{free_ion}} {
    for (const Complex& complex : complexes()) admit(complex);
}

// The oxidation goes in before the general list, so complexes of its product find their source.
// Members keep a pointer to it, so it must outlive the balance.
Balance::Balance(const Complex& oxidation) : members_{Member{oxidation.factors.begin()->species}} {
    admit(oxidation);
    for (const Complex& complex : complexes()) admit(complex);
}

void Balance::admit(const Complex& complex) {
    for (const Factor& factor : complex.factors) {
        // The first factor that is already a member becomes the source, and the complex is
        // admitted once even if others match. A complex built on another one must therefore come
        // later in complexes().
        const auto source = std::ranges::find(members_, factor.species, &Member::species);
        if (source == members_.end()) continue;
        // The source is kept as an index, since pointers into the vector would break when it
        // grows.
        members_.push_back({.species = complex.species,
                            .complex = &complex,
                            .source = static_cast<std::size_t>(source - members_.begin()),
                            .units = factor.power,
                            .weight = factor.power});
        assert(members_.size() <= most_members);
        return;
    }
}

Balance Balance::by_alkalinity(int of_free_ion) const {
    Balance result = *this;
    for (Member& member : result.members_) {
        // Sources come earlier, so their weights are already the new ones. With 2 for the free
        // ion, a complex that takes up one H (inverse_h of -1) gets 1 * 2 - 1 = 1, and one built
        // on that by taking up another gets 0.
        member.weight = member.complex ? member.units * result.members_[member.source].weight +
                                             member.complex->medium.inverse_h
                                       : of_free_ion;
    }
    return result;
}

Balance Balance::without_metals() const {
    Balance result = *this;
    // The acids and bases head the network, so every source keeps its place.
    std::erase_if(result.members_, [](const Member& member) {
        // A complex with a single factor differs from its source just by H, water and electrons; a
        // second factor means another partner.
        return member.complex && std::ranges::distance(member.complex->factors) > 1;
    });
    for (Member& member : result.members_) {
        // A complex with two units of its source then counts once, not twice.
        if (member.complex) member.weight = std::min(member.weight, 1);
    }
    return result;
}

double Balance::sum(const Solution& solution) const {
    double total = 0;
    for (const Member& member : members_) {
        total += member.weight * solution.molality[member.species];
    }
    return total;
}

// The source is left out because distribute brings it in through its ratio. A complex without
// other factors gives 1, and an absent partner gives 0.
double Balance::activity_of_partners(const Member& member, const Solution& solution) const {
    double product = 1;
    for (const auto [species, power] : member.complex->factors) {
        if (species != members_[member.source].species) {
            product *= integer_power(solution.activity[species], power);
        }
    }
    return product;
}

void Balance::distribute(double total, const EquilibriumConstants& constants,
                         Solution& solution) const {
    // Clears old values too, so that no complex of an absent component lingers in the solution.
    if (total <= 0) {
        for (const Member& member : members_) {
            solution.molality[member.species] = solution.activity[member.species] = 0;
        }
        return;
    }
    const PerSpecies<double>& gamma = solution.activity_coefficient;
    const Species free_ion = members_.front().species;

    // Molalities per unit activity of the free ion. A complex with several units of it takes the
    // further ones at their last molality, which keeps the balance linear.
    const double last_activity = solution.molality[free_ion] * gamma[free_ion];
    std::array<double, most_members> complex_ratio{1 / gamma[free_ion]};
    double weighted_ratios = members_.front().weight * complex_ratio.front();
    for (std::size_t i = 1; i < members_.size(); ++i) {
        const Member& member = members_[i];
        const double partners = activity_of_partners(member, solution);
        // The ratio stays at its initial 0.
        if (partners == 0) continue;
        // Turns the source's ratio back into an activity; for the free ion this gives 1.
        const double source = complex_ratio[member.source] * gamma[members_[member.source].species];
        const double factors =
            partners * source * integer_power(source * last_activity, member.units - 1);
        complex_ratio[i] = mass_action(*member.complex, factors, constants, solution);
        weighted_ratios += member.weight * complex_ratio[i];
    }

    // With ratios 1.25 and 3.75 and weights of 1, a total of 0.01 gives an activity of 0.01 / 5 =
    // 0.002, and so molalities of 0.0025 and 0.0075.
    const double free_activity = total / weighted_ratios;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        const Species species = members_[i].species;
        solution.molality[species] = free_activity * complex_ratio[i];
        solution.activity[species] = solution.molality[species] * gamma[species];
    }
}

const Balance& balance_of(Species free_ion) {
    // Built on the first call, one balance per species, and kept until the program ends, so the
    // reference stays valid. The lookup relies on all_species running in the order of the species'
    // numbers from 0.
    static const std::vector<Balance> balances(all_species.begin(), all_species.end());
    return balances[free_ion];
}

}  // namespace vantorel::speciation
