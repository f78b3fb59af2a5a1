// The file of a drawn structure: row, column and code of each occupied cell, then their count.
#pragma once

#include <string>
#include <string_view>

#include "console/text_writer.h"
#include "partitioning/calculations/structure.h"

namespace vantorel::partitioning {

/// The first eight letters and digits of the name, in capitals; empty if it has none.
std::string structure_file_name(std::string_view compound_name);

void write_structure(TextWriter& out, const StructureGrid& grid);

}  // namespace vantorel::partitioning
