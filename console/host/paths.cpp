/*
 * Names are turned into host paths in steps: `locate` checks a name and finds the folder of its
 * drive, then `path_in` matches the rest against that folder's entries without regard to case.
 * `data_path` and `find_program` try several folders in a fixed order, and the first hit wins.
 * Failures go the other way: an `errno` becomes one of the suite's codes, with a cause beside it
 * where the code says too little.
 */
#include "console/host/paths.h"

#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "console/code_page.h"
#include "console/environment.h"
#include "console/text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

/// The entries of `folder` that are `name` in some case; the one in capitals comes first.
std::vector<fs::path> entries_named(const fs::path& folder, std::string_view name) {
    const std::string wanted = to_upper(to_utf8(name));
    std::vector<fs::path> found;
    std::error_code error;
    // A folder that cannot be read gives the end iterator at once, and so does a failed step:
    // errors count as no more entries.
    for (fs::directory_iterator entry{folder, error}; entry != end(entry); entry.increment(error)) {
        if (to_upper(entry->path().filename().native()) == wanted) found.push_back(entry->path());
    }
    // Directory order is arbitrary, while byte order puts "DATA" before "Data" and "data", so the
    // choice among them is stable.
    std::sort(found.begin(), found.end());
    return found;
}

fs::path path_in(const fs::path& folder, std::string_view name) {
    const std::vector<fs::path> found = entries_named(folder, name);
    return found.empty() ? folder / to_upper(to_utf8(name)) : found.front();
}

/// Whatever stands there, also what cannot be followed, such as a loop of links or a link to
/// nothing, so that it is refused rather than passed over.
bool is_present(const fs::path& path) {
    std::error_code ignored;
    // An error other than absence, such as a folder that may not be searched, also counts as
    // present.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

fs::path executable_folder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool is_plain_name(std::string_view name) {
    const auto forbidden = [](char character) {
        // Without the cast, bytes from 128 up could be negative and pass for control characters.
        return static_cast<unsigned char>(character) < 32 ||
               std::string_view{"/\\:"}.find(character) != std::string_view::npos;
    };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, forbidden);
}

}  // namespace

// The name returned is a view into `name`, whose characters must outlive it. The name is checked
// before the drive: "Z:A/B" is a bad file name, "Z:A" an unavailable device, and "B:" a bad file
// name because nothing follows the drive.
Location locate(std::string_view name) {
    const bool has_drive = name.size() >= 2 && name[1] == ':';
    const std::string_view plain_name = name.substr(has_drive ? 2 : 0);
    if (!is_plain_name(plain_name)) throw DeviceError{ErrorCode::bad_file_name, name};
    if (!has_drive) return {".", plain_name};

    const char drive = to_upper(name[0]);
    if (drive < 'A' || drive > 'E') throw DeviceError{ErrorCode::device_unavailable, name};
    const fs::path folder = setting(std::string{"VANTOREL_DRIVE_"} + drive, ".");
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored)) throw DeviceError{ErrorCode::disk_not_ready, name};
    return {folder, plain_name};
}

fs::path host_path(std::string_view name) {
    // `locate` lets wildcards through, so they are refused here, where one single file is meant.
    if (name.find_first_of("*?") != std::string_view::npos) {
        throw DeviceError{ErrorCode::bad_file_name, name};
    }
    const Location location = locate(name);
    return path_in(location.folder, location.name);
}

fs::path data_path(std::string_view name) {
    fs::path local = host_path(name);
    if (is_present(local)) return local;
    const std::string chosen = setting("VANTOREL_DATA");
    // For a program at /usr/bin/x the default is /usr/share/vantorel.
    const fs::path folder = chosen.empty()
                                ? (executable_folder().parent_path() / "share" / "vantorel")
                                : fs::path{chosen};
    fs::path shared = path_in(folder, name);
    if (is_present(shared)) return shared;

    std::error_code ignored;
    const bool missing = !fs::is_directory(folder, ignored);
    const std::string_view absence =
        fs::exists(folder, ignored) ? "is not a folder" : "does not exist";
    std::string places = "Looked for in the current folder, " + fs::current_path(ignored).native() +
                         ",\nand in the data folder, " + folder.native();
    if (chosen.empty()) {
        places += missing ? ",\nwhich " + std::string{absence} + ". " : ".\n";
        places += "VANTOREL_DATA can name another.";
    } else {
        places += missing ? ",\nthat VANTOREL_DATA names and that " + std::string{absence} + "."
                          : ",\nthat VANTOREL_DATA names.";
    }
    // The paths are in the host's UTF-8, so the text is converted as a whole once it is complete.
    throw DeviceError{ErrorCode::file_not_found, to_upper(name), from_utf8(places)};
}

std::optional<fs::path> find_program(std::string_view name) {
    if (to_upper(name).ends_with(".EXE")) name.remove_suffix(4);
    const std::string search_path = setting("PATH");
    std::vector<fs::path> folders{executable_folder()};
    for (const std::string_view folder : split(search_path, ':')) folders.emplace_back(folder);

    for (const fs::path& folder : folders) {
        // A folder or a file without execute permission may match first, so each spelling is tried
        // before the next folder. "GAME.EXE" is sought as "GAME" and also finds "game".
        for (const fs::path& candidate : entries_named(folder, name)) {
            std::error_code ignored;
            if (fs::is_regular_file(candidate, ignored) && ::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

ErrorCode error_code_for(int host_error) {
    switch (host_error) {
        case ENOENT:
        case EISDIR:
        case ELOOP: return ErrorCode::file_not_found;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorCode::disk_full;
        case EACCES:
        case EPERM:
        case EROFS: return ErrorCode::permission_denied;
        case ENAMETOOLONG: return ErrorCode::bad_file_name;
        case ENOTDIR:
        case ENXIO:
        case ENODEV: return ErrorCode::disk_not_ready;
        default: return ErrorCode::disk_media_error;
    }
}

// EPIPE and EMFILE, for example, both become the general `disk_media_error` in `error_code_for`;
// the cause tells them apart.
std::optional<HostCause> host_cause_for(int host_error) {
    switch (host_error) {
        case EISDIR: return HostCause::folder;
        case ELOOP: return HostCause::link_loop;
        case EPIPE: return HostCause::pipe_without_reader;
        case EMFILE:
        case ENFILE: return HostCause::too_many_open_files;
        default: return std::nullopt;
    }
}

void fail_writes_beyond_size_limit() {
    // The static's initializer runs once per process, so repeated calls cost nothing. SIGXFSZ is
    // also among `ending_signals`, yet the order does not matter: a handler set earlier is
    // replaced here, and those set later are installed only over the default action, which this is
    // not.
    [[maybe_unused]] static const bool ignored = [] {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        return ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }();
}

}  // namespace vantorel
