// Editing the current analysis.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// The current analysis while it is being edited, in the unit in which it was entered.
struct Draft {
    SampleRecord entry;
    bool na_by_difference_flag = false;
};

void edit_analysis(Desk& desk);

/// The editor's CONVERSION OPTIONS. Each works on the draft as the one before it left it.
void run_conversion_menu(Desk& desk, Draft& draft);

}  // namespace vantorel::evaluation
