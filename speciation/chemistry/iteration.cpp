/*
 * Solves for the molalities and activities of one sample by repeated passes until the ligand
 * balances close. `iterate` creates a `Solver` that writes straight into the returned solution and
 * calls `run_pass` in a loop. A pass brings activity coefficients, pE and water up to date, shares
 * out the cations and trace metals at the ligand activities left so far, and then shares out the
 * ligands at the new metal activities. The ligands' misfit, taken just before they are shared out
 * again, is the pass's residual. Each step reads what earlier ones left in the shared solution, so
 * the order of steps matters.
 */
#include "speciation/chemistry/iteration.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "speciation/chemistry/activity.h"
#include "speciation/chemistry/balance.h"
#include "speciation/chemistry/redox.h"

namespace vantorel::speciation {
namespace {

/// A ligand other than carbonate, and the species under which its total is entered.
struct LigandInput {
    Species free_ion;
    Species total;
};

// The order is that of `Residuals` after carbonate, which has index 0: entry i here belongs to
// residual i + 1. Only sulfide is solved for one species and entered under another, HS and H2S.
constexpr LigandInput plain_ligands[] = {
    {SO4, SO4}, {F, F}, {PO4, PO4}, {Cl, Cl}, {HS, H2S}, {Fulvate, Fulvate}, {Humate, Humate},
};
// Catches a ligand added on one side alone, but not a change of order.
static_assert(std::size(plain_ligands) + 1 == Residuals{}.size());

// Under `total_carbon` each species counts by its units of CO3. Otherwise it counts by the protons
// it can take up, two for CO3 itself, so the total is then in equivalents.
const Balance& carbonate_balance(Alkalinity coralk) {
    static const Balance alkalinity = balance_of(CO3).by_alkalinity(2);
    return coralk == Alkalinity::total_carbon ? balance_of(CO3) : alkalinity;
}

/// The passes of one sample. Each takes the balances in turn, every one at the activities that the
/// others have left, and the ligands last.
class Solver {
public:
    Solver(const Sample& sample, const ThermodynamicData& data,
           const EquilibriumConstants& constants, Solution& solution)
        : sample_{sample},
          given_{sample.conditions},
          total_{sample.analytical_molality},
          data_{data},
          constants_{constants},
          solution_{solution} {
        solution_.ph = given_.ph;
        // 10 to the power of the pH, so pH 7 gives 1e7. It is set once, as the pH stays fixed
        // through all passes.
        solution_.inverse_h_activity = static_cast<float>(power_of_ten(given_.ph));
        solution_.molality = sample.molality_before_speciation();
        solution_.molality[HPO4] = total_[PO4];
        // These slots hold analysed totals, not dissolved species. They are cleared in the
        // solution only; the balances still read the amounts from `total_`.
        for (const Species total : {FeTotal, SiO2Total, BTotal, AsTotal, As3Total, As5Total}) {
            solution_.molality[total] = 0;
        }
    }

    Residuals run_pass(bool is_first) {
        // Comes first because every activity refreshed below is a molality times one of these
        // coefficients.
        compute_activity_coefficients(data_, sample_.solvent, solution_);
        refresh_activities({NO3, NO2, Br, I, Cs, Rb});
        // Runs in each pass and so replaces a pE that the iron couple set in the pass before. Iron
        // is therefore divided at the pE chosen here, and the trace metals at the couple's pE
        // where that is adopted.
        choose_pe();
        ionise_water();
        // The cations need ligand activities. The first pass has no ligand distribution to build
        // on and makes a guess; later ones keep the molalities of the last pass and only apply the
        // new coefficients.
        if (is_first) {
            estimate_ligands();
        } else {
            refresh_activities({Cl, SO4, HCO3, CO3, PO4, HPO4, H2PO4, F, HS, Fulvate, Humate});
        }
        balance_cations();
        compute_complexes();
        return balance_and_converge();
    }

