/*
 * Recodes text between the suite's one-byte characters and UTF-8. Going out, `to_unicode` finds
 * each byte's code point and `append_utf8` writes it as one to three bytes. Coming in, a decoder
 * gathers bytes until a code point is complete, and that becomes one byte again.
 */
#include "console/code_page.h"

namespace vantorel {

char32_t to_unicode(char character) {
    // Where char is signed, a character from 128 up would be negative without this cast and pass
    // for a control character.
    const auto code = static_cast<unsigned char>(character);
    if (code < 32 || code == 127) return U' ';
    return code < 128 ? code : upper_code_page[code - 128];
}

void append_utf8(std::string& text, char32_t code_point) {
    const auto append = [&text](char32_t byte) { text += static_cast<char>(byte); };
    if (code_point < 0x80) return append(code_point);
    if (code_point < 0x800) {
        append(0xC0U | code_point >> 6U);
    } else {
        // "≡", U+2261, takes this way and becomes E2 89 A1.
        append(0xE0U | code_point >> 12U);
        append(0x80U | (code_point >> 6U & 0x3FU));
    }
    append(0x80U | (code_point & 0x3FU));
}

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const char character : text) append_utf8(utf8, to_unicode(character));
    return utf8;
}

std::string lines_to_utf8(std::string_view text) {
    std::string utf8;
    for (const char character : text) {
        if (character == '\n') {
            utf8 += character;
        } else {
            append_utf8(utf8, to_unicode(character));
        }
    }
    return utf8;
}

std::string from_utf8(std::string_view text) {
    std::string recoded;
    Utf8Decoder decoder;
    for (const char byte : text) {
        if (const auto code_point = decoder.take(byte)) {
            // Malformed UTF-8 arrives as U+FFFD, which the code page lacks, so it too gives "?".
            recoded += from_unicode(*code_point).value_or('?');
        }
    }
    return recoded;
}

}  // namespace vantorel
