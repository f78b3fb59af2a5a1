// An open file of the host, closed with its owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vantorel {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_{number} {}
    Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }
    std::uintmax_t size() const;

    /// Opened so as not to wait, it waits from now on as it reads and writes; false on a failure.
    bool make_blocking() const;

private:
    int number_ = -1;
};

struct Pipe {
    Descriptor reading_end, writing_end;
};

Pipe open_pipe(int flags = 0);

/// Opens standard input, output and error where they are closed, on /dev/null, as if the program
/// had been started so. Comes first, before anything else is opened: whatever was opened next
/// would take their numbers, and the keyboard would wait on the program's own pipe or the screen
/// be written into one of its files.
void open_closed_standard_descriptors();

/// Appends up to `most` bytes to `bytes` and gives their number: 0 at the end, -1 on a failure.
std::ptrdiff_t read_some(int descriptor, std::string& bytes, std::size_t most);

/// Writes `bytes` and returns those that could not be written; `errno` then tells why.
std::string_view write_all(int descriptor, std::string_view bytes);

/// The same for a file or a device: where it is a pipe whose reader has gone, the write fails with
/// EPIPE rather than ending the program, so that nothing the program holds is lost for it.
std::string_view write_all_to_file(int descriptor, std::string_view bytes);

}  // namespace vantorel
