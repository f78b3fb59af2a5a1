// Typing in calendar dates: for field samples, and for the age of a plume.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "partitioning/calculations/calendar.h"

namespace vantorel::partitioning {

inline constexpr std::string_view how_to_abort = "Enter zero (ENTER) to abort this routine";

// Each gives nothing if the user gives up.

std::optional<Date> ask_first_sample_date(Console& console);

/// Takes only a date after `start`.
std::optional<Date> ask_second_sample_date(Console& console, Date start);

/// The days between them, which are not positive if they are out of order within a year.
std::optional<int> ask_two_dates(Console& console);

}  // namespace vantorel::partitioning
