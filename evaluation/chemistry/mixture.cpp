/*
 * Ranks three waters by their total meq/L and tests whether the middle one could be a blend of the
 * outer two. The totals alone fix the mixing fraction; that fraction then predicts each ion, and
 * the correlation tells how well the prediction matches the measured water. Zero or equal totals
 * are turned away first, because the ranking and the fraction need three distinct ones.
 */
#include "evaluation/chemistry/mixture.h"

#include <algorithm>
#include <cstdlib>

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

// The charge is taken without its sign, so anions add to the total as cations do: 40 mg/L of an
// ion with weight 40 and charge 2 is 2 meq/L.
MixtureMember member_from(const Analysis& analysis) {
    MixtureMember member{analysis.sample_designation};
    for (const Constituent ion : mixed_ions) {
        const ConstituentFacts& facts = constituent_table[ion];
        const auto charge = static_cast<float>(std::abs(facts.ion_charge));
        member.meq_l[ion] = formed(analysis.mg_l(ion) * charge / facts.formula_weight);
        add_to(member.total, member.meq_l[ion]);
    }
    return member;
}

/// Pearson's coefficient over `n` pairs, the other pairs being 0; 0 if a side does not vary.
/// The ions of a salt solution are so nearly equal that single precision would leave only noise.
float correlation_of(const Concentrations& x, const Concentrations& y, int n) {
    const auto scatter = [n](const Concentrations& a, const Concentrations& b) {
        double sum_a = 0;
        double sum_b = 0;
        double sum_ab = 0;
        for (const Constituent ion : mixed_ions) {
            sum_a += a[ion];
            sum_b += b[ion];
            sum_ab += static_cast<double>(a[ion]) * b[ion];
        }
        constexpr double mere_rounding = 1e-12;
        // This is n squared times the covariance; the factor cancels in the quotient below.
        const double difference = n * sum_ab - sum_a * sum_b;
        return std::abs(difference) > mere_rounding * std::abs(sum_ab) ? difference : 0;
    };
    return formed(static_cast<float>(scatter(x, y) / std::sqrt(scatter(x, x) * scatter(y, y))));
}

}  // namespace

std::variant<Mixture, NoMixture> calculate_mixture(const std::array<Analysis, 3>& analyses) {
    std::array<MixtureMember, 3> members;
    std::ranges::transform(analyses, members.begin(), member_from);
    // The wrap-around compares 0 with 1, 1 with 2 and 2 with 0, which covers every pair. Equal
    // totals count as identical even if the ions differ.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float total = members[i].total;
        const float next_total = members[(i + 1) % members.size()].total;
        if (total == 0 || next_total == 0) return NoMixture::zero_analysis;
        if (total == next_total) return NoMixture::identical_analyses;
    }
    std::ranges::sort(members, {}, &MixtureMember::total);

    Mixture mixture{.concentrated = members[2], .dilute = members[0], .measured = members[1]};
    // Totals of 10, 14 and 30 give 4 / 20, a fraction of 0.2.
    const float fraction = formed((mixture.measured.total - mixture.dilute.total) /
                                  (mixture.concentrated.total - mixture.dilute.total));
    mixture.mixing_fraction = fraction;
    for (const Constituent ion : mixed_ions) {
        mixture.calculated_meq_l[ion] =
            mixture.concentrated.meq_l[ion] * fraction + (1 - fraction) * mixture.dilute.meq_l[ion];
        const auto holds_ion = [ion](const Analysis& analysis) { return analysis.mg_l(ion) != 0; };
        // An ion absent from all three waters would add a pair of zeros and distort the
        // correlation, so it is not counted.
        if (std::ranges::any_of(analyses, holds_ion)) ++mixture.ion_count;
    }
    mixture.correlation =
        correlation_of(mixture.measured.meq_l, mixture.calculated_meq_l, mixture.ion_count);
    return mixture;
}

}  // namespace vantorel::evaluation
