// A disk that fills up: a limit on the size of the files that the tests write.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace vantorel::test {

/// While it lasts, no file that this process writes grows beyond a size, as on a full disk: a write
/// beyond it fails as one that finds no room.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes) : ignored_signal_{std::signal(SIGXFSZ, SIG_IGN)} {
        ::getrlimit(RLIMIT_FSIZE, &room_);
        rlimit full = room_;
        full.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        make_room();
        std::signal(SIGXFSZ, ignored_signal_);
    }

    void make_room() const { ::setrlimit(RLIMIT_FSIZE, &room_); }

private:
    rlimit room_{};
    void (*ignored_signal_)(int);
};

}  // namespace vantorel::test
