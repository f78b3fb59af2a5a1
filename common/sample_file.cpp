/*
 * Writes and reads sample records as a designation, then the properties and the concentrations in
 * the order of their enumerations, which both directions must share. The reader notes rejected
 * lines until their report is taken.
 */
#include "common/sample_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/text.h"

namespace vantorel {

UnitCode unit_code(const Properties& properties) {
    // A 3 gives meq/L, while 0, a unit not given, falls back to 1.
    return static_cast<UnitCode>(whole_number_in(properties[Property::units], 1, 4).value_or(1));
}

void write_sample_record(TextWriter& out, const SampleRecord& record) {
    out << quoted_field(record.designation);
    for (const float value : record.properties) out << ',' << value;
    for (const float value : record.concentrations) out << ',' << value;
    out << '\n';
}

std::optional<SampleRecord> SampleReader::read_sample_record() {
    while (const auto line = file_.read_line(longest_sample_line)) {
        // A cut line is damaged even if the part that was read is blank.
        if (!line->is_cut && trimmed(line->text).empty()) continue;
        std::array<float, property_count + constituent_count> numbers{};
        if (auto designation =
                line->is_cut ? std::nullopt : parse_record_line(line->text, numbers)) {
            SampleRecord record{.designation = std::move(*designation)};
            std::copy_n(numbers.begin(), property_count, record.properties.begin());
            std::copy(numbers.begin() + property_count, numbers.end(),
                      record.concentrations.begin());
            return record;
        }
        damaged_.add(file_.line_number());
    }
    return std::nullopt;
}

std::optional<std::string> SampleReader::take_damage_report() {
    // The exchange empties the tally, so the next report covers only lines read after this one.
    return std::exchange(damaged_, {}).report(file_.name());
}

}  // namespace vantorel
