// What BRANTIX does when a file or the printer fails.
#pragma once

#include "console/console.h"
#include "console/errors.h"
#include "partitioning/global_store.h"

namespace vantorel::partitioning {

/// Skips a file that is not found, retries what the user can mend (a full disk among them, so that
/// nothing typed is lost), and ends on all else.
ErrorHandler error_handler(Console& console, GlobalStore& store);

}  // namespace vantorel::partitioning
