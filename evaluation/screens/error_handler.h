// What the user is told, and may do, when a file or the printer fails.
#pragma once

#include <functional>

#include "console/errors.h"
#include "evaluation/screens/desk.h"

namespace vantorel::evaluation {

/// What the failing operation was for. With `none` the user cannot turn to another drive.
enum class FileKind { none, input, output, help };

/// `desk` must outlive the handler.
ErrorHandler error_handler(Desk& desk, FileKind file_kind = FileKind::none);

enum class FileOutcome { done, file_missing, drive_given_up };

/// A missing input file also sets DATA and PLOT FROM back to their first options.
FileOutcome attempt_on_file(Desk& desk, FileKind file_kind, const std::function<void()>& step);

}  // namespace vantorel::evaluation
