// Saving to memory or to a sample file, and recalling from memory.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// Carries out the SAVE setting.
void save_analysis(Desk& desk);

void reset_memory(Desk& desk);

/// Offers the analyses in memory in turn. The current analysis is empty unless one is taken.
void select_analysis_from_memory(Desk& desk);

}  // namespace vantorel::evaluation
