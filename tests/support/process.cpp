/*
 * Starts programs in child processes, on three pipes with run_process or on a pseudo-terminal with
 * TerminalProcess, and gathers their output and resource use. Both ways fork, let become turn the
 * child into the program, feed input in chunks while reading output, and reap the child in
 * await_end. A wait for output beyond patience_in_milliseconds gets the child killed. In
 * TerminalProcess, output_ grows with what is received, and awaited_ marks how far it has been
 * matched.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>
#include <utility>

#include "console/environment.h"
#include "console/host/child.h"
#include "tests/support/not_files.h"

namespace vantorel::test {
namespace {

constexpr int patience_in_milliseconds = 30'000;
constexpr std::size_t chunk_size = 4096;

[[noreturn]] void become(std::vector<std::string> command) {
    // One element more than there are words: the last stays null, which ends the list for execvp.
    // The pointers lead into `command`, which must live until then.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    // As from a terminal's shell, whatever the tests were started under: nohup, for one, leaves
    // SIGHUP ignored, and a program keeps an ignored signal ignored.
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGTSTP})
        std::signal(signal, SIG_DFL);
    // A signal mask survives exec, so signals blocked in the tests would stay blocked in the
    // program.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Has to come before execvp, which is where a superuser's process would regain the
    // permissions.
    keep_permissions_denied();
    ::execvp(arguments[0], arguments.data());
    ::_exit(127);
}

/// Reads the terminal up to the line "fg". False once the terminal has gone.
bool await_fg() {
    std::string line;
    char byte = 0;
    // Byte by byte, so that nothing behind the line "fg" is taken from the job that is to read it.
    while (::read(STDIN_FILENO, &byte, 1) == 1) {
        if (byte != '\n') {
            line += byte;
        } else if (std::exchange(line, {}) == "fg") {
            return true;
        }
    }
    return false;
}

/// Leads the terminal's session as a shell does, with `command` as its job in a process group of
/// its own; see `Leader::shell`.
[[noreturn]] void lead_as_shell(const std::vector<std::string>& command) {
    std::signal(SIGTTOU, SIG_IGN);  // which would stop a shell that takes the terminal back
    // Both sides of the fork set the job's group and hand it the terminal, so it does not matter
    // which of them runs first.
    const pid_t job = ::fork();
    if (job == 0) {
        // The job takes the terminal itself too, so that it cannot read it before the shell has
        // given it.
        ::setpgid(0, 0);
        ::tcsetpgrp(STDIN_FILENO, ::getpid());
        // Not earlier, since taking the terminal from the background would stop the job. Not left
        // out either: become does not reset this signal, and an ignored one stays ignored through
        // exec.
        std::signal(SIGTTOU, SIG_DFL);
        become(command);
    }
    ::setpgid(job, job);
    ::tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int wait_status = 0;
        // WUNTRACED makes waitpid return when the job is stopped as well as when it ends.
        if (::waitpid(job, &wait_status, WUNTRACED) != job) ::_exit(127);
        if (!WIFSTOPPED(wait_status)) ::_exit(exit_status_of(wait_status));
        ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
        write_all(STDOUT_FILENO, "\n" + std::string{job_stopped} + "\n");
        // With the terminal gone the job is hung up. It is stopped, so it needs SIGCONT before it
        // can act on SIGHUP.
        if (!await_fg()) {
            ::kill(-job, SIGHUP);
            ::kill(-job, SIGCONT);
            ::_exit(128 + SIGHUP);
        }
        ::tcsetpgrp(STDIN_FILENO, job);
        ::kill(-job, SIGCONT);
    }
}

void await_end(pid_t child, Finished& finished) {
    int wait_status = 0;
    rusage usage{};
    ::wait4(child, &wait_status, 0, &usage);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    finished.exit_status = exit_status_of(wait_status);
    finished.processor_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // Linux counts ru_maxrss in kilobytes: 20480 gives 20.
    finished.peak_megabytes = usage.ru_maxrss / 1024.0;
}

/// Writes what the descriptor takes at once, and gives the rest; none if nobody reads any more.
std::string_view feed(int descriptor, std::string_view bytes) {
    // One chunk at most, so that the caller soon gets back to reading: of 10000 bytes, 5904 are
    // left after a full write.
    const ssize_t written = ::write(descriptor, bytes.data(), std::min(bytes.size(), chunk_size));
    // EAGAIN hands back the same bytes for another try. Another error gives an empty view, which
    // callers take as input that is used up.
    if (written < 0) return errno == EAGAIN ? bytes : std::string_view{};
    return bytes.substr(written);
}

}  // namespace

std::filesystem::path program_folder() {
    return setting("VANTOREL_TEST_BIN", PROGRAM_FOLDER);
}

Finished run_process(const std::vector<std::string>& command, std::string_view input,
                     std::initializer_list<int> closed) {
    // A child may end without reading its input; the write then fails with EPIPE instead of
    // killing the tests. become sets the default again for the child.
    std::signal(SIGPIPE, SIG_IGN);
    std::array<Pipe, 3> pipes{open_pipe(), open_pipe(), open_pipe()};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipes[0].reading_end.number(), STDIN_FILENO);
        ::dup2(pipes[1].writing_end.number(), STDOUT_FILENO);
        ::dup2(pipes[2].writing_end.number(), STDERR_FILENO);
        // After the dup2 calls, which would open the descriptor again.
        for (const int descriptor : closed) ::close(descriptor);
        become(command);
    }
    // While the parent held a writing end of the output pipes, it would never see the end of the
    // output.
    pipes[0].reading_end = {};
    pipes[1].writing_end = {};
    pipes[2].writing_end = {};

    Finished finished;
    // Input and both outputs share one loop, so a child that fills one pipe is not left waiting
    // while the parent is busy with another.
    while (pipes[1].reading_end || pipes[2].reading_end) {
        // Closing the pipe is what tells the child that its input has ended. Empty input is closed
        // on the first pass.
        if (input.empty()) pipes[0].writing_end = {};
        std::array<pollfd, 3> ends{{{pipes[0].writing_end.number(), POLLOUT, 0},
                                    {pipes[1].reading_end.number(), POLLIN, 0},
                                    {pipes[2].reading_end.number(), POLLIN, 0}}};
        if (::poll(ends.data(), ends.size(), patience_in_milliseconds) == 0) {
            ::kill(child, SIGKILL);
            break;
        }
        // Not just POLLOUT: an error shows here when the child has closed its input, and feed then
        // drops the rest.
        if (ends[0].revents != 0) input = feed(ends[0].fd, input);
        for (const auto& [i, text] : {std::pair{1, &finished.output}, {2, &finished.errors}}) {
            // Reads on a hang-up too, so output left in the pipe is collected before the end of it
            // closes this side.
            if (ends[i].revents != 0 && read_some(ends[i].fd, *text, chunk_size) <= 0) {
                pipes[i].reading_end = {};
            }
        }
    }
    await_end(child, finished);
    return finished;
}

// Finds the memory limits under which the command loads but does not get through. A coarse search
// in steps of 512 kB finds the first limit at which it loads; a fine one in steps of 16 kB
// collects runs from there until one ends normally. before_each runs ahead of the coarse attempts
// as well.
std::vector<Finished> runs_short_of_memory(const std::vector<std::string>& command,
                                           std::string_view input,
                                           const std::function<void()>& before_each) {
    constexpr int could_not_load = 127;
    constexpr int plenty = 1'000'000;  // kB
    const auto run_within = [&](int kilobytes) {
        before_each();
        // sh takes the first word after the script as $0 and the others as $@, so exec replaces
        // the shell with the command under the limit just set.
        std::vector<std::string> limited = {
            "sh", "-c", "ulimit -v " + std::to_string(kilobytes) + "; exec \"$0\" \"$@\""};
        limited.insert(limited.end(), command.begin(), command.end());
        return run_process(limited, input);
    };
    int kilobytes = 1024;
    while (kilobytes < plenty && run_within(kilobytes).exit_status == could_not_load) {
        kilobytes += 512;
    }
    std::vector<Finished> runs;
    // Starts one coarse step back: if 3072 was the first to load, the series is 2560, 2576 and so
    // on.
    for (kilobytes -= 512; kilobytes < plenty; kilobytes += 16) {
        Finished run = run_within(kilobytes);
        // Status 3 is how these programs end when their input runs out, so it counts as having had
        // enough memory.
        if (run.exit_status == 0 || run.exit_status == 3) break;
        if (run.exit_status != could_not_load) runs.push_back(std::move(run));
    }
    return runs;
}

TerminalProcess::TerminalProcess(const std::vector<std::string>& command, int rows, Leader leader) {
    const winsize size{static_cast<unsigned short>(rows), 80, 0, 0};
    int master = -1;
    // The child gets the new terminal as its standard descriptors and leads a session on it.
    // Neither function called for the child returns, so what follows runs in the parent.
    child_ = ::forkpty(&master, nullptr, nullptr, &size);
    if (child_ == 0 && leader == Leader::shell) lead_as_shell(command);
    if (child_ == 0) become(command);
    master_ = Descriptor{master};
    ::fcntl(master, F_SETFL, O_NONBLOCK);
}

TerminalProcess::~TerminalProcess() {
    // Guards more than a needless call: after finish child_ is -1, and kill with -1 signals every
    // process that it may.
    if (child_ <= 0) return;
    ::kill(-child_, SIGKILL);
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
}

void TerminalProcess::type(std::string_view bytes) {
    while (!bytes.empty()) {
        // Waits for both directions, because a program that is blocked on writing its output would
        // not read the keys.
        pollfd end{master_.number(), POLLIN | POLLOUT, 0};
        if (::poll(&end, 1, patience_in_milliseconds) <= 0 || (end.revents & POLLHUP) != 0) return;
        if ((end.revents & POLLIN) != 0) read_output();
        if ((end.revents & POLLOUT) != 0) bytes = feed(master_.number(), bytes);
    }
}

void TerminalProcess::send_signal(int signal) const {
    ::kill(child_, signal);
}

void TerminalProcess::resize(int rows, int columns, int pixel_width, int pixel_height) {
    const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns),
                       static_cast<unsigned short>(pixel_width),
                       static_cast<unsigned short>(pixel_height)};
    ::ioctl(master_.number(), TIOCSWINSZ, &size);
}

bool TerminalProcess::await(std::string_view bytes) {
    std::size_t place = 0;
    // Looks through what has come in already before waiting for more. The search restarts at
    // awaited_, so a text split over two reads is found.
    while ((place = output_.find(bytes, awaited_)) == std::string::npos) {
        if (!read_output()) return false;
    }
    awaited_ = place + bytes.size();
    return true;
}

bool TerminalProcess::await_until(const std::function<bool(std::string_view received)>& done) {
    // Gets the whole output since the start, not just what came after the last match.
    while (!done(output_)) {
        if (!read_output()) return false;
    }
    awaited_ = output_.size();
    return true;
}

Finished TerminalProcess::finish() {
    while (read_output()) continue;
    Finished finished{.output = output_};
    // Once reaped, the process number may be given to another process, so child_ is cleared to
    // keep the destructor from signalling it.
    await_end(std::exchange(child_, -1), finished);
    return finished;
}

bool TerminalProcess::is_cooked() const {
    termios settings{};
    ::tcgetattr(master_.number(), &settings);
    // Line-wise input and echo, as a shell expects them. If the settings cannot be read they stay
    // zero, and the answer is false.
    return (settings.c_lflag & ICANON) != 0 && (settings.c_lflag & ECHO) != 0;
}

bool TerminalProcess::read_output() {
    pollfd end{master_.number(), POLLIN, 0};
    // A terminal that has hung up also ends the wait; the read then fails and gives false.
    if (::poll(&end, 1, patience_in_milliseconds) > 0) {
        return read_some(master_.number(), output_, chunk_size) > 0;
    }
    send_signal(SIGKILL);
    return false;
}

}  // namespace vantorel::test
