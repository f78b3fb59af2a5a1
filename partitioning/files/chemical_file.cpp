/*
 * Reads the list of chemicals from text records and writes single records back. The file holds
 * Koc, BCF and 1/KH where memory holds two logarithms and KH, so parse_chemical_record and
 * write_chemical_record undo each other's conversions. A bad line is noted by its number and
 * reading goes on, whereas a value that cannot be written throws.
 */
#include "partitioning/files/chemical_file.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "console/text.h"
#include "partitioning/calculations/value_range.h"

namespace vantorel::partitioning {
namespace {

// In the file, as in memory, 0 is a value that is not given.

float logarithm_or_zero(float value) {
    // A negative value has a NaN for its logarithm, which `checked` turns into an exception.
    return value == 0 ? 0 : checked(std::log10(double{value}));
}

double reciprocal_or_zero(double value) {
    return value == 0 ? 0 : 1 / value;
}

// A field is worked out from the digits that the user sees and is rounded once, in decimal. Else
// the binary roundings would show in its seventh digit.

double as_shown(float value) {
    return std::stod(free_form(value));
}

float to_seven_digits(double value) {
    // An infinity, as from a power of ten that is too large, stops here before it is laid out as
    // text.
    if (!fits_single_precision(value)) throw ValueOutOfRange{};
    return checked(std::stod(picture("##.######^^^^", value)));
}

// The handler around the whole function makes a value out of range cost one record, not the whole
// list.
std::optional<Chemical> parse_chemical_record(std::string_view line) try {
    std::array<float, 4> numbers{};
    const auto name = parse_record_line(line, numbers);
    if (!name) return std::nullopt;
    const auto [koc, bcf, inverse_henry, half_life_days] = numbers;
    if (inverse_henry < 0 || half_life_days < 0) return std::nullopt;
    return Chemical{logarithm_or_zero(koc), logarithm_or_zero(bcf),
                    checked(reciprocal_or_zero(inverse_henry)), half_life_days, *name};
} catch (const ValueOutOfRange&) {
    return std::nullopt;
}

}  // namespace

ChemicalList read_chemical_list(InputFile file) {
    ChemicalList list;
    while (const auto line = file.read_line(longest_chemical_line)) {
        // A cut line that looks blank may hold text beyond the part that was read, so it is not
        // skipped.
        if (!line->is_cut && trimmed(line->text).empty()) continue;
        auto chemical = line->is_cut ? std::nullopt : parse_chemical_record(line->text);
        if (!chemical) {
            list.damaged_lines.add(file.line_number());
        } else if (list.chemicals.size() < max_listed_chemicals) {
            list.chemicals.push_back(std::move(*chemical));
        } else {
            // Only a sound record beyond the limit gets here; blank or damaged lines after the
            // 200th chemical do not set this.
            list.cut_short = true;
            break;
        }
    }
    return list;
}

void write_chemical_record(TextWriter& out, const Chemical& chemical) {
    // The fields are all worked out before the name goes out, so one that throws leaves no
    // half-written record. A logarithm of 0 becomes 1 and reads back as 0.
    const std::array numbers{to_seven_digits(std::pow(10.0, as_shown(chemical.log_koc))),
                             to_seven_digits(std::pow(10.0, as_shown(chemical.log_bcf))),
                             to_seven_digits(reciprocal_or_zero(as_shown(chemical.henry_constant))),
                             chemical.half_life_days};
    out << quoted_field(chemical.chemical_name);
    for (const float number : numbers) out << ',' << free_form(number);
    out << '\n';
}

}  // namespace vantorel::partitioning
