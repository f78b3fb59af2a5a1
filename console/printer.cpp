#include "console/printer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "console/environment.h"
#include "console/host/paths.h"

namespace vantorel {
namespace {

bool is_named_pipe(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

void Printer::put(std::string_view text) {
    StringWriter::put(text);
    send();
}

void Printer::end_line() {
    StringWriter::end_line();
    send();
}

void Printer::send() {
    std::string_view unsent = text();
    const auto print = [&] {
        if (!device_) {
            const std::string path = setting("VANTOREL_PRINTER", "PRINTER.TXT");
            const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC;
            fail_writes_beyond_size_limit();
            device_ = Descriptor{::open(path.c_str(), flags, 0666)};
            // A named pipe that nothing reads is a printer that is not switched on.
            if (!device_ && errno == ENXIO && is_named_pipe(path)) {
                throw DeviceError{ErrorCode::out_of_paper, path, HostCause::pipe_without_reader};
            }
            // Opened without waiting, it waits for a slow printer as it writes.
            if (device_) device_.make_blocking();
            if (!device_) {
                // Such as a folder where the file would be, which the user must clear away.
                if (const auto cause = host_cause_for(errno)) {
                    throw DeviceError{ErrorCode::device_fault, path, *cause};
                }
                throw DeviceError{ErrorCode::device_fault, "printer"};
            }
        }
        unsent = write_all_to_file(device_.number(), unsent);
        if (unsent.empty()) return;
        const bool full = error_code_for(errno) == ErrorCode::disk_full;
        device_ = {};
        throw DeviceError{full ? ErrorCode::out_of_paper : ErrorCode::device_fault, "printer"};
    };
    given_up_ = given_up_ || !attempt(on_error_, print);
    drop_text();
}

}  // namespace vantorel
