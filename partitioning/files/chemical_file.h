// CHEM.BRX: one chemical a line, as its quoted name, Koc, BCF, 1/KH and half-life in days.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/record_line.h"
#include "console/files.h"
#include "partitioning/calculations/chemical.h"

namespace vantorel::partitioning {

inline constexpr std::string_view chemical_file_name = "CHEM.BRX";
inline constexpr std::size_t max_listed_chemicals = 200;

/// The program writes at most 313 characters a record, a name of 255 and four numbers of 13 with
/// the quotes and commas; a longer line is damaged.
inline constexpr std::size_t longest_chemical_line = 512;

struct ChemicalList {
    std::vector<Chemical> chemicals;
    DamagedLines damaged_lines;
    bool cut_short = false;  ///< the file holds more than `max_listed_chemicals`
};

ChemicalList read_chemical_list(InputFile file);

/// A value that the file cannot hold is `ValueOutOfRange`.
void write_chemical_record(TextWriter& out, const Chemical& chemical);

}  // namespace vantorel::partitioning
