/*
 * Two policies for a DeviceError live here, each giving a Recovery to attempt(). One skips a step
 * or ends the program, and the other retries a write once the user has acted. Errors that the
 * retry policy throws on from inside an attempt_step() reach the first policy there.
 */
#include "speciation_input/screens/error_handler.h"

namespace vantorel::speciation_input {

Recovery handle_input_prep_error(Console& console, const DeviceError& error) {
    const ErrorCode code = error.error_code();
    if (code == ErrorCode::file_not_found || code == ErrorCode::bad_file_name ||
        code == ErrorCode::device_unavailable) {
        // What stands in the place of a file is told before the program goes on without it.
        if (!error.explanation().empty()) {
            // The explanation decides whether the user is stopped: with an empty one the step is
            // skipped at once, with no pause.
            console.screen().tab(1) << error.explanation() << '\n';
            console.pause("Press ENTER to continue ");
        }
        return Recovery::skip;
    }
    for (int beeps = 0; beeps < 3; ++beeps) console.beep();
    console.screen().tab(1) << error.what() << '\n'
                            << static_cast<int>(code) << error.step() << '\n';
    console.pause("Error # ");
    return Recovery::end;
}

ErrorHandler mend_write_errors(Console& console) {
    // The lambda holds a reference to the console, so the console must outlive each handler made
    // here.
    return [&console](const DeviceError& error) {
        const ErrorCode code = error.error_code();
        if (code != ErrorCode::disk_full && code != ErrorCode::permission_denied) throw error;
        console.beep();
        console.screen().tab(1) << error.what() << '\n';
        console.pause("Press ENTER when ready");
        return Recovery::retry;
    };
}

std::unique_ptr<OutputFile> open_output_file(Console& console, std::string_view name) {
    const ErrorHandler handler = mend_write_errors(console);
    std::unique_ptr<OutputFile> file;
    // The handler is passed twice: to attempt() for a failure to open, and to the file itself.
    attempt(handler, [&] { file = std::make_unique<OutputFile>(name, handler); });
    return file;
}

bool attempt_step(Console& console, const std::function<void()>& step) {
    return attempt(
        [&](const DeviceError& error) { return handle_input_prep_error(console, error); }, step);
}

}  // namespace vantorel::speciation_input
