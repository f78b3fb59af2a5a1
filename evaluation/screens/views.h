// The screens that evaluate an analysis without changing it.
#pragma once

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// The properties and results, the constituents and, in hidden mode, the activities.
void view_analysis(Desk& desk, const Analysis& analysis);

/// The analytical checks and the element ratios.
void view_checks(Desk& desk, const Analysis& analysis);

/// The decision table, the mass balance, the temperatures and the summary graphic.
void deduce_source_rock(Desk& desk, const Analysis& analysis);

}  // namespace vantorel::evaluation
