// Where the suite's file and program names lie on the host.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "console/errors.h"

namespace vantorel {

/// A file name taken apart.
struct Location {
    std::filesystem::path folder;
    std::string_view name;  ///< without the drive
};

/// Fails if the name has a path in it or its drive is not there.
Location locate(std::string_view name);

/// The file of that name in any case, or else the path for a new one, in capitals.
std::filesystem::path host_path(std::string_view name);

/// In the current directory if it is there, else in the suite's data folder. A file in neither is
/// a `DeviceError` that says where it was looked for.
std::filesystem::path data_path(std::string_view name);

/// Beside the running executable, or else on PATH.
std::optional<std::filesystem::path> find_program(std::string_view name);

/// The suite's code for an `errno`. A folder or a loop of links in the place of a file counts as
/// no file: no retry would mend it.
ErrorCode error_code_for(int host_error);

/// What an `errno` names that the code alone does not say; nothing for most.
std::optional<HostCause> host_cause_for(int host_error);

/// Makes a write beyond the process's file-size limit fail with EFBIG, a full disk that the
/// program's handler can answer, where the system would otherwise end the program. Called before
/// a file is opened for writing.
void fail_writes_beyond_size_limit();

}  // namespace vantorel
