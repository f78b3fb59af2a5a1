#include "console/host/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/environment.h"
#include "console/host/descriptor.h"
#include "console/host/paths.h"
#include "console/host/terminal_mode.h"

namespace vantorel {
namespace {

/// Empty if there is no such program.
std::vector<std::string> command_for(std::string_view program) {
    if (const std::string interpreter = command_interpreter(); !interpreter.empty()) {
        return {interpreter, "/C", std::string{program}};
    }
    if (const auto path = find_program(program)) return {path->native()};
    return {};
}

std::optional<pid_t> spawn(std::vector<std::string> command, Captured captured, int capture,
                           const sigset_t& mask) {
    if (command.empty()) return std::nullopt;
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, capture, STDERR_FILENO);
    if (captured == Captured::all_output) {
        ::posix_spawn_file_actions_adddup2(&actions, capture, STDOUT_FILENO);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    // A started program begins as if started from a shell: with the mask from before the start
    // and with the default handlers, also for the signals that this program ignores.
    sigset_t defaults;
    ::sigfillset(&defaults);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    ::posix_spawnattr_setsigmask(&attributes, &mask);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    pid_t child = 0;
    const int error =
        ::posix_spawnp(&child, arguments[0], &actions, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional{child} : std::nullopt;
}

/// Waits until the child has ended, and leaves it to be reaped.
void await_end(pid_t child) {
    siginfo_t ended{};
    const auto id = static_cast<id_t>(child);
    while (::waitid(P_PID, id, &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) continue;
}

void read_lines(int descriptor, const std::function<void(std::string_view)>& on_line) {
    std::string pending;
    while (read_some(descriptor, pending, 4096) > 0) {
        for (std::size_t end = 0; (end = pending.find('\n')) != std::string::npos;) {
            on_line(std::string_view{pending}.substr(0, end));
            pending.erase(0, end + 1);
        }
    }
    if (!pending.empty()) on_line(pending);
}

}  // namespace

std::string command_interpreter() {
    return setting("COMSPEC");
}

std::optional<int> run_child(std::string_view program, Captured captured,
                             const std::function<void(std::string_view)>& on_line) {
    // A signal from the keyboard goes to the child and to this program alike. Between the start
    // and the record, and between the reaping and the forgetting, it would end this one instead,
    // or have its handler pass an end on to a process id that is no longer the child's.
    Pipe capture = open_pipe();
    std::optional<pid_t> child;
    {
        const SignalsHeld held;
        child = spawn(command_for(program), captured, capture.writing_end.number(),
                      held.previous_mask());
        if (!child) return std::nullopt;
        TerminalMode::set_child(*child);
    }
    capture.writing_end = {};
    read_lines(capture.reading_end.number(), on_line);
    await_end(*child);

    int wait_status = 0;
    const SignalsHeld held;
    ::waitpid(*child, &wait_status, 0);
    TerminalMode::set_child(0);
    return exit_status_of(wait_status);
}

int exit_status_of(int wait_status) {
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

}  // namespace vantorel
