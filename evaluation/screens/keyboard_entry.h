// Typing in a new analysis.
#pragma once

#include <string>

#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// In the unit of the UNITS setting. An empty designation leaves an empty analysis.
void enter_analysis(Desk& desk);

/// A whole line, made fit for a sample file.
std::string ask_designation(Desk& desk, std::string_view prompt = {});

}  // namespace vantorel::evaluation
