#include "speciation_input/number_field.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "console/number_form.h"
#include "console/text.h"

namespace vantorel::speciation_input {
namespace {

constexpr double tolerance = 0.001;

bool is_faithful(std::string_view text, double value) {
    const std::optional<float> read_back = parse_number(text);
    return read_back && std::abs(*read_back - value) <= tolerance * std::abs(value);
}

/// Without a precision, the shortest text that reads back as `value`.
std::string digits_of(float value, std::chars_format format, auto... precision) {
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    return {first, std::to_chars(first, first + buffer.size(), value, format, precision...).ptr};
}

/// The point is never left out: without one, KELDRIX takes the last digits for decimals.
std::string with_point(std::string digits) {
    if (digits.find('.') == std::string::npos) digits += '.';
    return digits;
}

/// With as many decimals as fit; longer than `room` if not even the whole part does.
std::string fixed_form(float value, std::size_t room) {
    std::string text = with_point(digits_of(value, std::chars_format::fixed));
    for (int decimals = static_cast<int>(room); text.size() > room && decimals >= 0; --decimals) {
        text = with_point(digits_of(value, std::chars_format::fixed, decimals));
    }
    return text;
}

/// "1.235E-5": the exponent leaves its leading zero's column to the digits.
std::string exponent_form(float value, std::size_t room) {
    for (int decimals = 6;; --decimals) {
        std::string text = to_upper(digits_of(value, std::chars_format::scientific, decimals));
        const std::size_t exponent_tens = text.size() - 2;
        if (text[exponent_tens] == '0') text.erase(exponent_tens, 1);
        if (text.size() <= room || decimals == 1) return text;
    }
}

std::string without_picture(const NumberField& field, float value) {
    std::string text = fixed_form(value, field.room);
    if (text.size() > field.room || !is_faithful(text, value)) {
        text = exponent_form(value, field.room);
    }
    text.insert(0, field.indent + field.room - text.size(), ' ');
    return padded(text, field.numeric_picture.size());
}

}  // namespace

std::string fitted(const NumberField& field, float value) {
    const std::string text = picture(field.numeric_picture, value);
    return text.size() == field.numeric_picture.size() ? text : without_picture(field, value);
}

std::string fitted_concentration(const NumberField& field, float value) {
    const std::string text = picture(field.numeric_picture, value);
    return is_faithful(text, value) ? text : without_picture(field, value);
}

}  // namespace vantorel::speciation_input
