// Runs the real executables: on piped keys, or on a pseudo-terminal.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/host/descriptor.h"

namespace vantorel::test {

/// Where the programs under test lie: VANTOREL_TEST_BIN, or else the build tree's bin/.
std::filesystem::path program_folder();

struct Finished {
    int exit_status = 0;  ///< 128 and the signal's number if one ended it
    std::string output;
    std::string errors;
    double processor_seconds = 0;
    double peak_megabytes = 0;
};

/// Runs a command from PATH, on which a `Sandbox` puts the suite, with `input` on a pipe and
/// without the standard descriptors in `closed`. One that is silent for longer than a test's
/// patience is killed.
Finished run_process(const std::vector<std::string>& command, std::string_view input = {},
                     std::initializer_list<int> closed = {});

/// Runs `command` as `run_process` does, under ever larger limits of memory: from too little to
/// load the program to enough for it to reach its end with status 0 or 3. Gives the runs between,
/// each of which ran out of memory somewhere. `before_each` prepares the folder for a run.
std::vector<Finished> runs_short_of_memory(
    const std::vector<std::string>& command, std::string_view input = {},
    const std::function<void()>& before_each = [] {});

/// Who leads the session of a pseudo-terminal: the command itself, or a shell that runs it as its
/// foreground job. Only a job is stopped by Ctrl-Z: the system discards a stop sent to a process
/// group that has no parent in the session outside it, as the session leader's has not. The shell
/// then takes the terminal back, with the modes that the job left it in, and writes `job_stopped`
/// on a line of its own; the line "fg" gives the terminal back to the job and continues it. It ends
/// with the job's exit status.
enum class Leader { command, shell };

inline constexpr std::string_view job_stopped = "[1]+  Stopped";

/// A command on a pseudo-terminal of its own.
class TerminalProcess {
public:
    explicit TerminalProcess(const std::vector<std::string>& command, int rows = 25,
                             Leader leader = Leader::command);
    TerminalProcess(const TerminalProcess&) = delete;
    TerminalProcess& operator=(const TerminalProcess&) = delete;
    ~TerminalProcess();

    void type(std::string_view bytes);
    void send_signal(int signal) const;
    /// The terminal's size in cells, and in pixels where it tells them.
    void resize(int rows, int columns, int pixel_width = 0, int pixel_height = 0);

    /// Whether `bytes` come, after those last awaited, before the program ends or patience does.
    bool await(std::string_view bytes);

    /// Whether what the terminal has received comes to satisfy `done` before the program ends or
    /// patience does.
    bool await_until(const std::function<bool(std::string_view received)>& done);

    /// All that the terminal has received so far.
    std::string_view received() const { return output_; }

    /// Waits for the end of the program.
    Finished finish();

    /// Whether the terminal echoes and edits lines, as a shell needs it to.
    bool is_cooked() const;

private:
    bool read_output();

    Descriptor master_;
    pid_t child_ = -1;
    std::string output_;
    std::size_t awaited_ = 0;
};

}  // namespace vantorel::test
