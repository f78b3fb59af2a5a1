// The full evaluation of an analysis, for the printer and for the print-out file.
#pragma once

#include "console/text_writer.h"
#include "evaluation/chemistry/analysis.h"

namespace vantorel::evaluation {

/// Two pages.
void print_hard_copy(TextWriter& out, const Analysis& analysis);

/// Without form feeds, and with the reliability checks in place of the element ratios.
void write_printout_record(TextWriter& out, const Analysis& analysis);

}  // namespace vantorel::evaluation
