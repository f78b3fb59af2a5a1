// Things other than a plain file that can stand in a file's place, and what the suite says of each.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace vantorel::test {

enum class Standing {
    folder,
    link_loop,
    link_to_nothing,
    socket,
    pipe_without_reader,
    named_pipe,  ///< with a reader, which keeps what it is sent
    link_to_zero,
    without_permission,  ///< a file of mode 000, also for the superuser
};

struct NotAFile {
    Standing standing;
    std::string_view kind;
    std::string_view said;  ///< after the file's name, where it is to be read
    /// Where it is to be written; empty where the text goes through.
    std::string_view said_when_written;
};

/// All that can stand in a file's place. `without_permission` comes last: the others count as no
/// file to a program that reads them.
inline constexpr NotAFile stand_ins[] = {
    {Standing::folder, "a folder", " is a folder, not a file", " is a folder, not a file"},
    {Standing::link_loop, "a loop of links", " is a loop of symbolic links",
     " is a loop of symbolic links"},
    {Standing::link_to_nothing, "a link to nothing", " is a link to a file that does not exist",
     " is a link to a file that does not exist"},
    {Standing::socket, "a socket", " is a socket, not a file", " is a socket, not a file"},
    {Standing::pipe_without_reader, "a named pipe without a reader", " is a named pipe, not a file",
     " is a named pipe that nothing reads"},
    {Standing::named_pipe, "a named pipe with a reader", " is a named pipe, not a file", ""},
    {Standing::link_to_zero, "a link to /dev/zero", " is a device, not a file", ""},
    {Standing::without_permission, "a file without permission",
     " cannot be read: permission denied", ": permission denied"},
};

inline constexpr const NotAFile& file_without_permission = std::end(stand_ins)[-1];

/// Those that are a missing file to a program that reads them.
inline constexpr std::span<const NotAFile> not_files{std::begin(stand_ins),
                                                     std::end(stand_ins) - 1};

namespace detail {
constexpr bool is_missing_when_written(const NotAFile& thing) {
    return !thing.said_when_written.empty() && thing.standing != Standing::without_permission;
}
}  // namespace detail

/// Those that are a missing file to a program that writes them as well, each with `said` as it
/// is said there.
inline constexpr auto not_written_files = [] {
    std::array<NotAFile, std::ranges::count_if(stand_ins, detail::is_missing_when_written)> rows{};
    auto row = rows.begin();
    for (const NotAFile& thing : stand_ins) {
        if (!detail::is_missing_when_written(thing)) continue;
        *row++ = {thing.standing, thing.kind, thing.said_when_written, thing.said_when_written};
    }
    return rows;
}();

/// Stands in the place of the file `name` of the current directory while it lives, and is taken
/// away after. While a file without permission stands, this thread and the programs that it
/// starts are denied it as any user but its owner would be, also where they run as the superuser.
class StandIn {
public:
    StandIn(const NotAFile& thing, const std::string& name);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    /// What the named pipe's reader has been sent so far.
    std::string received();

    /// Whether it stands as it was made: nothing replaced it or wrote through it.
    bool is_as_it_was() const;

private:
    void drain();

    NotAFile thing_;
    std::filesystem::path path_;
    struct stat made_ {};
    int pipe_ = -1;  ///< the named pipe's reading end, held open
    std::mutex mutex_;
    std::string received_;
    std::jthread reader_;
    bool bypass_dropped_ = false;
};

/// In a child process just before it runs a program: a permission that this thread is denied is
/// denied to the program too, although it would regain it as the superuser.
void keep_permissions_denied();

}  // namespace vantorel::test
