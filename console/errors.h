// Failures of files and devices, and how a program recovers from them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantorel {

enum class ErrorCode {
    device_fault = 25,
    out_of_paper = 27,
    file_not_found = 53,
    disk_full = 61,
    bad_file_name = 64,
    device_unavailable = 68,
    permission_denied = 70,
    disk_not_ready = 71,
    disk_media_error = 72,
};

/// What the host found in the place of a file, or lacked, where the suite's codes cannot say it.
enum class HostCause {
    folder,
    named_pipe,
    pipe_without_reader,
    device,
    socket,
    link_loop,
    dangling_link,
    unreadable,
    too_many_open_files,
};

/// Thrown by every file and printer operation that fails. Reads "WELLS.H2O: disk full", and below
/// that the places searched, if any; or, with a cause, "WELLS.H2O is a folder, not a file".
class DeviceError : public std::runtime_error {
public:
    DeviceError(ErrorCode code, std::string_view file_name, int step = __builtin_LINE());
    DeviceError(ErrorCode code, std::string_view file_name, std::string places_searched,
                int step = __builtin_LINE());
    DeviceError(ErrorCode code, std::string_view file_name, HostCause cause,
                int step = __builtin_LINE());

    ErrorCode error_code() const { return code_; }

    /// The source line of the operation that failed.
    int step() const { return step_; }

    /// What the user is told beside the program's own words, in lines: where a missing file of
    /// the suite's own was looked for, or the cause. Empty for other failures.
    const std::string& explanation() const { return explanation_; }

private:
    ErrorCode code_;
    int step_;
    std::string explanation_;
};

/// Thrown to end the program from any depth, tidily and without a message.
struct ProgramExit {
    static constexpr int failure = 1;
    static constexpr int input_ended = 3;

    int status = 0;
};

enum class Recovery { retry, skip, end };

/// Tells the user of a failure and decides how to go on.
using ErrorHandler = std::function<Recovery(const DeviceError&)>;

/// Runs `step` until it succeeds (true) or the handler skips it (false). `Recovery::end` throws
/// `ProgramExit`. Without a handler, the error goes to the caller.
bool attempt(const ErrorHandler& handler, const std::function<void()>& step);

}  // namespace vantorel
