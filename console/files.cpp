#include "console/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/code_page.h"
#include "console/host/drafts.h"
#include "console/host/paths.h"
#include "console/text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

constexpr char end_of_file_mark = '\x1A';
constexpr std::size_t read_size = 64 * 1024;
constexpr std::size_t passing_read_size = 256 * 1024;  // smaller reads take several times as long
constexpr std::size_t write_size = 256 * 1024;

[[noreturn]] void fail(std::string_view name, int host_error = errno, int step = __builtin_LINE()) {
    if (const auto cause = host_cause_for(host_error)) {
        throw DeviceError{error_code_for(host_error), name, *cause, step};
    }
    throw DeviceError{error_code_for(host_error), name, step};
}

bool is_link_to_nothing(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
           ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

/// Says what stands in the way where the host's error alone would not.
[[noreturn]] void fail_to_open(std::string_view name, const fs::path& path, int flags,
                               int host_error) {
    struct stat status {};
    const bool is_there = ::stat(path.c_str(), &status) == 0;
    if (host_error == ENXIO && is_there && S_ISSOCK(status.st_mode)) {
        throw DeviceError{ErrorCode::file_not_found, name, HostCause::socket};
    }
    if (host_error == ENXIO && is_there && S_ISFIFO(status.st_mode)) {
        throw DeviceError{ErrorCode::file_not_found, name, HostCause::pipe_without_reader};
    }
    if (host_error == ENOENT && is_link_to_nothing(path)) {
        throw DeviceError{ErrorCode::file_not_found, name, HostCause::dangling_link};
    }
    if (host_error == EACCES && (flags & O_ACCMODE) == O_RDONLY) {
        throw DeviceError{ErrorCode::permission_denied, name, HostCause::unreadable};
    }
    // A file that cannot be created for want of its folder is on a disk that has gone.
    fail(name, host_error == ENOENT && (flags & O_CREAT) != 0 ? ENXIO : host_error);
}

/// Never waits: a named pipe is opened only where something is at its other end.
Descriptor open_file(std::string_view name, const fs::path& path, int flags) {
    if ((flags & (O_WRONLY | O_RDWR)) != 0) fail_writes_beyond_size_limit();
    Descriptor file{::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)};
    if (!file) fail_to_open(name, path, flags, errno);
    if (!file.make_blocking()) fail(name);
    return file;
}

HostCause cause_of(mode_t type) {
    if (S_ISDIR(type)) return HostCause::folder;
    if (S_ISFIFO(type)) return HostCause::named_pipe;
    if (S_ISSOCK(type)) return HostCause::socket;
    return HostCause::device;
}

/// Anything but a plain file could keep the reader waiting, or feed it without end. It counts as
/// no file, and the error says what it is.
Descriptor open_for_reading(std::string_view name, const fs::path& path) {
    Descriptor file = open_file(name, path, O_RDONLY);
    struct stat status {};
    if (::fstat(file.number(), &status) != 0) fail(name);
    if (!S_ISREG(status.st_mode)) {
        throw DeviceError{ErrorCode::file_not_found, name, cause_of(status.st_mode)};
    }
    return file;
}

/// A folder, a socket or a link to nothing cannot be written, and a new file is not made
/// elsewhere through a link. The system would let the superuser write a write-protected file, and
/// anybody replace it.
void refuse_what_cannot_be_written(std::string_view name, const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const int host_error = errno;
        if (host_error == ENOENT && is_link_to_nothing(path)) {
            throw DeviceError{ErrorCode::file_not_found, name, HostCause::dangling_link};
        }
        if (host_error != ENOENT) fail(name, host_error);  // such as a loop of links
        return;
    }
    if (S_ISDIR(status.st_mode)) fail(name, EISDIR);
    if (S_ISSOCK(status.st_mode)) {
        throw DeviceError{ErrorCode::file_not_found, name, HostCause::socket};
    }
    if ((status.st_mode & 0222U) == 0) fail(name, EACCES);
    if (::access(path.c_str(), W_OK) != 0) fail(name);
}

Descriptor open_for_appending(std::string_view name) {
    const fs::path path = host_path(name);
    refuse_what_cannot_be_written(name, path);
    // Held for reading as well, a named pipe would not want for a reader.
    struct stat status {};
    const bool is_pipe = ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    return open_file(name, path, (is_pipe ? O_WRONLY : O_RDWR) | O_CREAT | O_APPEND);
}

/// True also for a device, which has nothing to make durable.
bool reached_the_disk(const Descriptor& file) {
    return ::fsync(file.number()) == 0 || errno == EINVAL;
}

enum class Durability { later, now };

