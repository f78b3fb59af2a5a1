// Numbers as text: the standard form, numeric pictures, and reading numbers back.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

/// The shortest form with at most 7 significant digits: "25", "-.05", "1.234568E+07".
std::string free_form(float value);

/// The free form behind a sign position and before a blank: " 25 ", "-.05 ".
std::string standard_form(float value);

/// `value` in a `numeric_picture`: one field of "#" digit positions, with an optional point,
/// thousands commas and "^^^^" for an exponent, between any literal text. Halves round away from
/// zero. A value that needs more positions is written whole behind "%".
std::string picture(std::string_view numeric_picture, float value);
std::string picture(std::string_view numeric_picture, double value);
std::string picture(std::string_view numeric_picture, std::integral auto value) {
    return picture(numeric_picture, static_cast<double>(value));
}

/// The number that all of `text` is, blanks around it aside. Nothing for any other text, empty
/// text included, or for a value beyond single precision.
std::optional<float> parse_number(std::string_view text);

/// The number that `text` begins with: 3 for "3x", 0 for "abc". Always finite.
float leading_number(std::string_view text);

/// `value` if it is a whole number from `lowest` to `highest`: the check of every menu.
std::optional<int> whole_number_in(float value, int lowest, int highest);

}  // namespace vantorel
