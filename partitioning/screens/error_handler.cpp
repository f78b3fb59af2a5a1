/*
 * Turns a device failure into a message for the user and a decision for the code that met it:
 * skip, retry or end. The handler notes the failure in the store, then shows the message and waits
 * for ENTER before it answers.
 */
#include "partitioning/screens/error_handler.h"

#include <string_view>

#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

struct MendableError {
    ErrorCode code;
    std::string_view message;
};

// A code listed here leads to a retry, and one left out ends the routine, unless it is the missing
// file handled separately.
constexpr MendableError mendable_errors[] = {
    {ErrorCode::disk_not_ready, "Put disk in drive \n"},
    {ErrorCode::device_fault, "Printer not selected"},
    {ErrorCode::out_of_paper, "Printer not on"},
    {ErrorCode::disk_media_error, "Bad disk"},
    {ErrorCode::permission_denied, "Disk write protected"},
    {ErrorCode::disk_full, "Disk full\n"},
};

Recovery handle_ecosystem_error(Console& console, const DeviceError& error) {
    Screen& screen = console.screen();
    console.beep();
    if (error.error_code() == ErrorCode::file_not_found) {
        screen << "There are no available files\n";
        if (!error.explanation().empty()) screen << error.explanation() << '\n';
        console.pause(press_enter);
        return Recovery::skip;
    }
    // The message and its prompt are one run of text, so what the host adds stands before them.
    if (!error.explanation().empty()) screen << error.explanation() << '\n';
    for (const auto& [code, message] : mendable_errors) {
        if (code != error.error_code()) continue;
        screen << message;
        console.pause("Press ENTER when ready");
        return Recovery::retry;
    }
    screen << "ERROR NUMBER = " << static_cast<int>(error.error_code()) << " AT LINE NUMBER "
           << error.step() << '\n';
    console.pause("Press ENTER to return to program");
    return Recovery::end;
}

}  // namespace

// The handler holds references to the console and the store, so both must outlive it and whatever
// keeps it.
ErrorHandler error_handler(Console& console, GlobalStore& store) {
    return [&console, &store](const DeviceError& error) {
        // Noted before the dialogue, so skipped and retried failures are recorded too; a later one
        // replaces it.
        store.last_error = {static_cast<int>(error.error_code()), error.step()};
        return handle_ecosystem_error(console, error);
    };
}

}  // namespace vantorel::partitioning
