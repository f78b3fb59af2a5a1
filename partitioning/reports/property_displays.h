// The upper parts of the five edit screens: numbered values, and what is estimated from them.
#pragma once

#include "console/screen.h"
#include "partitioning/reports/property_report.h"

namespace vantorel::partitioning {

/// Name, molecular weight, melting and boiling point come before the vapour pressures.
inline constexpr int items_before_vapour_pressures = 4;

void display_vapour_pressure(Screen& screen, const PropertyResults& results);
void display_solubility_and_kow(Screen& screen, const PropertyResults& results);
void display_koc(Screen& screen, const PropertyResults& results);
void display_bcf(Screen& screen, const PropertyResults& results);
void display_henry_constant(Screen& screen, const PropertyResults& results);

}  // namespace vantorel::partitioning
