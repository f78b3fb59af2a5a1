/*
 * Quotes names for data files and reads back lines of a name and numbers. The two sides depend on
 * each other: quoted_field() leaves no double quote inside the name, so parse_record_line() can
 * take the next one as its end. DamagedLines gathers the numbers of rejected lines into one
 * message.
 */
#include "common/record_line.h"

#include <algorithm>
#include <vector>

#include "console/number_form.h"
#include "console/text.h"

namespace vantorel {

std::string without_double_quotes(std::string_view name) {
    std::string text{name};
    std::ranges::replace(text, '"', '\'');
    return text;
}

std::string quoted_field(std::string_view name) {
    return '"' + without_double_quotes(name) + '"';
}

std::optional<std::string> parse_record_line(std::string_view line, std::span<float> numbers) {
    line = trimmed(line);
    const bool quoted = line.starts_with('"');
    const std::size_t name_end = line.find(quoted ? '"' : ',', quoted ? 1 : 0);
    if (name_end == std::string_view::npos) return std::nullopt;
    const std::string_view name =
        quoted ? line.substr(1, name_end - 1) : trimmed(line.substr(0, name_end));

    // The rest starts at the comma, so the first piece must be blank and the count is one higher.
    // For three numbers, "Well",7,,2 leaves four pieces and gives 7, 0 and 2.
    const auto fields = split(line.substr(quoted ? name_end + 1 : name_end), ',');
    if (fields.size() != numbers.size() + 1 || !trimmed(fields[0]).empty()) return std::nullopt;
    // A line that stops behind a comma has broken off; it does not end with an empty field.
    if (trimmed(fields.back()).empty()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view field = trimmed(fields[i + 1]);
        const std::optional<float> number = field.empty() ? 0 : parse_number(field);
        if (!number) return std::nullopt;
        // A later bad field leaves the earlier numbers written, so `numbers` counts only if a name
        // is returned.
        numbers[i] = *number;
    }
    return std::string{name};
}

void DamagedLines::add(int line_number) {
    if (count_++ == 0) first_ = line_number;
}

std::optional<std::string> DamagedLines::report(std::string_view file_name) const {
    if (count_ == 0) return std::nullopt;
    return std::string{file_name} + ": " + std::to_string(count_) +
           (count_ == 1 ? " damaged line passed over, line "
                        : " damaged lines passed over, the first is line ") +
           std::to_string(first_);
}

}  // namespace vantorel
