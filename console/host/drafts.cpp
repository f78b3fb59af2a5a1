#include "console/host/drafts.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include "console/host/ending_signals.h"

namespace vantorel {
namespace {

/// More than a program ever writes at once. A path too long for a place is not removed.
constexpr std::size_t most_drafts = 16;

struct Place {
    std::atomic<bool> taken = false;  // set once the path is whole, cleared before it changes
    std::array<char, PATH_MAX> path{};
};

/// Beside the terminal mode's, the suite's only mutable global: the handlers reach nothing else.
std::array<Place, most_drafts> drafts;

/// Runs with the default action already back in place.
void remove_drafts_and_end(int signal) {
    remove_drafts();
    ::raise(signal);
}

/// Where the current directory cannot be found, the path as it is.
std::string absolute_form(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? path : absolute).native();
}

}  // namespace

void note_draft(const std::filesystem::path& path) {
    const std::string absolute = absolute_form(path);
    if (absolute.size() >= PATH_MAX) return;
    for (Place& place : drafts) {
        if (place.taken) continue;
        std::memcpy(place.path.data(), absolute.c_str(), absolute.size() + 1);
        place.taken = true;
        return;
    }
}

void forget_draft(const std::filesystem::path& path) {
    const std::string absolute = absolute_form(path);
    for (Place& place : drafts) {
        if (place.taken && absolute == place.path.data()) {
            place.taken = false;
            return;
        }
    }
}

void remove_drafts() {
    const int interrupted_errno = errno;
    for (Place& place : drafts) {
        if (place.taken) ::unlink(place.path.data());
    }
    errno = interrupted_errno;
}

void remove_drafts_on_ending_signals() {
    for (const int signal : ending_signals) {
        struct sigaction present {};
        ::sigaction(signal, nullptr, &present);
        if (present.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = remove_drafts_and_end;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace vantorel
