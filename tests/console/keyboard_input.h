// Bytes as the keyboard gets them from a terminal, and the keys that it makes of them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "console/errors.h"
#include "console/host/descriptor.h"
#include "console/host/keyboard.h"

namespace vantorel {

/// A descriptor from which `bytes` can be read, and then the end of the input.
inline Descriptor input_of(std::string_view bytes) {
    Pipe pipe = open_pipe();
    write_all(pipe.writing_end.number(), bytes);
    return std::move(pipe.reading_end);
}

/// Every key up to the end of the input.
inline std::vector<Key> keys_from(Keyboard& keyboard) {
    std::vector<Key> keys;
    try {
        for (;;) {
            if (const auto key = keyboard.read()) keys.push_back(*key);
        }
    } catch (const ProgramExit&) {
        return keys;
    }
}

}  // namespace vantorel
