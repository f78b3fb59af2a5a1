/*
 * Wraps the host's calls on open files so that interrupted calls and partial writes are dealt with
 * here. Failures come back as return values, except that a pipe that cannot be opened throws.
 */
#include "console/host/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>

namespace vantorel {

Descriptor::~Descriptor() {
    // A default or moved-from descriptor holds -1 and owns nothing.
    if (number_ >= 0) ::close(number_);
}

std::uintmax_t Descriptor::size() const {
    struct stat status {};
    return ::fstat(number_, &status) == 0 ? status.st_size : 0;
}

// The flag belongs to the open file itself, so duplicates of this descriptor are affected too.
bool Descriptor::make_blocking() const {
    const int flags = ::fcntl(number_, F_GETFL);
    return flags >= 0 && ::fcntl(number_, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

Pipe open_pipe(int flags) {
    std::array<int, 2> ends{};
    // Without O_CLOEXEC a started program would inherit the writing end, and the reader would not
    // see the end of input until that program closed it.
    if (::pipe2(ends.data(), flags | O_CLOEXEC) != 0) {
        throw std::system_error{errno, std::generic_category(), "cannot open a pipe"};
    }
    return {Descriptor{ends[0]}, Descriptor{ends[1]}};
}

void open_closed_standard_descriptors() {
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(number, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest number free, as those below are open.
        const int opened = ::open("/dev/null", number == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // If the number is already the wanted one, closing it below would undo the opening.
        if (opened < 0 || opened == number) continue;
        ::dup2(opened, number);
        ::close(opened);
    }
}

std::string_view write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno == EAGAIN) {
            // The descriptor does not block, so this waits for room instead of spinning.
            pollfd writable{descriptor, POLLOUT, 0};
            ::poll(&writable, 1, -1);
        } else if (errno != EINTR) {
            break;
        }
    }
    return bytes;
}

std::string_view write_all_to_file(int descriptor, std::string_view bytes) {
    sigset_t pipe_signal;
    ::sigemptyset(&pipe_signal);
    ::sigaddset(&pipe_signal, SIGPIPE);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    sigset_t pending;
    ::sigpending(&pending);
    // A signal pending from before must stay so: equal signals do not queue, and taking this one
    // would swallow the earlier.
    const bool was_pending = ::sigismember(&pending, SIGPIPE) == 1;
    const std::string_view unwritten = write_all(descriptor, bytes);
    // Kept because the signal calls below may change errno, which the caller reads.
    const int host_error = errno;
    if (!unwritten.empty() && host_error == EPIPE && !was_pending) {
        // Taken here, the signal that this write raised never reaches the program.
        const timespec at_once{};
        ::sigtimedwait(&pipe_signal, nullptr, &at_once);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = host_error;
    return unwritten;
}

std::ptrdiff_t read_some(int descriptor, std::string& bytes, std::size_t most) {
    const std::size_t held = bytes.size();
    // Makes room behind the bytes already held, then cuts back to what arrived; at the end or on a
    // failure the string keeps its former contents.
    bytes.resize(held + most);
    ssize_t count = 0;
    do {
        count = ::read(descriptor, bytes.data() + held, most);
    } while (count < 0 && errno == EINTR);
    bytes.resize(count > 0 ? held + count : held);
    return count;
}

}  // namespace vantorel
