// Reads the lines of a file as fields of fixed width.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/speciation_input_file.h"
#include "console/files.h"

namespace vantorel::speciation {

/// Ends the run. The message names the file, the line and what was expected.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// No record comes near this, and no longer line is read whole, so that a file without line ends
/// cannot fill the memory.
inline constexpr std::size_t longest_line = 64 * 1024;

/// A short line reads as if filled with blanks. Blanks within a number are ignored, and an empty
/// field is 0. `what` names the thing to be read in the message of a `RunError`.
class FieldReader {
public:
    explicit FieldReader(InputFile file);

    /// False at the end of the file. Throws `RunError` for a line longer than `longest_line`.
    bool try_next_line();
    void next_line(std::string_view what);

    void skip(std::size_t width) { column_ += width; }
    std::string text(std::size_t width);
    int integer(std::size_t width, std::string_view what);

    /// Without a decimal point, the last `decimals` digits are the decimals.
    double real(std::size_t width, int decimals, std::string_view what);
    float single(std::size_t width, int decimals, std::string_view what);

    /// The next number of a line laid out as `input_layout` says.
    int integer(const input_layout::Field& field, std::string_view what);
    double real(const input_layout::Field& field, std::string_view what);
    float single(const input_layout::Field& field, std::string_view what);

    /// As `integer` and `real`, for a number that must be there: a field that is empty, or that the
    /// line ends within, is refused.
    int given_integer(std::size_t width, std::string_view what);
    double given_real(std::size_t width, int decimals, std::string_view what);

    /// The next whole number in free form, behind any blanks, commas and line ends.
    int next_free_integer(std::string_view what);

    /// Refuses the field just read, for which `what` was expected.
    [[noreturn]] void reject(std::size_t width, std::string_view what) const;

    /// False once `try_next_line` has found the end of the file.
    bool has_line() const { return has_line_; }

    /// Of the line read last, counted from 1.
    int line_number() const { return file_.line_number(); }

    /// `problem` behind the name of the file and the number of the line.
    std::string at_this_line(std::string_view problem) const;

private:
    std::string_view take(std::size_t width);
    /// Reads from the first column of `field` read, and goes on at the next picture's place; what
    /// is read may reach into it.
    auto in_field(const input_layout::Field& field, const auto& read) {
        const std::size_t next = column_ + field.numeric_picture.size();
        column_ += field.offset;
        const auto number = read();
        column_ = next;
        return number;
    }
    void refuse_if_empty(std::size_t width, std::string_view what) const;

    InputFile file_;
    std::string_view line_;
    std::size_t column_ = 0;
    bool has_line_ = false;
};

}  // namespace vantorel::speciation
