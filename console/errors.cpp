/*
 * Puts failures into words and lets a program recover from them. A `DeviceError` gets its whole
 * text when it is made, from a code or from a cause, and keeps the code, the source line and an
 * explanation beside it. `attempt` runs a step, hands such an error to the handler, and then
 * repeats, skips or ends as the handler decides.
 */
#include "console/errors.h"

#include <string>
#include <utility>

namespace vantorel {
namespace {

std::string_view description(ErrorCode code) {
    switch (code) {
        case ErrorCode::device_fault: return "device fault";
        case ErrorCode::out_of_paper: return "out of paper";
        case ErrorCode::file_not_found: return "file not found";
        case ErrorCode::disk_full: return "disk full";
        case ErrorCode::bad_file_name: return "bad file name";
        case ErrorCode::device_unavailable: return "device unavailable";
        case ErrorCode::permission_denied: return "permission denied";
        case ErrorCode::disk_not_ready: return "disk not ready";
        case ErrorCode::disk_media_error: return "disk error";
    }
    // Reached only by a value that none of the cases names.
    return "unknown error";
}

std::string sentence(std::string_view file_name, HostCause cause) {
    std::string text{file_name};
    switch (cause) {
        case HostCause::folder: return text + " is a folder, not a file";
        case HostCause::named_pipe: return text + " is a named pipe, not a file";
        case HostCause::pipe_without_reader: return text + " is a named pipe that nothing reads";
        case HostCause::device: return text + " is a device, not a file";
        case HostCause::socket: return text + " is a socket, not a file";
        case HostCause::link_loop: return text + " is a loop of symbolic links";
        case HostCause::dangling_link: return text + " is a link to a file that does not exist";
        case HostCause::unreadable: return text + " cannot be read: permission denied";
        case HostCause::too_many_open_files: return text + ": too many open files";
    }
    return text;
}

}  // namespace

// The empty string is a std::string so that the constructor with places searched is chosen; the
// explanation then stays empty.
DeviceError::DeviceError(ErrorCode code, std::string_view file_name, int step)
    : DeviceError{code, file_name, std::string{}, step} {}

// The base class is built before the members, so the places are copied into the message before
// they are moved into the explanation.
DeviceError::DeviceError(ErrorCode code, std::string_view file_name, std::string places_searched,
                         int step)
    : std::runtime_error{std::string{file_name}
                             .append(": ")
                             .append(description(code))
                             .append(places_searched.empty() ? "" : "\n" + places_searched)},
      code_{code},
      step_{step},
      explanation_{std::move(places_searched)} {}

// By the time the explanation is set, the base class is complete and `what()` gives the finished
// sentence. Message and explanation are therefore the same here.
DeviceError::DeviceError(ErrorCode code, std::string_view file_name, HostCause cause, int step)
    : std::runtime_error{sentence(file_name, cause)},
      code_{code},
      step_{step},
      explanation_{what()} {}

bool attempt(const ErrorHandler& handler, const std::function<void()>& step) {
    for (;;) {
        try {
            // A retry runs the step again from its beginning, so a step should undo what it has
            // half done before it throws. Exceptions other than `DeviceError` leave the loop at
            // once.
            step();
            return true;
        } catch (const DeviceError& error) {
            // Passes on the same error, with its code and source line unchanged.
            if (!handler) throw;
            const Recovery recovery = handler(error);
            if (recovery == Recovery::skip) return false;
            // `ProgramExit` is not a std::exception, so handlers for those let it through to
            // `run_on`. A retry matches neither test and goes round the loop.
            if (recovery == Recovery::end) throw ProgramExit{ProgramExit::failure};
        }
    }
}

}  // namespace vantorel
