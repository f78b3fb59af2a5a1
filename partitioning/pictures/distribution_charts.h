// Where a chemical goes in the model ecosystems, as pie charts and in a triangle.
#pragma once

#include <string_view>

#include "console/console.h"
#include "partitioning/calculations/ecosystem.h"

namespace vantorel::partitioning {

/// Four charts, each of which waits for ENTER.
void draw_pie_charts(Console& console, const EcosystemModel& model, std::string_view chemical_name);

/// Waits for a key.
void draw_solute_triangle(Console& console, const EcosystemModel& model,
                          std::string_view chemical_name);

}  // namespace vantorel::partitioning
