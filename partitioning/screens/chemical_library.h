// Taking the current chemical from CHEM.BRX, and adding it there.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

void choose_chemical_from_file(Console& console, GlobalStore& store);
void add_to_chemical_file(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
