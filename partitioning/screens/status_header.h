// The four boxes at the top of most screens, which show the current chemical.
#pragma once

#include "console/screen.h"
#include "partitioning/calculations/chemical.h"

namespace vantorel::partitioning {

/// Clears the screen first, and leaves the standard colours and the cursor on row 5.
void show_status_header(Screen& screen, const Chemical& chemical);

}  // namespace vantorel::partitioning
