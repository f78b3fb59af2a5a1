// Code page 437, in which the suite holds all its text: one byte is one screen cell.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

/// The characters 128 to 255.
inline constexpr std::u32string_view upper_code_page =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(upper_code_page.size() == 128);

constexpr std::optional<char> from_unicode(char32_t code_point) {
    if (code_point < 128) return static_cast<char>(code_point);
    const std::size_t place = upper_code_page.find(code_point);
    if (place == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(128 + place);
}

/// What a screen shows for `character`; a control character is shown as a blank.
char32_t to_unicode(char character);

/// For code points below U+10000, which are all that the suite shows.
void append_utf8(std::string& text, char32_t code_point);

/// Text that is safe to send to a terminal: it holds no control characters.
std::string to_utf8(std::string_view text);

/// The same for a message of several lines: its line ends stay.
std::string lines_to_utf8(std::string_view text);

/// A character that is not in the code page becomes "?".
std::string from_utf8(std::string_view text);

/// Puts code points together from the bytes of UTF-8.
class Utf8Decoder {
public:
    static constexpr char32_t invalid = 0xFFFD;

    /// The code point that `byte` completes, if any.
    constexpr std::optional<char32_t> take(char byte) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0U) == 0x80U) return take_continuation(bits);
        missing_ = bits < 0x80 ? 0 : bits < 0xE0 ? 1 : bits < 0xF0 ? 2 : 3;
        if (missing_ == 0) return bits;
        code_point_ = bits & (0x3FU >> missing_);
        return std::nullopt;
    }

private:
    constexpr std::optional<char32_t> take_continuation(unsigned bits) {
        if (missing_ == 0) return invalid;
        code_point_ = code_point_ << 6U | (bits & 0x3FU);
        if (--missing_ > 0) return std::nullopt;
        return code_point_ < 0x80 ? invalid : code_point_;
    }

    char32_t code_point_ = 0;
    unsigned missing_ = 0;
};

/// A string literal, recoded while compiling. A character outside the code page does not compile.
template <std::size_t Size>
struct CodePageLiteral {
    constexpr CodePageLiteral(const char (&utf8)[Size]) {
        Utf8Decoder decoder;
        for (const char byte : std::string_view{utf8, Size - 1}) {
            if (const auto code_point = decoder.take(byte)) {
                characters[size++] = from_unicode(*code_point).value();
            }
        }
    }

    std::array<char, Size> characters{};
    std::size_t size = 0;
};

/// Lets the source show what the screen shows: "╔═╗"_cp437.
template <CodePageLiteral Literal>
constexpr std::string_view operator""_cp437() {
    return {Literal.characters.data(), Literal.size};
}

}  // namespace vantorel
