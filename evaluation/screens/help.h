// The viewer of QUORINE.HLP.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

void show_evaluation_help(Desk& desk);

}  // namespace vantorel::evaluation
