// Typing in the measured properties of a new chemical.
#pragma once

#include "console/console.h"
#include "partitioning/calculations/chemical.h"
#include "partitioning/calculations/property_set.h"

namespace vantorel::partitioning {

/// Asks for one value and its unit until they are in range; `number` is its place in the list.
Measurement enter_property_value(Console& console, Property property, int number,
                                 float molecular_weight);

/// Replaces both the chemical and all its measured properties.
void enter_new_data(Console& console, Chemical& chemical, PropertySet& properties);

}  // namespace vantorel::partitioning
