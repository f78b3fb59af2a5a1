/*
 * Turns a DeviceError into a message for the user and a Recovery for the code that failed.
 * handle_evaluation_error tries the cases in a fixed order: a missing file is skipped, a drive
 * fault lets the user insert a disk or give the drive up, a curable fault waits and is retried,
 * and anything else is reported as fatal. error_handler packs this into a callback, and
 * attempt_on_file also tells its caller whether a missing file or a given-up drive stopped the
 * step.
 */
#include "evaluation/screens/error_handler.h"

#include <algorithm>
#include <string_view>

namespace vantorel::evaluation {
namespace {

// Gives the message for a fault that the user can put right on the spot. nullopt sends the error
// on to the fatal report.
std::optional<std::string_view> curable_fault(ErrorCode error_code) {
    switch (error_code) {
        case ErrorCode::device_fault: return "Printer not selected";
        case ErrorCode::out_of_paper: return "Printer not on";
        case ErrorCode::disk_not_ready: return "Disk not ready";
        case ErrorCode::disk_media_error: return "Bad disk";
        case ErrorCode::permission_denied: return "Disk write protected";
        case ErrorCode::disk_full: return "Disk full";
        default: return std::nullopt;
    }
}

bool is_drive_fault(ErrorCode error_code) {
    // device_unavailable is listed here but not in curable_fault, so where no other drive can be
    // chosen it ends in the fatal report.
    return error_code == ErrorCode::disk_not_ready || error_code == ErrorCode::disk_media_error ||
           error_code == ErrorCode::device_unavailable;
}

/// A missing output file is created, so only a name that cannot be one reaches here: it is told,
/// and the output given up.
void report_missing_file(Desk& desk, FileKind file_kind, const DeviceError& error) {
    if (file_kind == FileKind::output) {
        // Without an explanation there is nothing to tell, and the output is given up silently.
        if (error.explanation().empty()) return;
        desk.at(20, 20) << error.explanation();
        desk.at(22, 20).pause();
        desk.screen.blank_rows(20, 22).at(15, 1);
        return;
    }
    if (file_kind == FileKind::help) {
        desk.at(20, 1) << error.explanation();
        (desk.at(24, 1) << "File not available - ").pause(" Press ENTER to continue ");
        desk.screen.blank_rows(20, 24);
        return;
    }
    desk.at(20, 20) << "There are no available files";
    desk.at(21, 20) << error.explanation();
    // Both settings go back, because FileKind::input stands for data files and plot files alike
    // and does not tell which was being opened.
    desk.store.cancel_file_choice(Setting::data);
    desk.store.cancel_file_choice(Setting::plot_from);
    desk.at(22, 20).pause();
}

/// False if the user would rather change the drive.
bool wait_for_disk(Desk& desk, const DeviceError& error) {
    desk.at(19, 20) << "1. Put disk in drive";
    desk.at(20, 20) << "2. Change drive";
    desk.at(21, 20) << error.explanation();
    // Only exactly 1 or 2 ends the question; an answer of 1.5 is asked again.
    const float choice = ask_until([&] { return desk.field(22, 20, 30).ask_number("Choice --> "); },
                                   [](float answer) { return answer == 1 || answer == 2; }, [] {});
    if (choice == 2) return false;

    desk.at(23, 10) << "Put disk in drive " << desk.store.settings.drive_prefix();
    desk.at(23, 40).pause(" - Press ENTER when ready");
    desk.screen.blank_rows(19, 23).at(15, 1);
    return true;
}

void wait_for_cure(Desk& desk, std::string_view fault, const DeviceError& error) {
    desk.at(20, 20) << fault;
    desk.at(22, 20) << error.explanation();
    constexpr std::string_view ready = "Press ENTER when ready";
    desk.at(21, 20);
    // The answer goes with the message, however far along the row it was typed.
    const auto answered = static_cast<int>(ready.size() + desk.console.ask_line(ready).size());
    desk.screen.blank(20, 20, 40).blank(21, 20, std::max(40, answered));
    if (!error.explanation().empty()) desk.screen.blank_row(22);
    desk.screen.at(15, 1);
}

void report_fatal_error(Desk& desk, const DeviceError& error) {
    desk.clear().at(21, 20) << "ERROR NUMBER = " << static_cast<int>(error.error_code())
                            << " AT LINE NUMBER " << error.step();
    desk.at(22, 20) << error.explanation();
    desk.at(23, 20).pause("Press ENTER to return to system");
    // The program ends after this, so the screen is handed back in white on black.
    desk.screen.color(Color::white, Color::black);
}

Recovery handle_evaluation_error(Desk& desk, FileKind file_kind, const DeviceError& error) {
    desk.console.beep();
    desk.screen.color(Color::yellow);
    const ErrorCode error_code = error.error_code();
    // Tested first, since a missing file is neither a drive fault nor curable and would otherwise
    // end the program.
    if (error_code == ErrorCode::file_not_found) {
        report_missing_file(desk, file_kind, error);
        return Recovery::skip;
    }
    if (is_drive_fault(error_code) && file_kind != FileKind::help) {
        if (wait_for_disk(desk, error)) return Recovery::retry;
        // With FileKind::none there is no file choice to go back to. The error falls through: a
        // disk that is not ready is waited for and retried, an unavailable device is fatal.
        if (file_kind != FileKind::none) return Recovery::skip;
    }
    if (const auto fault = curable_fault(error_code)) {
        wait_for_cure(desk, *fault, error);
        return Recovery::retry;
    }
    report_fatal_error(desk, error);
    return Recovery::end;
}

}  // namespace

ErrorHandler error_handler(Desk& desk, FileKind file_kind) {
    // The file kind is copied into the handler, but the desk is held by reference.
    return [&desk, file_kind](const DeviceError& error) {
        return handle_evaluation_error(desk, file_kind, error);
    };
}

FileOutcome attempt_on_file(Desk& desk, FileKind file_kind, const std::function<void()>& step) {
    // Giving up a drive is the assumed reason, and the handler corrects it when a file is missing.
    // That error is always skipped, so the correction is final. Since other errors can lead to a
    // retry, `step` must bear being run more than once.
    FileOutcome failure = FileOutcome::drive_given_up;
    const auto handler = [&](const DeviceError& error) {
        if (error.error_code() == ErrorCode::file_not_found) failure = FileOutcome::file_missing;
        return handle_evaluation_error(desk, file_kind, error);
    };
    return attempt(handler, step) ? FileOutcome::done : failure;
}

}  // namespace vantorel::evaluation