    // A total of 0.002 mol/kg allows a misfit of 2e-6, and a total of zero allows none. A residual
    // that is not a number fails the comparison, so the passes then go on to their limit.
    bool within_tolerance(const Residuals& residuals) const {
        const auto passes = [](double residual, double total) {
            return std::abs(residual) <= convergence_tolerance * total;
        };
        for (std::size_t i = 1; i < residuals.size(); ++i) {
            if (!passes(residuals[i], total_[plain_ligands[i - 1].total])) return false;
        }
        // Carbonate is measured against the total that `balance_carbonate` has just worked out,
        // which may be less than the input.
        return passes(residuals.front(), anal_co3_);
    }

private:
    void distribute(const Balance& balance, double total) {
        balance.distribute(total, constants_, solution_);
    }

    void distribute_each(std::initializer_list<Species> free_ions) {
        for (const Species free_ion : free_ions) distribute(balance_of(free_ion), total_[free_ion]);
    }

    // For species whose molality stands while its coefficient has changed. `distribute` sets the
    // activities of the species it balances itself.
    void refresh_activities(std::initializer_list<Species> list) {
        for (const Species species : list) {
            solution_.activity[species] =
                solution_.molality[species] * solution_.activity_coefficient[species];
        }
    }

    // Keeps the two forms of the redox state in step: a pE of 4 is an electron activity of 1e-4.
    void adopt_redox_state(float pe) {
        solution_.pe_used = pe;
        solution_.electron_activity = static_cast<float>(power_of_ten(-pe));
    }

    void choose_pe() {
        if (const auto measured = input_pe(sample_)) {
            adopt_redox_state(*measured);
        } else {
            solution_.pe_used = pe_o2(given_.empox, given_.dox, constants_, solution_);
            // The pE from oxygen is recorded without an electron activity. An empty value makes
            // `balance_two_states` leave out an element known only by its total; the iron couple
            // may still fill it in later in the pass.
            solution_.electron_activity.reset();
        }
    }

    // Here the activities come first and the molalities follow from them, the reverse of
    // `refresh_activities`. With a constant of 1e-14, a water activity of 1 and pH 7, OH gets
    // 1e-14 * 1 * 1e7 = 1e-7.
    void ionise_water() {
        solution_.activity[H] = power_of_ten(-given_.ph);
        solution_.activity[OH] = constants_.k_t[water_ionisation] * solution_.water_activity *
                                 solution_.inverse_h_activity;
        for (const Species ion : {H, OH}) {
            solution_.molality[ion] = solution_.activity[ion] / solution_.activity_coefficient[ion];
        }
    }

    void estimate_ligands() {
        distribute(carbonate_balance(given_.coralk).without_metals(), carbon_input_);
        for (const auto [free_ion, total] : plain_ligands) {
            if (total_[total] > 0) distribute(balance_of(free_ion).without_metals(), total_[total]);
        }
    }

    /// An element's two oxidation states are balanced apart if either was analysed. Otherwise its
    /// total is divided by the Eh, and left out if there is none.
    void balance_two_states(const Balance& both_states, double total, Species lower,
                            double lower_total, Species higher, double higher_total) {
        // One analysed state is enough to set the element's total aside; the state that was not
        // analysed then gets zero.
        if (lower_total + higher_total > 0) {
            distribute(balance_of(lower), lower_total);
            distribute(balance_of(higher), higher_total);
        } else {
            // The balance is distributed even with a total of zero, so that its species add up to
            // nothing instead of keeping older values.
            distribute(both_states, solution_.electron_activity ? total : 0);
        }
    }

    void balance_cations() {
        distribute(balance_of(H4SiO4), total_[SiO2Total]);
        if (total_[BTotal] > 0) distribute(balance_of(H3BO3), total_[BTotal]);
        distribute_each({NH4, Mg, Ca, Na, K, Al, Li, Sr, Ba});

        static const Balance iron{iron_oxidation};
        balance_two_states(iron, total_[FeTotal], Ferrous, total_[Ferrous], Ferric, total_[Ferric]);
        // Must follow the iron balance, whose result the couple is taken from, and precede the
        // trace metals, since some species of manganese, copper and arsenic depend on the electron
        // activity.
        if (!given_.has_measured_eh() || given_.ehopt != EhOption::measured) {
            if (const auto pe = pe_fe(constants_, solution_)) adopt_redox_state(*pe);
        }
    }

