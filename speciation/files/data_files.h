// Reads the thermodynamic data files TABLE1 to TABLE4.
#pragma once

#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {

/// Each file comes from the current directory, or else from the suite's data folder. Throws
/// `DeviceError` or `RunError`.
ThermodynamicData load_thermo_tables();

}  // namespace vantorel::speciation
