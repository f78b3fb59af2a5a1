// Dates of the Gregorian calendar and the days between them.
#pragma once

namespace vantorel::partitioning {

inline constexpr int earliest_year = 100;
inline constexpr int latest_year = 999'999;
inline constexpr int months_per_year = 12;

struct Date {
    int year, month, day;
};

bool is_leap_year(int year);

int days_in_month(int year, int month);

/// Negative if `end` comes first.
int count_elapsed_days(Date start, Date end);

}  // namespace vantorel::partitioning
