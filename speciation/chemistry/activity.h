// Ionic strength, the activity of water and the activity coefficients of the solutes.
#pragma once

#include "speciation/chemistry/solution.h"
#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {

/// In °C. Above it water has no liquid density.
inline constexpr float critical_temperature = 374.11f;

constexpr float kelvin(float celsius) {
    return celsius + 273.16f;
}

/// Pure water at one temperature.
struct Solvent {
    float temperature_k;
    float debye_huckel_a;
    float debye_huckel_b;  ///< for ion sizes in ångström
};

Solvent solvent_at(float celsius);

/// Sets the ionic strength, the water activity and every coefficient from the molalities.
void compute_activity_coefficients(const ThermodynamicData& data, const Solvent& solvent,
                                   Solution& solution);

}  // namespace vantorel::speciation
