/*
 * Cuts, pads, quotes and splits text; trimming and splitting return views into the caller's
 * characters, which must outlive them, while the rest return new strings.
 */
#include "console/text.h"

#include <algorithm>

namespace vantorel {
namespace {

constexpr std::string_view blanks = " \t";

}  // namespace

std::string to_upper(std::string_view text) {
    std::string upper{text};
    for (char& character : upper) character = to_upper(character);
    return upper;
}

std::string quoted_visibly(std::string_view text) {
    constexpr std::string_view hex_digits = "0123456789ABCDEF";
    std::string shown = "\"";
    for (const char character : text) {
        // Unsigned, so that a byte from 0x80 up does not turn negative, and pass for a control
        // character, where char is signed.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\t') {
            shown += "\\t";
        } else if (code < ' ') {
            shown.append("\\x").append(1, hex_digits[code / 16]).append(1, hex_digits[code % 16]);
        } else {
            if (character == '\\' || character == '"') shown += '\\';
            shown += character;
        }
    }
    return shown + '"';
}

std::string_view trimmed(std::string_view text) {
    // Text of nothing but blanks gives npos, which the minimum turns into the whole size, so an
    // empty view remains.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return trimmed_right(text);
}

std::string_view trimmed_right(std::string_view text) {
    // With no character to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string padded(std::string_view text, std::size_t width) {
    std::string field{text};
    field.resize(width, ' ');
    return field;
}

std::string repeated(std::string_view text, int count) {
    std::string run;
    for (int i = 0; i < count; ++i) run += text;
    return run;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        // "a;;b" split at ';' gives "a", "" and "b"; an empty text gives one empty piece.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace vantorel
