// Turns the bytes of a terminal, a pipe or a file into keys.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/code_page.h"
#include "console/key.h"

namespace vantorel {

/// Takes no byte beyond the key that it gives, so that another program can read on from there.
class Keyboard {
public:
    explicit Keyboard(int descriptor) : descriptor_{descriptor} {}

    /// Whether `read` can go on at once.
    bool ready() const;

    /// Blocks until `read` can go on or `other_descriptor` is readable.
    void wait(int other_descriptor) const;

    /// Nothing for bytes that are no key. Throws `ProgramExit` at the end of the input.
    std::optional<Key> read();

    /// The terminal's replies, as far as that to a request for its attributes. Keys that are typed
    /// in between are kept.
    std::string read_replies();

private:
    using Patience = std::chrono::milliseconds;

    bool readable_within(Patience patience) const;
    std::optional<char> take();
    std::optional<char> peek();
    std::optional<Key> decode(std::string& unknown_sequences);
    std::string take_sequence();

    int descriptor_;
    std::optional<char> peeked_;
    std::deque<Key> typed_ahead_;
    Utf8Decoder utf8_;
};

}  // namespace vantorel
