// The five screens on which property values are changed, added and deleted.
#pragma once

#include "console/console.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// In the order of their menu.
enum class EditScreen { vapour_pressure = 1, solubility_and_kow, koc, bcf, henry_constant };

void edit_property_values(Console& console, GlobalStore& store, EditScreen which);

}  // namespace vantorel::partitioning
