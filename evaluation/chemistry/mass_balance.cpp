#include "evaluation/chemistry/mass_balance.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "evaluation/chemistry/arithmetic.h"

namespace vantorel::evaluation {
namespace {

enum class Element { Na = 1, K, Ca, Mg, S, C, Cl, Fe, Si };

enum class Mineral {
    calcite = 1,
    dolomite,
    gypsum,
    co2_gas,
    ion_exchange,
    halite,
    sylvite,
    pyrite,
    k_feldspar,
    albite,
    anorthite,
    biotite,
    diopside,
};

struct Phase {
    std::string_view name;
    NumberedArray<Element, 9> coefficients;  ///< moles that one mole brings into solution
};

// (K) marks a silicate that weathers to kaolinite.
// clang-format off
constexpr NumberedArray<Mineral, 13, Phase> mineral_table{{{
    //                Na  K  Ca Mg  S  C Cl Fe Si
    {"CALCITE ",    {{ 0, 0,  1, 0, 0, 1, 0, 0, 0}}},
    {"DOLOMITE",    {{ 0, 0,  1, 1, 0, 2, 0, 0, 0}}},
    {"GYPSUM  ",    {{ 0, 0,  1, 0, 1, 0, 0, 0, 0}}},
    {"CO2 GAS ",    {{ 0, 0,  0, 0, 0, 1, 0, 0, 0}}},
    {"ION EXCH",    {{ 2, 0, -1, 0, 0, 0, 0, 0, 0}}},
    {"HALITE  ",    {{ 1, 0,  0, 0, 0, 0, 1, 0, 0}}},
    {"SYLVITE ",    {{ 0, 1,  0, 0, 0, 0, 1, 0, 0}}},
    {"PYRITE  ",    {{ 0, 0,  0, 0, 0, 0, 0, 1, 0}}},
    {"K-SPAR(K)",   {{ 0, 1,  0, 0, 0, 1, 0, 0, 2}}},
    {"ALBITE(K)",   {{ 1, 0,  0, 0, 0, 1, 0, 0, 2}}},
    {"ANORTHIT(K)", {{ 0, 0,  1, 0, 0, 2, 0, 0, 0}}},
    {"BIOTITE(K)",  {{ 0, 1,  0, 3, 0, 7, 0, 0, 2}}},
    {"DIOPSIDE",    {{ 0, 0,  1, 1, 0, 4, 0, 0, 2}}},
}}};
// clang-format on

constexpr std::size_t order = std::tuple_size_v<PhaseAmounts>;
using PhaseSet = std::array<Mineral, order>;
using Column = std::array<float, order>;

/// One row for each element, one column for each phase, and the water as the last column.
using System = std::array<std::array<float, order + 1>, order>;

constexpr std::array balanced_elements{Element::Na, Element::Ca, Element::Mg,
                                       Element::S,  Element::C,  Element::Cl};

Column element_totals(const Concentrations& mmol_l) {
    using enum Constituent;
    return {mmol_l[Na], mmol_l[Ca], mmol_l[Mg], mmol_l[SO4], mmol_l[HCO3] + mmol_l[CO3],
            mmol_l[Cl]};
}

constexpr PhaseSet carbonate_phases{Mineral::halite, Mineral::calcite,      Mineral::dolomite,
                                    Mineral::gypsum, Mineral::ion_exchange, Mineral::co2_gas};
constexpr PhaseSet silicate_phases{Mineral::halite,   Mineral::albite, Mineral::anorthite,
                                   Mineral::diopside, Mineral::gypsum, Mineral::co2_gas};

constexpr System system_of(const PhaseSet& phases, const Column& totals) {
    System system{};
    for (std::size_t row = 0; row < order; ++row) {
        for (std::size_t column = 0; column < order; ++column) {
            system[row][column] =
                mineral_table[phases[column]].coefficients[balanced_elements[row]];
        }
        system[row].back() = totals[row];
    }
    return system;
}

/// Gaussian elimination with partial pivoting, to a unit diagonal. Gives the determinant of the
/// coefficients, or 0 for a singular system.
constexpr float eliminate(System& system) {
    float determinant = 1;
    for (std::size_t i = 0; i < order; ++i) {
        const auto magnitude = [i](const auto& row) { return square(row[i]); };
        const auto pivot_row = static_cast<std::size_t>(
            std::ranges::max_element(system.begin() + i, system.end(), {}, magnitude) -
            system.begin());
        if (pivot_row != i) {
            std::swap(system[i], system[pivot_row]);
            determinant = -determinant;
        }
        const float pivot = system[i][i];
        if (is_between(pivot, -0.00001f, 0.00001f)) return 0;
        determinant *= pivot;
        for (float& entry : system[i]) entry /= pivot;
        for (std::size_t row = i + 1; row < order; ++row) {
            const float factor = system[row][i];
            for (std::size_t k = i; k <= order; ++k) system[row][k] -= factor * system[i][k];
        }
    }
    return determinant;
}

Column substitute_back(const System& system) {
    Column amounts{};
    for (std::size_t i = order; i-- > 0;) {
        amounts[i] = system[i].back();
        for (std::size_t k = i + 1; k < order; ++k) amounts[i] -= system[i][k] * amounts[k];
    }
    return amounts;
}

// What could stop the balance depends on the phases alone, so no water can bring it about: each
// set is checked here, once and for all.

/// Whether every balanced element counts in the phases, so that a water holding it can be met.
constexpr bool holds_every_element(const PhaseSet& phases) {
    const System system = system_of(phases, {});
    return std::ranges::none_of(system, [](const auto& row) {
        float sum = 0;
        for (std::size_t column = 0; column < order; ++column) sum += row[column];
        return sum == 0;
    });
}

constexpr float determinant_of(const PhaseSet& phases) {
    System system = system_of(phases, {});
    return eliminate(system);
}

constexpr bool is_near(float value, float expected) {
    return is_between(value - expected, -0.00001f, 0.00001f);
}

static_assert(holds_every_element(carbonate_phases) && holds_every_element(silicate_phases),
              "NO element IN THE PHASES BUT IT IS IN THE SOLUTION");
// The elimination that gives the determinant is the one that solves, so a set that passes here
// can also never lack a pivot: the phase rule holds.
static_assert(is_near(determinant_of(carbonate_phases), 2) &&
                  is_near(determinant_of(silicate_phases), -1),
              "MATRIX CANNOT BE SOLVED");

float amount_of(Mineral mineral, const PhaseAmounts& amounts) {
    return std::ranges::find(amounts, mineral_table[mineral].name, &PhaseAmount::phase_name)
        ->mmol_l;
}

}  // namespace

PhaseAmounts solve_mass_balance(MassBalanceMode mass_balance_mode,
                                const Concentrations& concentration_mmol_l) {
    const PhaseSet& phases =
        mass_balance_mode == MassBalanceMode::carbonate ? carbonate_phases : silicate_phases;
    System system = system_of(phases, element_totals(concentration_mmol_l));
    eliminate(system);
    const Column solution = substitute_back(system);

    constexpr float trace = 0.0001f;
    PhaseAmounts phase_amounts;
    for (std::size_t i = 0; i < order; ++i) {
        const float amount = formed(solution[i]);
        phase_amounts[i] = {mineral_table[phases[i]].name,
                            std::abs(amount) < trace ? trace : amount};
    }
    return phase_amounts;
}

SilicaBalance balance_silica(const PhaseAmounts& silicate_amounts, float silica_mmol) {
    constexpr float silica_weight = constituent_table[Constituent::SiO2].formula_weight;
    const float albite = amount_of(Mineral::albite, silicate_amounts);
    const float diopside = amount_of(Mineral::diopside, silicate_amounts);
    return {.analysed = formed(silica_mmol * silica_weight),
            .silica_estimate_1 = formed((2 * diopside + albite) * silica_weight),
            .silica_estimate_2 = formed((2 * albite + 2 * diopside) * silica_weight)};
}

}  // namespace vantorel::evaluation
