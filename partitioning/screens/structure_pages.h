// The fixed pages of the structure editor, and its views of the grid.
#pragma once

#include "console/console.h"
#include "partitioning/calculations/connectivity.h"
#include "partitioning/calculations/structure.h"

namespace vantorel::partitioning {

void show_structure_introduction(Console& console);
void show_plotting_instructions(Console& console);

/// Clears the screen; then the row letters, the column numbers and the legend.
void draw_structure_frame(Screen& screen);

void draw_structure_grid(Screen& screen, const StructureGrid& grid);

/// Puts a blinking star on a cell.
void mark_cell(Screen& screen, GridPlace place);

void show_structure_matrices(Console& console, const StructureGrid& grid,
                             const Connectivity& connectivity);

}  // namespace vantorel::partitioning
