/*
 * Reads the result pages line by line, in one pass for the notices they carry and in another to
 * turn the control character at the start of a line into plain text. The two passes share no
 * state, and each needs a reading of the file from its beginning.
 */
#include "speciation_input/printable_file.h"

#include <cstdint>

namespace vantorel::speciation_input {
namespace {

constexpr char new_page = '1';
constexpr char double_space = '0';

}  // namespace

ResultNotices notices_in(InputFile results) {
    ResultNotices notices;
    while (const auto line = results.read_line(longest_result_line)) {
        const std::string_view text = line->text;
        notices.skipped_sample = notices.skipped_sample || text.starts_with(" SAMPLE SKIPPED: ");
        notices.stray_line = notices.stray_line || text.starts_with(" RUN ENDED: ");
        notices.unconverged_sample =
            notices.unconverged_sample || text.starts_with(" CONVERGENCE NOT REACHED IN ");
    }
    return notices;
}

void write_printable_pages(TextWriter& out, InputFile& results,
                           const std::function<void()>& on_next_tenth) {
    const std::uintmax_t file_size = results.size();
    std::uintmax_t characters_read = 0;
    std::uintmax_t next_tenth = 0;
    while (const auto read = results.read_line(longest_result_line)) {
        const std::string_view line = read->text;
        // Empty lines have no control character, and `front` below needs one.
        if (line.empty()) {
            out << '\n';
            continue;
        }
        characters_read += line.size();
        // In a file of 1000 characters the first call comes at the first line with text, the
        // second once 100 are read. A line gives one call at most, however many tenths it crosses.
        if (next_tenth * file_size <= 10 * characters_read) {
            ++next_tenth;
            on_next_tenth();
        }
        if (line.front() == new_page) out << form_feed << '\n';
        if (line.front() == double_space) out << " \n";
        out << line.substr(1) << '\n';
    }
}

}  // namespace vantorel::speciation_input
