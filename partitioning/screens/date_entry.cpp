/*
 * Asks for dates as year, month and day, one number at a time, and gives nothing back if the user
 * gives up at any of them. Four forms hold the prompts and the rule for giving up, and one
 * function asks all three parts of a date from them. Each answer limits the next: the month
 * depends on the year, and the day on both.
 */
#include "partitioning/screens/date_entry.h"

#include "partitioning/screens/prompts.h"

namespace vantorel::partitioning {
namespace {

// Decides which numbers mean "stop": just 0, or everything below the lowest value that the part
// can have in any date.
enum class GivingUp { by_zero, by_any_low_number };

struct DateForm {
    std::string_view year_prompt, month_prompt, day_prompt;
    GivingUp giving_up;
    bool names_bad_day = true;
};

constexpr DateForm first_sample_form{
    "Starting date - YEAR (>100) ---> ", "Starting date - MONTH       ---> ",
    "Starting date - DAY         ---> ", GivingUp::by_any_low_number, false};
constexpr DateForm second_sample_form{
    "Ending date   - YEAR (>100) ---> ", "Ending date   - MONTH      ---> ",
    "Ending date   - DAY        ---> ", GivingUp::by_any_low_number};
constexpr DateForm plume_start_form{"\nStarting date - YEAR (>100) ---> ",
                                    "Starting date - MONTH       ---> ",
                                    "Starting date - DAY         ---> ", GivingUp::by_zero};
constexpr DateForm plume_end_form{"\nEnding date - YEAR (>100) ---> ",
                                  "Ending date - MONTH       ---> ",
                                  "Ending date - DAY         ---> ", GivingUp::by_zero};

// Two lower bounds are needed, because a number too low for this date need not mean giving up. If
// the day must be at least 16, then 10 is refused and asked again, while 0 gives up.
struct DatePart {
    std::string_view prompt;
    int lowest_of_any_date;
    int lowest;
    int highest;
    bool names_refusal = true;
};

std::optional<int> ask_part(Console& console, GivingUp giving_up, const DatePart& part) {
    // Used twice: it lets the question end on such an answer, and afterwards turns that answer
    // into an empty result.
    const auto gives_up = [&](int answer) {
        return giving_up == GivingUp::by_zero ? answer == 0 : answer < part.lowest_of_any_date;
    };
    const int answer =
        ask_until([&] { return nearest_whole(console.ask_number(part.prompt)); },
                  [&](int value) {
                      return gives_up(value) || (value >= part.lowest && value <= part.highest);
                  },
                  [&] {
                      if (part.names_refusal) console.screen() << out_of_range << '\n';
                  });
    if (gives_up(answer)) return std::nullopt;
    return answer;
}

/// The day of `earliest` may lie beyond the end of its month.
std::optional<Date> ask_date(Console& console, const DateForm& form,
                             Date earliest = {earliest_year, 1, 1}) {
    const auto year = ask_part(console, form.giving_up,
                               {form.year_prompt, earliest_year, earliest.year, latest_year});
    if (!year) return std::nullopt;
    // The earliest month counts only within the earliest year, and the earliest day only within
    // that year and month. For an earliest date of 16 March, April may begin at day 1.
    const bool same_year = year == earliest.year;
    const auto month =
        ask_part(console, form.giving_up,
                 {form.month_prompt, 1, same_year ? earliest.month : 1, months_per_year});
    if (!month) return std::nullopt;
    const bool same_month = same_year && month == earliest.month;
    // Asked last because its upper bound needs the year and month, as in February of a leap year.
    const auto day = ask_part(console, form.giving_up,
                              {form.day_prompt, 1, same_month ? earliest.day : 1,
                               days_in_month(*year, *month), form.names_bad_day});
    if (!day) return std::nullopt;
    return Date{*year, *month, *day};
}

}  // namespace

std::optional<Date> ask_first_sample_date(Console& console) {
    return ask_date(console, first_sample_form);
}

std::optional<Date> ask_second_sample_date(Console& console, Date start) {
    // The second sample must be at least a day later. After a start on 31 January the lowest day
    // is 32, so no day in January is accepted, but any day in February is.
    return ask_date(console, second_sample_form, {start.year, start.month, start.day + 1});
}

std::optional<int> ask_two_dates(Console& console) {
    console.screen() << '\n' << how_to_abort << '\n';
    const auto start = ask_date(console, plume_start_form);
    // Giving up on the first date skips the second, and no days are counted unless both are
    // complete.
    if (!start) return std::nullopt;
    console.screen() << '\n';
    const auto end = ask_date(console, plume_end_form, {start->year, 1, 1});
    if (!end) return std::nullopt;
    console.screen() << '\n';
    return count_elapsed_days(*start, *end);
}

}  // namespace vantorel::partitioning
