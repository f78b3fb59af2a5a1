// The sample file (*.H2O): one analysis a line, a quoted designation and thirty numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/constituents.h"
#include "common/record_line.h"
#include "console/files.h"

namespace vantorel {

inline constexpr std::string_view sample_file_extension = ".H2O";

/// The suite writes at most 737 characters a record, a designation of 255 and thirty numbers of
/// 15 with their commas; a longer line is damaged.
inline constexpr std::size_t longest_sample_line = 1024;

enum class Property {
    temperature = 1,
    ph,
    tds,
    conductivity,
    hardness,
    density,
    x_coordinate,
    y_coordinate,
    units,
    rock,
};

inline constexpr std::size_t property_count = 10;
inline constexpr auto property_order = numbered_from_one<Property, property_count>();

using Properties = NumberedArray<Property, property_count>;

/// The unit that `Property::units` names; any other value there means mg/L.
UnitCode unit_code(const Properties& properties);

/// 0 is a value that was not given.
struct SampleRecord {
    std::string designation;
    Properties properties;
    Concentrations concentrations;  ///< in the unit of `Property::units`

    bool operator==(const SampleRecord&) const = default;
};

/// Writes one line. A double quote in the designation becomes an apostrophe.
void write_sample_record(TextWriter& out, const SampleRecord& record);

/// One pass through a sample file. Empty lines are ignored, and damaged ones passed over.
class SampleReader {
public:
    explicit SampleReader(std::string_view file_name) : file_{file_name} {}

    /// The next record, its designation uncut; nothing at the end of the file.
    std::optional<SampleRecord> read_sample_record();

    /// One line that names the file, the first line passed over since the last report and their
    /// number; nothing if there was none.
    std::optional<std::string> take_damage_report();

private:
    InputFile file_;
    DamagedLines damaged_;
};

}  // namespace vantorel
