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
    return "unknown error";
}

}  // namespace

DeviceError::DeviceError(ErrorCode code, std::string_view file_name, int step)
    : DeviceError{code, file_name, {}, step} {}

DeviceError::DeviceError(ErrorCode code, std::string_view file_name, std::string places_searched,
                         int step)
    : std::runtime_error{std::string{file_name}
                             .append(": ")
                             .append(description(code))
                             .append(places_searched.empty() ? "" : "\n" + places_searched)},
      code_{code},
      step_{step},
      places_searched_{std::move(places_searched)} {}

bool attempt(const ErrorHandler& handler, const std::function<void()>& step) {
    for (;;) {
        try {
            step();
            return true;
        } catch (const DeviceError& error) {
            if (!handler) throw;
            const Recovery recovery = handler(error);
            if (recovery == Recovery::skip) return false;
            if (recovery == Recovery::end) throw ProgramExit{ProgramExit::failure};
        }
    }
}

}  // namespace vantorel
