// Sequential text files in the current directory or on a drive.
//
// A name is "WELLS.H2O" or "B:WELLS.H2O", never a path. It matches without regard to case, and a
// new file gets it in capitals. Every failure is a `DeviceError`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/errors.h"
#include "console/host/descriptor.h"
#include "console/text_writer.h"

namespace vantorel {

/// A line as read, or as much of it as its reader can take.
struct FileLine {
    std::string_view text;  ///< without its end
    bool is_cut = false;    ///< the line goes on beyond the `longest` characters asked for
};

/// Reads line by line, in constant memory. A line ends with CR LF, LF alone or CR alone.
class InputFile {
public:
    explicit InputFile(std::string_view name);

    /// One of the suite's own files: from the current directory, or else from the data folder.
    static InputFile data_file(std::string_view name);

    /// The next line, valid until the next call; nothing at the end of the file. Of a line longer
    /// than `longest`, which is at least 1, only the first `longest` characters are held: it comes
    /// cut, and the rest of it is read through and passed over. So no line, however long, takes
    /// more memory than its reader allows, and each counts as one line.
    std::optional<FileLine> read_line(std::size_t longest);

    /// As `read_line`, but the rest of a cut line comes as further parts of at most `longest`
    /// characters, the last of which is not cut. Only the first part counts as a line.
    std::optional<FileLine> read_part(std::size_t longest);

    bool at_end();

    /// Of the line read last, counted from 1; 0 before the first.
    int line_number() const { return line_number_; }

    const std::string& name() const { return name_; }

    /// In bytes.
    std::uintmax_t size() const { return file_.size(); }

private:
    InputFile(std::string_view name, const std::filesystem::path& path);
    bool read_more(std::size_t most);
    void pass_rest_of_line();

    std::string name_;
    Descriptor file_;
    std::string buffer_;
    std::size_t next_ = 0;
    int line_number_ = 0;
    bool within_line_ = false;  ///< the last part was cut
    std::string cut_line_;      ///< what `read_line` keeps of a cut line while it passes the rest
};

/// Writes a file anew, in constant memory. Only `commit` puts it in the place of the file of that
/// name; without it, everything stays as it was.
class OutputFile : public StringWriter {
public:
    /// `on_write_error` sees the failures after the opening. If it skips one, the file is given
    /// up: the rest of the text is ignored and `commit` is false.
    explicit OutputFile(std::string_view name, ErrorHandler on_write_error = {});
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile() override;

    /// Writes out the text held back, whole or not at all. Happens by itself every 256 kB.
    void flush();

    /// Drops the text that came after the last successful `flush`.
    void discard_unflushed() { drop_text(); }

    bool commit();

private:
    void end_line() override;

    std::string name_;
    ErrorHandler on_write_error_;
    std::filesystem::path target_;
    std::filesystem::path draft_;  // empty once committed, and for a device
    Descriptor file_;
    bool given_up_ = false;
};

/// Appends the lines of `records`, whole or not at all and starting on a line of their own. The
/// file is created if need be.
void append_records(std::string_view name, const StringWriter& records);

/// Creates the file if it is missing, and fails if it could not be appended to.
void prepare_for_appending(std::string_view name);

bool file_exists(std::string_view name);

/// A missing file is no error.
void remove_file(std::string_view name);

/// `target` stays as it was until the copy is complete.
void copy_file(std::string_view source, std::string_view target);

/// The names that match a pattern such as "A:*.H2O": sorted, in capitals and without the drive.
std::vector<std::string> list_files(std::string_view pattern);

/// Writes a directory listing of at most `max_lines` lines; the last counts what did not fit.
void write_listing(TextWriter& out, std::span<const std::string> names, int max_lines);

}  // namespace vantorel
