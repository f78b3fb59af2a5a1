// The redox menu: pe from concentrations, concentrations from a pe, and a hard copy of both.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// What the user enters there lasts for one visit.
void run_redox_equilibria(Desk& desk);

}  // namespace vantorel::evaluation
