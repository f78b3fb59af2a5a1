// The listing of the thermodynamic data base, TABLES.OUT.
#pragma once

#include "console/text_writer.h"
#include "speciation/chemistry/thermodynamics.h"

namespace vantorel::speciation {

void write_thermodynamic_data_listing(TextWriter& out, const ThermodynamicData& data);

}  // namespace vantorel::speciation
