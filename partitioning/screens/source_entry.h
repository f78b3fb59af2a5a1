// Typing in and editing the landfill sources.
#pragma once

#include "console/console.h"
#include "partitioning/calculations/sources.h"

namespace vantorel::partitioning {

/// After `ValueOutOfRange` the table is as it was.
void enter_sources(Console& console, SourceTable& table);

/// Starts with the entry if there is no source to edit.
void edit_sources(Console& console, SourceTable& table);

}  // namespace vantorel::partitioning
