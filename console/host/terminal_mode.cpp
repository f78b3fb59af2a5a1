#include "console/host/terminal_mode.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <string_view>

#include "console/host/drafts.h"
#include "console/host/ending_signals.h"

namespace vantorel {
namespace {

// The alternate screen, without line wrap; and back.
constexpr std::string_view enter_sequence = "\x1B[?1049h\x1B[?7l\x1B[?25l";
constexpr std::string_view leave_sequence = "\x1B[0m\x1B[2J\x1B[H\x1B[?7h\x1B[?25h\x1B[?1049l";

/// How long a started program is given to end when this one is ended by a signal.
constexpr int child_grace_milliseconds = 3000;

/// With the table of drafts, the suite's only mutable globals: a signal handler can reach nothing
/// else.
struct {
    termios cooked{};
    bool has_keyboard = false;
    bool has_display = false;
    std::atomic<bool> keyboard_taken = false;
    std::atomic<bool> display_taken = false;
    std::atomic<int> redraws = -1;
    std::atomic<pid_t> child = 0;
    std::atomic<bool> ending_child = false;
    std::atomic<const char*> image_removal = "";
} shared;

void request_redraw(int /*signal*/ = 0) {
    const int interrupted_errno = errno;
    [[maybe_unused]] const ssize_t best_effort = ::write(shared.redraws, "", 1);
    errno = interrupted_errno;
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_NODEFER;
    ::sigaction(signal, &action, nullptr);
}

/// A signal that the program was started to ignore, or that a debugging tool watches, stays so.
void handle_if_default(int signal, void (*handler)(int)) {
    struct sigaction present {};
    ::sigaction(signal, nullptr, &present);
    if (present.sa_handler == SIG_DFL) handle(signal, handler);
}

/// Asks the started program to end, and ends it for good if it has not after the grace, or at once
/// if an ending signal came again while it was asked.
void end_child(pid_t child) {
    if (shared.ending_child.exchange(true)) {
        ::kill(child, SIGKILL);
    } else {
        ::kill(child, SIGTERM);
        const timespec step{.tv_sec = 0, .tv_nsec = 20'000'000};
        constexpr int steps = child_grace_milliseconds / 20;
        for (int waited = 0; waited < steps && ::waitpid(child, nullptr, WNOHANG) == 0; ++waited) {
            ::nanosleep(&step, nullptr);
        }
        ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
}

void die(int signal) {
    if (const pid_t child = shared.child; child > 0) {
        const bool from_keyboard = signal == SIGINT || signal == SIGQUIT;
        if (from_keyboard && !shared.keyboard_taken) return;
        end_child(child);
    }
    handle(signal, SIG_DFL);
    TerminalMode::give_back();
    remove_drafts();
    ::raise(signal);
}

void suspend(int signal) {
    const int interrupted_errno = errno;
    const bool had_keyboard = shared.keyboard_taken;
    const bool had_display = shared.display_taken;
    TerminalMode::give_back();
    handle(signal, SIG_DFL);
    ::raise(signal);
    handle(signal, suspend);
    if (had_display) {
        TerminalMode::take_over();
    } else if (had_keyboard) {
        TerminalMode::take_keyboard();
    }
    errno = interrupted_errno;
}

}  // namespace

TerminalMode::TerminalMode() : redraws_{open_pipe(O_NONBLOCK)} {
    shared.has_keyboard = ::tcgetattr(STDIN_FILENO, &shared.cooked) == 0;
    shared.has_display = ::isatty(STDOUT_FILENO) != 0;
    shared.redraws = redraws_.writing_end.number();
    for (const int signal : ending_signals) handle_if_default(signal, die);
    handle_if_default(SIGTSTP, suspend);
    handle(SIGWINCH, request_redraw);
    take_over();
}

TerminalMode::~TerminalMode() {
    give_back();
    shared.redraws = -1;
}

void TerminalMode::give_back() {
    if (shared.display_taken.exchange(false) && shared.has_display) {
        write_all(STDOUT_FILENO, "\x1B\\");  // ends an image that a signal broke off
        write_all(STDOUT_FILENO, shared.image_removal.load());
        write_all(STDOUT_FILENO, leave_sequence);
    }
    if (shared.keyboard_taken.exchange(false) && shared.has_keyboard) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &shared.cooked);
    }
}

void TerminalMode::take_over() {
    take_keyboard();
    if (shared.display_taken.exchange(true)) return;
    if (shared.has_display) write_all(STDOUT_FILENO, enter_sequence);
    request_redraw();
}

void TerminalMode::take_keyboard() {
    if (shared.keyboard_taken.exchange(true) || !shared.has_keyboard) return;
    termios raw = shared.cooked;
    raw.c_lflag &= ~tcflag_t{ICANON | ECHO | IEXTEN};
    raw.c_iflag &= ~tcflag_t{IXON};
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void TerminalMode::set_image_removal(const char* sequence) {
    shared.image_removal = sequence;
}

void TerminalMode::set_child(pid_t child) {
    shared.child = child;
}

bool TerminalMode::take_redraw_request() const {
    std::string requests;
    return read_some(redraw_descriptor(), requests, 4096) > 0;
}

SignalsHeld::SignalsHeld() {
    sigset_t held;
    ::sigemptyset(&held);
    for (const int signal : ending_signals) ::sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() {
    ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace vantorel
