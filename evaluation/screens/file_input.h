// Input from a sample file: one analysis to work on, or the checks or print-outs of all.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// After a run through all analyses, the last is the current one.
void select_analysis_from_file(Desk& desk);

}  // namespace vantorel::evaluation
