// The keys of the keyboard.
#pragma once

#include <cstdint>
#include <optional>

#include "console/text.h"

namespace vantorel {

/// Values below 256 are the characters of the code page.
enum class Key : std::uint16_t {
    backspace = 8,
    enter = 13,
    escape = 27,
    up = 256,
    down,
    left,
    right,
    home,
    end,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
};

constexpr Key key_for(char character) {
    return static_cast<Key>(static_cast<unsigned char>(character));
}

/// '\0' for a key without a character.
constexpr char character_of(Key key) {
    return key < Key::up ? static_cast<char>(key) : '\0';
}

/// The key's character, in capitals.
constexpr char letter_of(Key key) {
    return to_upper(character_of(key));
}

/// 1 for F1 to 9 for F9.
constexpr std::optional<int> function_key_number(Key key) {
    if (key < Key::f1) return std::nullopt;
    return static_cast<int>(key) - static_cast<int>(Key::f1) + 1;
}

}  // namespace vantorel
