// What a program learns from its surroundings: settings, arguments, the clock and chance.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace vantorel {

/// An environment variable, or `fallback` if it is unset or empty.
std::string setting(const std::string& name, std::string_view fallback = {});

/// The text behind the program's name on its command line.
std::string command_tail(int argc, const char* const* argv);

/// The setting that chooses the locale's character set: LC_ALL, LC_CTYPE or LANG, the first that
/// is set, and LANG where none is.
std::string locale_setting();

/// The character set of the locale that `locale_setting` names, such as "UTF-8" or
/// "ANSI_X3.4-1968". A locale that is not installed goes by its name.
std::string locale_character_set();

/// Whether that character set is UTF-8, in which the screen is shown.
bool locale_is_utf8();

/// Whether the program has memory to spare. With less at its start, running out later could not
/// even be reported, for the report needs some too.
bool has_memory_to_spare();

/// What a program that runs out of memory says as it stops.
inline constexpr std::string_view out_of_memory = "out of memory";

struct DateTime {
    int year, month, day, hour, minute, second;
};

DateTime local_time();

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_{seed} {}
    static Random seeded_from_clock();

    /// Uniform from 0 to `count` - 1; 0 if `count` is not positive.
    int below(int count);

private:
    std::mt19937 engine_;
};

}  // namespace vantorel
