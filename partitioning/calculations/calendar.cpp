/*
 * Gives each date a running day number, with 1 January of year 1 as day 1, so that the days
 * between two dates are a difference of two numbers.
 */
#include "partitioning/calculations/calendar.h"

namespace vantorel::partitioning {
namespace {

/// Month 13 gives the length of the year.
int days_before_month(int year, int month) {
    constexpr int in_common_year[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    return in_common_year[month - 1] + (month >= 3 && is_leap_year(year) ? 1 : 0);
}

int day_number(Date date) {
    const int years = date.year - 1;
    const int leap_days = years / 4 - years / 100 + years / 400;
    return 365 * years + leap_days + days_before_month(date.year, date.month) + date.day;
}

}  // namespace

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    // For February 2024 this is 60 - 31 = 29. December asks for month 13, which is why the table
    // ends with 365.
    return days_before_month(year, month + 1) - days_before_month(year, month);
}

int count_elapsed_days(Date start, Date end) {
    return day_number(end) - day_number(start);
}

}  // namespace vantorel::partitioning
