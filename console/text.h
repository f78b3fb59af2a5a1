// Small operations on text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string to_upper(std::string_view text);

/// Without leading and trailing blanks and tabs.
std::string_view trimmed(std::string_view text);
std::string_view trimmed_right(std::string_view text);

/// Cut, or filled with blanks, to exactly `width` characters.
std::string padded(std::string_view text, std::size_t width);

std::string repeated(std::string_view text, int count);

/// Between double quotes, as a message shows what a file holds: a tab as \t, any other control
/// character as \x and two hexadecimal digits, and a backslash or a double quote behind a
/// backslash.
std::string quoted_visibly(std::string_view text);

/// The pieces between the separators; there is always one more piece than separators.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace vantorel
