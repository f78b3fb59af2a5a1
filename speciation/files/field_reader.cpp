/*
 * Cuts lines into fields and turns the fields into numbers, refusing with a RunError what does not
 * fit. The state is the current line and column_: try_next_line sets both, and take hands out a
 * field and moves column_ past it. The number readers build on take and parse_field. The checks
 * that follow a read, refuse_if_empty and reject, find the field again by going back from column_
 * by its width, so they must be given the same width with no other read in between.
 */
#include "speciation/files/field_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "console/text.h"

namespace vantorel::speciation {
namespace {

// Blanks are dropped wherever they stand, and D serves as an exponent letter as in Fortran:
// "1.5D-3" gives 0.0015 and "1 2" gives 12.
template <typename Number>
std::optional<Number> parse_field(std::string_view field) {
    std::string digits;
    for (const char character : field) {
        if (character != ' ') digits += to_upper(character) == 'D' ? 'E' : character;
    }
    if (digits.empty()) return 0;

    // from_chars takes no leading plus, so it is stepped over. "+-5" keeps its plus and is thereby
    // refused instead of being read as -5.
    const bool has_plus = digits.starts_with('+') && !digits.starts_with("+-");
    const char* const last = digits.data() + digits.size();
    Number number{};
    const auto [end, error] = std::from_chars(digits.data() + (has_plus ? 1 : 0), last, number);
    // Text left over, as in "12x" or an integer field with "3.5", is an error. from_chars also
    // accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

FieldReader::FieldReader(InputFile file) : file_{std::move(file)} {}

bool FieldReader::try_next_line() {
    const auto line = file_.read_line(longest_line);
    if (line && line->is_cut) {
        throw RunError{at_this_line("expected a line of at most " + std::to_string(longest_line) +
                                    " characters, found a longer one")};
    }
    // At the end of the file the line becomes empty, so later reads see blanks.
    line_ = line.value_or(FileLine{}).text;
    column_ = 0;
    has_line_ = line.has_value();
    return has_line_;
}

void FieldReader::next_line(std::string_view what) {
    if (try_next_line()) return;
    if (line_number() == 0)
        throw RunError{file_.name() + " is empty; expected " + std::string{what}};
    throw RunError{at_this_line("the file ends here; expected " + std::string{what})};
}

std::string FieldReader::text(std::size_t width) {
    return padded(take(width), width);
}

int FieldReader::integer(std::size_t width, std::string_view what) {
    const auto number = parse_field<int>(take(width));
    if (!number) reject(width, what);
    return *number;
}

double FieldReader::real(std::size_t width, int decimals, std::string_view what) {
    const std::string_view field = take(width);
    const auto number = parse_field<double>(field);
    if (!number) reject(width, what);
    // With two decimals "1234" gives 12.34, while "12.34" stays as it is. An exponent does not
    // stop the scaling: "1234E2" gives 1234.
    const bool is_scaled = *number != 0 && field.find('.') == std::string_view::npos;
    return is_scaled ? *number / std::pow(10, decimals) : *number;
}

float FieldReader::single(std::size_t width, int decimals, std::string_view what) {
    const double number = real(width, decimals, what);
    // Tested while still a double, because converting a value outside the range of float is
    // undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) reject(width, what);
    return static_cast<float>(number);
}

// in_field moves to the field's offset and afterwards to the end of its picture. From column_ 10,
// with an offset of 2 and a picture of 8, reading starts at 12 and the next field is laid out from
// 18.
int FieldReader::integer(const input_layout::Field& field, std::string_view what) {
    return in_field(field, [&] { return integer(field.width, what); });
}

double FieldReader::real(const input_layout::Field& field, std::string_view what) {
    return in_field(field, [&] { return real(field.width, field.implied_decimals, what); });
}

float FieldReader::single(const input_layout::Field& field, std::string_view what) {
    return in_field(field, [&] { return single(field.width, field.implied_decimals, what); });
}

int FieldReader::given_integer(std::size_t width, std::string_view what) {
    const int number = integer(width, what);
    // An empty field has passed as 0 by now, so only the text of the line can tell it from a
    // written zero.
    refuse_if_empty(width, what);
    return number;
}

double FieldReader::given_real(std::size_t width, int decimals, std::string_view what) {
    const double number = real(width, decimals, what);
    refuse_if_empty(width, what);
    return number;
}

int FieldReader::next_free_integer(std::string_view what) {
    constexpr std::string_view separators = " \t,";
    // When nothing but separators is left, column_ becomes npos; next_line sets it back to 0 or
    // throws at the end of the file, so the loop ends.
    while ((column_ = line_.find_first_not_of(separators, column_)) == std::string_view::npos) {
        next_line(what);
    }
    // In "12, 7" the first call stops at the comma and the second skips to the 7. Two commas in a
    // row do not stand for a zero.
    const std::size_t end = std::min(line_.find_first_of(separators, column_), line_.size());
    return integer(end - column_, what);
}

std::string FieldReader::at_this_line(std::string_view problem) const {
    return file_.name() + ", line " + std::to_string(file_.line_number()) + ": " +
           std::string{problem};
}

std::string_view FieldReader::take(std::size_t width) {
    // substr throws if the start lies beyond the end, hence the min. column_ still advances by the
    // full width, which keeps later fields and the columns in messages right on a short line.
    const std::string_view field = line_.substr(std::min(column_, line_.size()), width);
    column_ += width;
    return field;
}

/// The field is the one just taken; a cut one counts as empty.
void FieldReader::refuse_if_empty(std::size_t width, std::string_view what) const {
    const std::size_t start = std::min(column_ - width, line_.size());
    if (trimmed(line_.substr(start, width)).empty()) reject(width, what);
    // Digits may be missing from a field that the line ends within, so a value cut short is not
    // accepted as a smaller number.
    if (line_.size() < column_) {
        throw RunError{at_this_line("expected " + std::string{what} + " in columns " +
                                    std::to_string(column_ - width + 1) + " to " +
                                    std::to_string(column_) + ", but the line ends at column " +
                                    std::to_string(line_.size()))};
    }
}

/// The field is the one just taken.
void FieldReader::reject(std::size_t width, std::string_view what) const {
    const std::size_t start = column_ - width;
    // The blanks around a number are part of its field; a tab is not, and is shown.
    std::string_view found = line_.substr(std::min(start, line_.size()), width);
    found.remove_prefix(std::min(found.find_first_not_of(' '), found.size()));
    // For a blank field find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves an
    // empty view.
    found = found.substr(0, found.find_last_not_of(' ') + 1);
    throw RunError{
        at_this_line("expected " + std::string{what} + " in columns " + std::to_string(start + 1) +
                     " to " + std::to_string(column_) +
                     (found.empty() ? ", found nothing" : ", found " + quoted_visibly(found)))};
}

}  // namespace vantorel::speciation
