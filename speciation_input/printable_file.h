// KELDRIX.PRN: the result pages with their carriage-control column turned into plain text.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "console/files.h"
#include "console/text_writer.h"

namespace vantorel::speciation_input {

inline constexpr std::string_view speciation_result_file = "KELDRIX.OUT";
inline constexpr std::string_view printable_file = "KELDRIX.PRN";
inline constexpr std::string_view stored_result_extension = ".KLD";

/// KELDRIX's pages are 132 columns wide behind the control column; what a line holds beyond this
/// could not be printed, and is left out.
inline constexpr std::size_t longest_result_line = 1024;

/// What only the pages tell: to KELDRIX's exit status an unconverged sample is as good as any,
/// and a skipped one as bad as a stray line that ended the run.
struct ResultNotices {
    bool skipped_sample = false;
    bool stray_line = false;
    bool unconverged_sample = false;
};

ResultNotices notices_in(InputFile results);

/// Calls `on_next_tenth` as the reading enters each tenth of `results`, so at most ten times.
void write_printable_pages(TextWriter& out, InputFile& results,
                           const std::function<void()>& on_next_tenth);

}  // namespace vantorel::speciation_input
