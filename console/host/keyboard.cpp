/*
 * Bytes are taken one at a time and become keys, with ESC sequences looked up in a table. `decode`
 * takes a first byte and looks ahead through `peek` to tell whether the next belongs to the same
 * key; that byte stays in the pipe or file, or in `peeked_` where it cannot be put back.
 * `read_replies` uses the same decoder to gather sequences the table lacks, and queues real keys
 * in `typed_ahead_`, which `read` empties first. `ready` must be checked before `wait`, which
 * looks at neither the queue nor `peeked_`.
 */
#include "console/host/keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

#include "console/errors.h"
#include "console/host/descriptor.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

/// The bytes of one key come closer together than this, and a person's keys do not.
constexpr auto sequence_patience = 50ms;
constexpr auto reply_patience = 1000ms;
constexpr std::size_t longest_sequence = 256;

/// What follows ESC, as xterm, tmux, rxvt and the Linux console send it.
constexpr std::pair<std::string_view, Key> key_sequences[] = {
    {"[A", Key::up},    {"OA", Key::up},    {"[B", Key::down},  {"OB", Key::down},
    {"[C", Key::right}, {"OC", Key::right}, {"[D", Key::left},  {"OD", Key::left},
    {"[H", Key::home},  {"OH", Key::home},  {"[1~", Key::home}, {"[7~", Key::home},
    {"[F", Key::end},   {"OF", Key::end},   {"[4~", Key::end},  {"[8~", Key::end},
    {"[3~", Key::del},  {"OM", Key::enter}, {"OP", Key::f1},    {"OQ", Key::f2},
    {"OR", Key::f3},    {"OS", Key::f4},    {"[11~", Key::f1},  {"[12~", Key::f2},
    {"[13~", Key::f3},  {"[14~", Key::f4},  {"[[A", Key::f1},   {"[[B", Key::f2},
    {"[[C", Key::f3},   {"[[D", Key::f4},   {"[[E", Key::f5},   {"[15~", Key::f5},
    {"[17~", Key::f6},  {"[18~", Key::f7},  {"[19~", Key::f8},  {"[20~", Key::f9},
};

/// "[" and "O" begin sequences that a letter ends; "_" begins a reply that ESC \ ends.
bool is_complete(std::string_view sequence) {
    if (sequence.starts_with('_')) return sequence.ends_with("\x1B\\");
    // The second "[" of "[[" is itself above "@" and would end the Linux console's "[[A" one byte
    // early. "[15~" runs on through its digits, which lie below "@", and ends at "~".
    return sequence.size() > 1 && sequence != "[[" && sequence.back() >= '@';
}

/// The next byte of a pipe, left in the pipe.
std::optional<char> peek_into_pipe(int descriptor) {
    const Pipe copy = open_pipe();
    std::string byte;
    // `tee` copies the byte without consuming it. It fails on anything but a pipe, and `peek` then
    // turns to reading.
    if (::tee(descriptor, copy.writing_end.number(), 1, SPLICE_F_NONBLOCK) != 1) return {};
    read_some(copy.reading_end.number(), byte, 1);
    return byte[0];
}

}  // namespace

bool Keyboard::ready() const {
    return !typed_ahead_.empty() || readable_within(0ms);
}

void Keyboard::wait(int other_descriptor) const {
    // `poll` skips a negative descriptor, so -1 stands for no second source.
    std::array<pollfd, 2> sources{{{descriptor_, POLLIN, 0}, {other_descriptor, POLLIN, 0}}};
    ::poll(sources.data(), sources.size(), -1);
}

std::optional<Key> Keyboard::read() {
    if (typed_ahead_.empty()) {
        std::string ignored;
        return decode(ignored);
    }
    const Key key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
}

std::string Keyboard::read_replies() {
    std::string replies;
    // A reply of ESC [?62;4c is kept as "[?62;4c", whose "c" ends the loop. A terminal that does
    // not answer ends it after one patience.
    while (!replies.ends_with('c') && readable_within(reply_patience)) {
        if (const auto key = decode(replies)) typed_ahead_.push_back(*key);
    }
    return replies;
}

bool Keyboard::readable_within(Patience patience) const {
    if (peeked_) return true;
    pollfd source{descriptor_, POLLIN, 0};
    int count = 0;
    do {
        count = ::poll(&source, 1, static_cast<int>(patience.count()));
    } while (count < 0 && errno == EINTR);
    // A hang-up counts as readable too, so that `take` goes on to find the end of the input.
    return count > 0;
}

std::optional<char> Keyboard::take() {
    if (peeked_) return std::exchange(peeked_, std::nullopt);
    std::string byte;
    return read_some(descriptor_, byte, 1) == 1 ? std::optional{byte[0]} : std::nullopt;
}

std::optional<char> Keyboard::peek() {
    if (peeked_ || !readable_within(sequence_patience)) return peeked_;
    if (const auto byte = peek_into_pipe(descriptor_)) return byte;
    const std::optional<char> byte = take();
    // A file can step back over the byte; a terminal cannot seek, so its byte is held for the next
    // `take`.
    if (byte && ::lseek(descriptor_, -1, SEEK_CUR) < 0) peeked_ = byte;
    return byte;
}

std::optional<Key> Keyboard::decode(std::string& unknown_sequences) {
    const std::optional<char> byte = take();
    if (!byte) throw ProgramExit{ProgramExit::input_ended};
    const std::optional<char32_t> code_point = utf8_.take(*byte);
    if (!code_point) return std::nullopt;
    if (*byte == '\r' && peek() == '\n') take();
    if (*byte == '\r' || *byte == '\n') return Key::enter;
    if (*byte == '\x7F') return Key::backspace;
    if (*byte != '\x1B') {
        const std::optional<char> character = from_unicode(*code_point);
        return character ? std::optional{key_for(*character)} : std::nullopt;
    }
    const std::string sequence = take_sequence();
    if (sequence.empty()) return Key::escape;
    for (const auto& [known, key] : key_sequences) {
        if (sequence == known) return key;
    }
    unknown_sequences += sequence;
    return std::nullopt;
}

/// What follows an ESC as a part of it; empty if ESC was the whole key.
std::string Keyboard::take_sequence() {
    std::string sequence;
    while (!is_complete(sequence) && sequence.size() < longest_sequence) {
        // Silence gives a zero byte, which belongs to no sequence, so a lone ESC comes out empty.
        // After ESC x the x is left unread and becomes the next key.
        const char next = peek().value_or('\0');
        const bool belongs = sequence.empty()
                                 ? next == '[' || next == 'O' || next == '_'
                                 : next >= ' ' || (next == '\x1B' && sequence[0] == '_');
        if (!belongs) break;
        sequence += *take();
    }
    return sequence;
}

}  // namespace vantorel
