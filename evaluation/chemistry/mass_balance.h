// How much of six phases must dissolve in pure water, or precipitate, to give an analysis.
#pragma once

#include <array>
#include <string_view>

#include "common/constituents.h"

namespace vantorel::evaluation {

enum class MassBalanceMode { carbonate, silicate };

struct PhaseAmount {
    std::string_view phase_name;
    float mmol_l = 0;  ///< negative if the phase precipitates
};

using PhaseAmounts = std::array<PhaseAmount, 6>;

/// Balances Na, Ca, Mg, S, C and Cl. An amount too small to matter is given as a trace dissolved.
PhaseAmounts solve_mass_balance(MassBalanceMode mass_balance_mode,
                                const Concentrations& concentration_mmol_l);

/// In mg/L of SiO2. Albite sets free one mole of silica for the first estimate and two for the
/// second; diopside sets free two for both.
struct SilicaBalance {
    float analysed;
    float silica_estimate_1;
    float silica_estimate_2;
};

SilicaBalance balance_silica(const PhaseAmounts& silicate_amounts, float silica_mmol);

}  // namespace vantorel::evaluation
