// Starts another program, never through a shell, and waits for its end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

enum class Captured {
    errors,      ///< it shares the keyboard and the display
    all_output,  ///< and it gets no input
};

/// The program that COMSPEC names, through which all others are then started; empty for none.
std::string command_interpreter();

/// Gives each captured line to `on_line`, then the exit status: 128 and the signal's number if one
/// ended the program, nothing if it could not be started.
std::optional<int> run_child(std::string_view program, Captured captured,
                             const std::function<void(std::string_view)>& on_line);

/// The exit status, as above, from what `waitpid` reports.
int exit_status_of(int wait_status);

}  // namespace vantorel