/// Appends all of `bytes` or cuts the file back to what it was.
void append_whole(std::string_view name, const Descriptor& file, std::string_view bytes,
                  Durability durability = Durability::later) {
    const auto size_before = static_cast<off_t>(file.size());
    const bool written = write_all_to_file(file.number(), bytes).empty();
    if (written && (durability == Durability::later || reached_the_disk(file))) return;
    const int host_error = errno;
    [[maybe_unused]] const int best_effort = ::ftruncate(file.number(), size_before);
    fail(name, host_error);
}

/// Where the first CR or LF stands.
std::size_t line_end_in(std::string_view text) {
    const auto* const line_feed = std::memchr(text.data(), '\n', text.size());
    const std::size_t searched =
        line_feed == nullptr ? text.size() : static_cast<const char*>(line_feed) - text.data();
    const auto* const carriage_return = std::memchr(text.data(), '\r', searched);
    if (carriage_return != nullptr) return static_cast<const char*>(carriage_return) - text.data();
    return line_feed == nullptr ? std::string_view::npos : searched;
}

std::optional<char> last_byte(const Descriptor& file) {
    char byte = 0;
    const auto size = static_cast<off_t>(file.size());
    if (size == 0 || ::pread(file.number(), &byte, 1, size - 1) != 1) return std::nullopt;
    return byte;
}

}  // namespace

InputFile::InputFile(std::string_view name) : InputFile{name, host_path(name)} {}

InputFile::InputFile(std::string_view name, const fs::path& path)
    : name_{to_upper(name)}, file_{open_for_reading(name_, path)} {
    read_more(read_size);
}

InputFile InputFile::data_file(std::string_view name) {
    return {name, data_path(name)};
}

bool InputFile::read_more(std::size_t most) {
    buffer_.erase(0, next_);
    next_ = 0;
    const std::ptrdiff_t count = read_some(file_.number(), buffer_, most);
    if (count < 0) fail(name_);
    return count > 0;
}

bool InputFile::at_end() {
    // Looking ahead must not move the buffer under the line that the caller still holds.
    const std::string_view rest = std::string_view{buffer_}.substr(next_);
    if (rest.size() > 1 || (rest.size() == 1 && rest[0] != end_of_file_mark)) return false;
    const off_t position = ::lseek(file_.number(), 0, SEEK_CUR);
    std::array<char, 2> ahead{};
    const ssize_t count = ::pread(file_.number(), ahead.data(), ahead.size(), position);
    return count <= 0 || (count == 1 && rest.empty() && ahead[0] == end_of_file_mark);
}

std::optional<FileLine> InputFile::read_part(std::size_t longest) {
    for (bool more = true;;) {
        const std::string_view rest = std::string_view{buffer_}.substr(next_);
        // Only as much is searched as the caller can take, and the line end behind it.
        const std::string_view ahead =
            rest.substr(0, rest.size() > longest ? longest + 1 : rest.size());
        const std::size_t end = line_end_in(ahead);
        FileLine part;
        if (end != std::string_view::npos) {
            // A CR that ends what has been read may be the first half of a CR LF pair.
            if (rest[end] == '\r' && end + 1 == rest.size() && more) {
                more = read_more(read_size);
                continue;
            }
            part.text = rest.substr(0, end);
            next_ += end + (rest.substr(end).starts_with("\r\n") ? 2 : 1);
        } else if (rest.size() > longest &&
                   !(rest.size() == longest + 1 && rest.back() == end_of_file_mark)) {
            part = {.text = rest.substr(0, longest), .is_cut = true};
            next_ += longest;
        } else if (more) {
            // A mark behind the last character that can be taken may close the file.
            more = read_more(read_size);
            continue;
        } else {
            part.text = rest;
            next_ = buffer_.size();
            if (part.text.ends_with(end_of_file_mark)) part.text.remove_suffix(1);
            // The end of the file also ends a line that is under way.
            if (part.text.empty() && !within_line_) return std::nullopt;
        }
        if (!within_line_) ++line_number_;
        within_line_ = part.is_cut;
        return part;
    }
}

std::optional<FileLine> InputFile::read_line(std::size_t longest) {
    const std::optional<FileLine> line = read_part(longest);
    if (!line || !line->is_cut) return line;
    // Reading on moves the buffer under the part that the caller is to get.
    cut_line_.assign(line->text);
    pass_rest_of_line();
    return FileLine{.text = cut_line_, .is_cut = true};
}

