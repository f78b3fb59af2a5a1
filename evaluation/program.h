// QUORINE from its title screen to its end.
#pragma once

#include <string_view>

#include "console/console.h"

namespace vantorel::evaluation {

/// `command_line` may be one of the switches /E, /H and /M; any other text has no effect.
void start_evaluation_program(Console& console, std::string_view command_line);

}  // namespace vantorel::evaluation
