// The figures that describe a speciated water as a whole.
#pragma once

#include "speciation/chemistry/log_k.h"
#include "speciation/chemistry/sample.h"
#include "speciation/chemistry/solution.h"

namespace vantorel::speciation {

struct Summary {
    double tds_ppm;                  ///< of the analysis
    double calculated_tds_ppm;       ///< of the species
    double calculated_conductivity;  ///< µS/cm at 25 °C
    ChargeBalance calculated_balance;

    // In atm; 0 where the water gives no hint.
    double po2;
    double pco2;
    double pch4;

    double total_co2;                ///< mol/kg
    double uncombined_co2;           ///< eq/kg of free HCO3 and CO3
    double noncarbonate_alkalinity;  ///< eq/kg
};

Summary summarise(const Sample& sample, const ThermodynamicData& data,
                  const EquilibriumConstants& constants, const Solution& solution);

}  // namespace vantorel::speciation