void InputFile::pass_rest_of_line() {
    for (bool more = true;;) {
        const std::string_view rest = std::string_view{buffer_}.substr(next_);
        const std::size_t end = line_end_in(rest);
        if (end == std::string_view::npos) {
            next_ = buffer_.size();
        } else if (rest[end] == '\r' && end + 1 == rest.size() && more) {
            next_ += end;  // the CR stays, for the LF that may follow it
        } else {
            next_ += end + (rest.substr(end).starts_with("\r\n") ? 2 : 1);
            break;
        }
        if (!more) break;
        more = read_more(passing_read_size);
    }
    within_line_ = false;
}

OutputFile::OutputFile(std::string_view name, ErrorHandler on_write_error)
    : name_{to_upper(name)}, on_write_error_{std::move(on_write_error)}, target_{host_path(name)} {
    refuse_what_cannot_be_written(name_, target_);
    std::error_code ignored;
    const fs::file_status present = fs::status(target_, ignored);
    if (fs::exists(present) && !fs::is_regular_file(present)) {
        file_ = open_file(name_, target_, O_WRONLY);
        return;
    }
    if (fs::exists(present)) target_ = fs::canonical(target_, ignored);
    draft_ = target_.parent_path() / ("." + target_.filename().native() + ".new");
    note_draft(draft_);
    fs::remove(draft_, ignored);
    try {
        file_ = open_file(name_, draft_, O_WRONLY | O_CREAT | O_EXCL | O_APPEND);
    } catch (const DeviceError&) {
        forget_draft(draft_);
        throw;
    }
    if (fs::exists(present)) fs::permissions(draft_, present.permissions(), ignored);
}

OutputFile::~OutputFile() {
    if (draft_.empty()) return;
    ::unlink(draft_.c_str());
    forget_draft(draft_);
}

void OutputFile::end_line() {
    StringWriter::end_line();
    if (text().size() >= write_size) flush();
}

void OutputFile::flush() {
    given_up_ = given_up_ || !attempt(on_write_error_, [&] { append_whole(name_, file_, text()); });
    drop_text();
}

bool OutputFile::commit() {
    flush();
    return !given_up_ && attempt(on_write_error_, [&] {
        if (draft_.empty()) return;
        if (!reached_the_disk(file_) || std::rename(draft_.c_str(), target_.c_str()) != 0)
            fail(name_);
        forget_draft(draft_);
        draft_.clear();
    });
}

void append_records(std::string_view name, const StringWriter& records) {
    const Descriptor file = open_for_appending(name);
    if (last_byte(file) == end_of_file_mark) {
        if (::ftruncate(file.number(), static_cast<off_t>(file.size() - 1)) != 0) fail(name);
    }
    const char last = last_byte(file).value_or('\n');
    const bool line_is_open = last != '\n' && last != '\r';
    append_whole(name, file, (line_is_open ? "\r\n" : "") + records.text(), Durability::now);
}

void prepare_for_appending(std::string_view name) {
    open_for_appending(name);
}

bool file_exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(host_path(name), ignored);
}

void remove_file(std::string_view name) {
    if (::unlink(host_path(name).c_str()) != 0 && errno != ENOENT) fail(name);
}

void copy_file(std::string_view source, std::string_view target) {
    InputFile from{source};
    OutputFile to{target};
    // However long a line, it goes over in parts, and none is held whole.
    while (const auto part = from.read_part(passing_read_size)) {
        to << part->text;
        if (part->is_cut) {
            to.flush();
        } else {
            to << '\n';
        }
    }
    to.commit();
}

std::vector<std::string> list_files(std::string_view pattern) {
    const Location location = locate(pattern);
    const std::string wanted = to_upper(to_utf8(location.name));
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entry{location.folder, error};
    for (; entry != end(entry); entry.increment(error)) {
        const std::string name = to_upper(entry->path().filename().native());
        std::error_code ignored;
        if (::fnmatch(wanted.c_str(), name.c_str(), FNM_PERIOD) == 0 &&
            !entry->is_directory(ignored)) {
            names.push_back(from_utf8(name));
        }
    }
    if (error) fail(pattern, error.value());
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void write_listing(TextWriter& out, std::span<const std::string> names, int max_lines) {
    constexpr std::size_t per_line = 5;
    constexpr std::size_t width = 15;
    const std::size_t room = per_line * std::max(max_lines, 1);
    const std::size_t shown = names.size() <= room ? names.size() : room - 1;
    for (std::size_t i = 0; i < shown; ++i) {
        out << padded(names[i].substr(0, width - 1), width);
        if ((i + 1) % per_line == 0) out << '\n';
    }
    if (shown < names.size()) out << "and" << names.size() - shown << "more";
    if (out.column() > 1) out << '\n';
}

}  // namespace vantorel
