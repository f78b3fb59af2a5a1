// Typing in and editing the coefficients of the ground-water model.
#pragma once

#include "console/console.h"
#include "partitioning/calculations/plume.h"

namespace vantorel::partitioning {

/// In the order of the table for editing.
enum class Coefficient {
    velocity = 1,
    longitudinal_dispersivity,
    transverse_dispersivity,
    effective_porosity,
    aquifer_thickness,
    retardation,
    half_life,
};

/// Asks until the answer is in range.
void ask_coefficient(Console& console, AquiferCoefficients& aquifer, Coefficient which);

/// All but the retardation and the half-life.
void enter_aquifer_coefficients(Console& console, AquiferCoefficients& aquifer);

/// Offers the calculated `retardation_coefficient`, which it first raises to 1 if need be.
void edit_aquifer_coefficients(Console& console, AquiferCoefficients& aquifer,
                               float& retardation_coefficient);

}  // namespace vantorel::partitioning