    /// Of the trace metals.
    void compute_complexes() {
        distribute_each({Mn, Cu, Zn, Cd, Pb, Ni, Ag});

        static const Balance arsenic{arsenic_oxidation};
        balance_two_states(arsenic, total_[AsTotal], H3AsO3, total_[As3Total], H3AsO4,
                           total_[As5Total]);
    }

    /// Balances the ligands, whose residuals decide on convergence. No two of them share a complex,
    /// so each residual is that of the state before this step.
    Residuals balance_and_converge() {
        // Carbonate goes first and fills index 0; the loop fills the rest.
        Residuals residuals{balance_carbonate()};
        for (std::size_t i = 1; i < residuals.size(); ++i) {
            const auto [free_ion, total] = plain_ligands[i - 1];
            // Must precede `distribute`, which makes the species add up to the total and would
            // hide how far the new metal activities had moved the balance.
            residuals[i] = balance_of(free_ion).sum(solution_) - total_[total];
            if (total_[total] > 0) distribute(balance_of(free_ion), total_[total]);
        }
        return residuals;
    }

    double balance_carbonate() {
        if (given_.coralk == Alkalinity::total) {
            const double others = noncarbonate_alkalinity(solution_) + solution_.molality[CaHSO4];
            // Starts from the input each time and not from the last result, so the deduction does
            // not pile up over the passes. With an input of 0.003 and other bases of 0.0005,
            // 0.0025 is left for carbonate. If the others exceed the input, the total is held at
            // zero.
            anal_co3_ = std::max(0.0, carbon_input_ - others);
        }
        const Balance& carbonate = carbonate_balance(given_.coralk);
        const double residual = carbonate.sum(solution_) - anal_co3_;
        // Tests the input and not the reduced total, so that a total held at zero still clears the
        // carbonate species.
        if (carbon_input_ > 0) distribute(carbonate, anal_co3_);
        return residual;
    }

    const Sample& sample_;
    const SampleConditions& given_;
    const PerSpecies<double>& total_;
    const ThermodynamicData& data_;
    const EquilibriumConstants& constants_;
    // Refers to the caller's solution, which must outlive the solver and holds the result after
    // each pass.
    Solution& solution_;
    // Members are initialised in the order of declaration, so this must stay below `sample_` and
    // above `anal_co3_`.
    double carbon_input_ = sample_.carbon_input();
    double anal_co3_ = carbon_input_;  // less the other bases, if the input includes them
};

// An infinite or undefined factor makes the product non-finite even if the other factor is zero,
// so one test covers both.
bool is_finite(const Solution& solution) {
    return std::ranges::all_of(all_species, [&](Species species) {
        return std::isfinite(solution.molality[species] * solution.activity_coefficient[species]);
    });
}

}  // namespace

Iteration iterate(const Sample& sample, const ThermodynamicData& data,
                  const EquilibriumConstants& constants) {
    Iteration iteration;
    auto& [solution, residuals] = iteration;
    Solver solver{sample, data, constants, solution};
    // These residuals are stored but not tested, so a sample takes at least two passes.
    residuals.push_back(solver.run_pass(true));
    do {
        // `converged()` judges by the number of entries alone, so each pass must add exactly one.
        residuals.push_back(solver.run_pass(false));
    } while (!solver.within_tolerance(residuals.back()) && residuals.size() < most_passes);

    // Checked only after the loop: undefined residuals never meet the tolerance, so such a sample
    // first uses up its passes.
    if (!is_finite(solution)) throw UncomputableSample{"its values grow beyond all bounds"};
    return iteration;
}

// Species that count for two protons are doubled. With 1e-5 of PO4, 2e-5 of OH and none of the
// others, the result is 2 * 1e-5 + 2e-5 = 4e-5.
double noncarbonate_alkalinity(const Solution& solution) {
    const PerSpecies<double>& m = solution.molality;
    return 2 * (m[H2SiO4] + m[PO4] + m[S]) + m[H3SiO4] + m[OH] + m[H2BO3] + m[HPO4] + m[AlOH_4] +
           m[HS];
}

}  // namespace vantorel::speciation
