// Mixtures and comparisons of the analyses in memory, and the upkeep of that memory.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

void run_mixture_menu(Desk& desk);

}  // namespace vantorel::evaluation
