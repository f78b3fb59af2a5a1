/*
 * Gathers what a program needs to know of its surroundings, from environment variables to the
 * clock. For the locale, the functions build on one another: one picks the variable that counts,
 * the next finds its character set, and the last compares that with UTF-8.
 */
#include "console/environment.h"

#include <langinfo.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>

#include "console/code_page.h"
#include "console/text.h"

namespace vantorel {

std::string setting(const std::string& name, std::string_view fallback) {
    const char* value = std::getenv(name.c_str());
    return std::string{value != nullptr && *value != '\0' ? value : fallback};
}

std::string command_tail(int argc, const char* const* argv) {
    std::string tail;
    // Starts at 1 to pass over the program's name. Single blanks join the arguments, so A and "B
    // C" give A B C.
    for (int i = 1; i < argc; ++i) tail.append(i > 1 ? " " : "").append(argv[i]);
    return from_utf8(tail);
}

std::string locale_setting() {
    for (const char* name : {"LC_ALL", "LC_CTYPE"}) {
        if (!setting(name).empty()) return name;
    }
    return "LANG";
}

std::string locale_character_set() {
    // Copied, because the next call of setlocale may overwrite the text it points to. The copy
    // serves to restore the locale below.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::string character_set;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        character_set = ::nl_langinfo(CODESET);
    } else {
        const std::string name = setting(locale_setting());
        // From "de_DE.UTF-8@euro" the part between dot and "@" is taken: 11 - 5 - 1 = 5
        // characters, "UTF-8". Without an "@" the count is huge and substr stops at the end.
        const std::size_t dot = name.find('.');
        if (dot != std::string::npos)
            character_set = name.substr(dot + 1, name.find('@', dot) - dot - 1);
    }
    std::setlocale(LC_CTYPE, before.c_str());
    return character_set;
}

bool locale_is_utf8() {
    std::string name = to_upper(locale_character_set());
    // Makes "UTF-8" and "utf8" alike.
    std::erase(name, '-');
    return name == "UTF8";
}

bool has_memory_to_spare() {
    // Asked of malloc, which fails without throwing: a throw needs memory of its own. The answer
    // passes through a volatile, or the compiler may take it for granted.
    constexpr std::size_t to_spare = 256 * 1024;
    void* volatile room = std::malloc(to_spare);
    const bool has_room = room != nullptr;
    std::free(room);
    return has_room;
}

DateTime local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    // The system counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

Random Random::seeded_from_clock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return Random{static_cast<std::uint32_t>(ticks)};
}

int Random::below(int count) {
    // A distribution must not end below its start, as it would at -1 for a count of 0.
    return count > 0 ? std::uniform_int_distribution{0, count - 1}(engine_) : 0;
}

}  // namespace vantorel
