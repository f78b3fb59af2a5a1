// The table of twelve reliability checks, and the record of the checks file that holds it.
#pragma once

#include "console/text_writer.h"
#include "evaluation/chemistry/derived_values.h"

namespace vantorel::evaluation {

/// The heading, the twelve checks and an empty line.
void write_reliability_checks(TextWriter& out, const Analysis& analysis,
                              const DerivedValues& values);

void write_checks_record(TextWriter& out, const Analysis& analysis);

}  // namespace vantorel::evaluation
