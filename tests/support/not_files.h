// Things other than a plain file that can stand in a file's place, and what the suite says of each.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace vantorel::test {

enum class Standing { folder, named_pipe, link_to_zero, link_loop };

struct NotAFile {
    Standing standing;
    std::string_view kind;
    std::string_view said;  ///< after the file's name
};

/// The first two can stand in the place of a file that is written as well.
inline constexpr NotAFile not_files[] = {
    {Standing::folder, "a folder", " is a folder, not a file"},
    {Standing::link_loop, "a loop of links", " is a loop of symbolic links"},
    {Standing::named_pipe, "a named pipe", " is a named pipe, not a file"},
    {Standing::link_to_zero, "a link to /dev/zero", " is a device, not a file"},
};

inline constexpr std::span<const NotAFile> not_written_files{not_files, 2};

/// Stands in the place of the file `name` of the current directory while it lives. Whoever opens
/// the named pipe finds a writer that leaves at once, so that a reader that waits on it sees an
/// empty file rather than waiting for ever.
class StandIn {
public:
    StandIn(const NotAFile& thing, const std::string& name);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

private:
    std::filesystem::path path_;
    int pipe_ = -1;  ///< the named pipe's own, whatever becomes of its name
    std::jthread writer_;
};

}  // namespace vantorel::test
