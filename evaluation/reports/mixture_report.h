// The report of a three-analysis mixture.
#pragma once

#include "console/text_writer.h"
#include "evaluation/chemistry/mixture.h"

namespace vantorel::evaluation {

/// `gap` is the number of empty lines before the closing line.
void write_mixture_report(TextWriter& out, const Mixture& mixture, int gap);

}  // namespace vantorel::evaluation
