// The printer pages of a sample in KELDRIX.OUT, and its block in the punch file.
//
// The first character of a page's line controls the carriage: "1" begins a new page.
#pragma once

#include <array>
#include <string>

#include "console/environment.h"
#include "console/text_writer.h"
#include "speciation/chemistry/sample_result.h"

namespace vantorel::speciation {

/// All that the pages of one sample are written from.
struct SampleReport {
    const std::array<std::string, 2>& sample_title;
    const ThermodynamicData& data;
    const SampleResult& result;
};

/// The rows of a table after which it goes on on a new page.
inline constexpr int table_rows_per_page = 57;

void print_input_echo(TextWriter& out, const SpeciationInputRecord& record,
                      const ThermodynamicData& data);

// These two repeat their warnings on `screen`.
void print_iterations(TextWriter& out, TextWriter& screen, const SampleReport& report);
void print_speciation(TextWriter& out, TextWriter& screen, const SampleReport& report,
                      const DateTime& now);

void print_ratios(TextWriter& out, const SampleReport& report);
void print_saturation_indices(TextWriter& out, const SampleReport& report);
void write_punch_cards(TextWriter& out, const SampleReport& report);

}  // namespace vantorel::speciation
