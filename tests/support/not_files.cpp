/*
 * Puts a folder, link, socket, pipe or unreadable file where a program looks for a plain one, and
 * takes it away again. The StandIn constructor makes the thing and notes its lstat data, with
 * which is_as_it_was compares later. A named pipe also gets a reader thread, which shares
 * received_ with the caller under mutex_. For a file without permission the calling thread gives
 * up two capabilities; keep_permissions_denied extends that to a program about to be run, and the
 * destructor takes them back.
 */
#include "tests/support/not_files.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

/// The permissions by which the superuser reads and writes what the file's mode denies it.
constexpr int bypasses[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Version 3 of the interface moves 64 capabilities as two sets of 32 bits, so the kernel fills two
// elements. Both bypasses have numbers below 32 and are found in data[0]. The 0 in the header
// means the calling thread.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};
};

Capabilities capabilities_of_this_thread() {
    Capabilities held;
    ::syscall(SYS_capget, &held.header, held.data.data());
    return held;
}

bool holds(std::uint32_t set, int capability) {
    return (set & (1U << capability)) != 0;
}

/// Takes the bypasses out of this thread's effective set; true if it held any.
bool drop_bypasses() {
    Capabilities held = capabilities_of_this_thread();
    bool dropped = false;
    for (const int capability : bypasses) {
        // Asked before the bit is cleared, and kept once true, so that one held bypass is enough.
        dropped = dropped || holds(held.data[0].effective, capability);
        held.data[0].effective &= ~(1U << capability);
    }
    // The permitted set stays as it is, which is what lets restore_bypasses raise the bits again.
    // A thread that held neither bypass skips the call.
    if (dropped && ::syscall(SYS_capset, &held.header, held.data.data()) != 0) {
        throw std::runtime_error{"cannot give up the superuser's permissions"};
    }
    return dropped;
}

void restore_bypasses() {
    Capabilities held = capabilities_of_this_thread();
    for (const int capability : bypasses) held.data[0].effective |= 1U << capability;
    ::syscall(SYS_capset, &held.header, held.data.data());
}

void make_socket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.native();
    // The terminating null must fit as well, so a name as long as sun_path is already too long.
    if (name.size() >= sizeof address.sun_path) throw std::runtime_error{"too long: " + name};
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int end = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding makes the file, which stays after the descriptor is closed. Had socket failed, bind
    // would fail on -1 too, so the one check below covers both.
    const int bound = ::bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(end);
    if (bound != 0) throw std::runtime_error{"cannot make the socket " + name};
}

}  // namespace

StandIn::StandIn(const NotAFile& thing, const std::string& name)
    : thing_{thing}, path_{fs::absolute(name)} {
    switch (thing.standing) {
        case Standing::folder: fs::create_directory(path_); break;
        case Standing::link_to_zero: fs::create_symlink("/dev/zero", path_); break;
        // The link's target is its own name, so following it leads back to it.
        case Standing::link_loop: fs::create_symlink(path_.filename(), path_); break;
        // Where the file would be made through the link, had anybody followed it.
        case Standing::link_to_nothing:
            fs::create_symlink(path_.filename().native() + ".ELSEWHERE", path_);
            break;
        case Standing::socket: make_socket(path_); break;
        case Standing::without_permission:
            // The temporary stream is closed at the end of this statement, so the text is in the
            // file before its permissions go.
            std::ofstream{path_} << "kept\r\n";
            fs::permissions(path_, fs::perms::none);
            bypass_dropped_ = drop_bypasses();
            break;
        case Standing::pipe_without_reader:
        case Standing::named_pipe:
            if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error{"cannot make " + name};
            break;
    }
    ::lstat(path_.c_str(), &made_);
    if (thing.standing != Standing::named_pipe) return;
    // Held for reading and writing, it never waits and never sees the end of its input.
    pipe_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // The wait of 20 ms bounds how long the thread takes to notice a request to stop.
    reader_ = std::jthread{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{pipe_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) > 0) drain();
        }
    }};
}

StandIn::~StandIn() {
    // The thread must have ended before the pipe is closed, since it polls and reads that
    // descriptor.
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
        ::close(pipe_);
    }
    if (bypass_dropped_) restore_bypasses();
    std::error_code ignored;
    fs::remove(path_, ignored);
    fs::remove(path_.native() + ".ELSEWHERE", ignored);
}

void StandIn::drain() {
    // Held over reading and appending together: the reader thread and received() both drain, and
    // their chunks must be stored in the order read. The descriptor does not block, so an empty
    // pipe ends the loop.
    const std::lock_guard lock{mutex_};
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = ::read(pipe_, bytes.data(), bytes.size())) > 0;) {
        received_.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

std::string StandIn::received() {
    // Fetches what the reader thread has not got to yet. drain releases the mutex before it is
    // locked again here, as a std::mutex cannot be locked twice by one thread.
    drain();
    const std::lock_guard lock{mutex_};
    return received_;
}

bool StandIn::is_as_it_was() const {
    struct stat now {};
    std::error_code ignored;
    // lstat looks at a link itself, not at its target. A new inode tells of a replacement, size
    // and time of a write, and the last condition of a file made through the link to nothing.
    return ::lstat(path_.c_str(), &now) == 0 && now.st_ino == made_.st_ino &&
           now.st_mode == made_.st_mode && now.st_size == made_.st_size &&
           now.st_mtim.tv_sec == made_.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == made_.st_mtim.tv_nsec &&
           !fs::exists(fs::symlink_status(path_.native() + ".ELSEWHERE", ignored));
}

void keep_permissions_denied() {
    const Capabilities held = capabilities_of_this_thread();
    for (const int capability : bypasses) {
        // Permitted but not effective is the state that drop_bypasses leaves. A superuser's exec
        // would make such a capability effective again unless it is gone from the bounding set,
        // and that cannot be undone, so this belongs in the child.
        if (holds(held.data[0].permitted, capability) &&
            !holds(held.data[0].effective, capability)) {
            ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        }
    }
}

}  // namespace vantorel::test
