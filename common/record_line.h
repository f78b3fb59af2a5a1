// The line of a data file that holds a name and a fixed count of numbers, separated by commas.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

/// A double quote would end the name's field, so each becomes an apostrophe.
std::string without_double_quotes(std::string_view name);

/// The name as the first field of a line.
std::string quoted_field(std::string_view name);

/// Gives the name, which may be quoted, and fills `numbers`; an empty number field is 0. Nothing
/// unless the line holds exactly these fields.
std::optional<std::string> parse_record_line(std::string_view line, std::span<float> numbers);

/// The lines of one pass through a file that were not whole records.
class DamagedLines {
public:
    void add(int line_number);

    /// One line of text, such as "WELLS.H2O: 2 damaged lines passed over, the first is line 7".
    /// Nothing if there was none.
    std::optional<std::string> report(std::string_view file_name) const;

private:
    int first_ = 0;
    int count_ = 0;
};

}  // namespace vantorel
