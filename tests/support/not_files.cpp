#include "tests/support/not_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace vantorel::test {

namespace fs = std::filesystem;

StandIn::StandIn(const NotAFile& thing, const std::string& name) : path_{fs::absolute(name)} {
    switch (thing.standing) {
        case Standing::folder: fs::create_directory(path_); return;
        case Standing::link_to_zero: fs::create_symlink("/dev/zero", path_); return;
        case Standing::link_loop: fs::create_symlink(path_.filename(), path_); return;
        case Standing::named_pipe: break;
    }
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error{"cannot make " + name};
    pipe_ = ::open(path_.c_str(), O_PATH | O_CLOEXEC);
    writer_ = std::jthread{[path = path_](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int end = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
            if (end >= 0) {
                ::close(end);
            } else if (errno != EINTR) {
                return;
            }
        }
    }};
}

StandIn::~StandIn() {
    if (writer_.joinable()) {
        writer_.request_stop();
        // A reader of its own lets the writer's last wait end, also where the name is gone.
        const std::string pipe = "/proc/self/fd/" + std::to_string(pipe_);
        const int end = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (end >= 0) ::close(end);
        ::close(pipe_);
    }
    std::error_code ignored;
    fs::remove(path_, ignored);
}

}  // namespace vantorel::test
