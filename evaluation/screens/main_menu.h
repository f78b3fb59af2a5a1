// QUORINE's home screen.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// Returns when the user chooses to exit.
void run_evaluation_main_menu(Desk& desk);

}  // namespace vantorel::evaluation
