// Writes KELDRIX.DAT, the speciation input file: 39 lines of fixed columns for each sample.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/speciation_input_file.h"
#include "console/files.h"
#include "console/text_writer.h"
#include "speciation_input/sample.h"

namespace vantorel::speciation_input {

void write_speciation_input_record(TextWriter& out, const Sample& sample);

/// The record as the screen shows it, in two halves that each fit.
void echo_major_lines(TextWriter& out, const Sample& sample);
void echo_trace_lines(TextWriter& out, const Sample& sample);

/// Nothing if the file is empty.
std::optional<std::string> read_first_title(InputFile file);

}  // namespace vantorel::speciation_input
