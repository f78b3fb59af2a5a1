// Reads the samples of the input file, KELDRIX.DAT.
#pragma once

#include <optional>

#include "speciation/chemistry/input_record.h"
#include "speciation/files/field_reader.h"

namespace vantorel::speciation {

/// Nothing at the end of the file, or if the next line does not begin with "****". Throws
/// `RunError` for a block that is cut short or holds something else in the place of a number.
std::optional<SpeciationInputRecord> read_speciation_input_record(FieldReader& reader);

/// Once that has found nothing: the number of the line that ended the samples, if another sample
/// begins further on. Reads the rest of the file.
std::optional<int> line_before_further_samples(FieldReader& reader);

}  // namespace vantorel::speciation
