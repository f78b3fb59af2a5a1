/*
 * Turns the activities of a solution into the Log AP of each mineral phase. A calculator takes the
 * logarithmic activities of the solution once, and each phase is then a weighted sum over its
 * solutes, exchangeable cations, pH, pE and water. One missing ingredient leaves the phase without
 * a value. The two phases that vary with pH are built afresh for each solution and go through the
 * same sum.
 */
#include "speciation/chemistry/phases.h"

#include <algorithm>
#include <cmath>

namespace vantorel::speciation {
namespace {

// Without exchange the result is 1, whose logarithm of 0 drops out of the sum.
double activity_of(Exchangeable cations, const PerSpecies<double>& activity) {
    const double alkalis = activity[Na] + activity[K];
    switch (cations) {
        case Exchangeable::alkalis: return alkalis;
        // One Mg2+ balances the charge of two Na+ or K+, so its activity enters by the square
        // root.
        case Exchangeable::alkalis_and_magnesium: return alkalis + std::sqrt(activity[Mg]);
        case Exchangeable::alkalis_and_hydrogen: return alkalis + activity[H];
        default: return 1;
    }
}

bool depends_on_pe(const Phase& phase) {
    return phase.medium.pe != 0 || std::ranges::any_of(phase.terms, [](const Term& term) {
               return term.species == Manganic || term.species == Cuprous;
           });
}

class ProductCalculator {
public:
    ProductCalculator(const Solution& solution, std::optional<float> pe_as)
        : solution_{solution}, pe_{solution.plausible_pe()}, pe_as_{pe_as} {
        for (const Species species : all_species) {
            log_activity_[species] = solution.log_activity(species);
        }
    }

    std::optional<double> log_ap(const Phase& phase) const {
        double sum = 0;
        for (const auto [species, coefficient] : phase.terms) {
            if (!log_activity_[species]) return std::nullopt;
            sum += coefficient * *log_activity_[species];
        }
        const double exchangeable = activity_of(phase.exchange.cations, solution_.activity);
        const MediumTerms& medium = phase.medium;
        // A zero exchange activity has no finite logarithm, and an unknown pE matters only to a
        // phase that depends on it.
        const bool is_known =
            exchangeable > 0 && (pe_ || !depends_on_pe(phase)) && (pe_as_ || medium.pe_as == 0);
        if (!is_known) return std::nullopt;
        // Zero replaces a missing pE only where its coefficient is zero as well.
        return sum + phase.exchange.coefficient * std::log10(exchangeable) +
               medium.ph * double{solution_.ph} + medium.pe * double{pe_.value_or(0)} +
               medium.pe_as * double{pe_as_.value_or(0)} +
               medium.water * solution_.log_water_activity;
    }

private:
    // Held by reference, so the solution must outlive the calculator.
    const Solution& solution_;
    std::optional<float> pe_;
    std::optional<float> pe_as_;
    PerSpecies<std::optional<double>> log_activity_;
};

}  // namespace

bool has_ion_activity_product(Reaction reaction) {
    const auto is_this = [&](const Phase& phase) { return phase.reaction == reaction; };
    return std::ranges::any_of(phases(), is_this) || std::ranges::any_of(allophanes(0), is_this);
}

LogAps compute_ion_activity_products(const Solution& solution, std::optional<float> pe_as) {
    const ProductCalculator calculator{solution, pe_as};
    auto log_ap = filled_with<LogAps>(0.0);
    for (const Phase& phase : phases()) log_ap[phase.reaction] = calculator.log_ap(phase);
    for (const Phase& phase : allophanes(solution.ph)) {
        log_ap[phase.reaction] = calculator.log_ap(phase);
    }
    return log_ap;
}

}  // namespace vantorel::speciation
