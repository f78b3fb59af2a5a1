/*
 * Runs KELDRIX, turns its result file into printable text and tells the user what went wrong or
 * needs notice. The steps depend on one another: old output is removed before the run, the exit
 * status is checked before anything is converted, and the copy under the sample file's name is
 * made from the finished printable file. The notices are gathered from the result pages after
 * that.
 */
#include "speciation_input/screens/engine_run.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/files.h"
#include "speciation_input/printable_file.h"
#include "speciation_input/screens/error_handler.h"

namespace vantorel::speciation_input {
namespace {

constexpr std::string_view thermodynamic_data_listing = "TABLES.OUT";

// KELDRIX's exit statuses for a run that reached its end.
constexpr int all_computed = 0;
constexpr int some_skipped = 2;

/// Keeps the screen, and so whatever KELDRIX said last, until ENTER.
void alert(Console& console, std::span<const std::string_view> messages) {
    console.screen().color(Color::light_red, Color::black);
    for (const std::string_view message : messages) console.screen().tab(1) << message << '\n';
    console.pause("Press ENTER to continue ");
    console.screen().color(Color::white);
}

void alert(Console& console, std::string_view message) {
    // The span points at the parameter, which lives until the inner call has returned.
    alert(console, std::span{&message, 1});
}

/// Copies KELDRIX.PRN to a .KLD file, or tells the user why it could not.
void store_results(Console& console, std::string_view sample_file_name) {
    try {
        copy_file(printable_file, to_upper(sample_file_name).append(stored_result_extension));
    } catch (const DeviceError& error) {
        // A failed copy is settled here, so the run's notices can still follow.
        alert(console, std::string{error.what()} + "; the results are only in KELDRIX.PRN");
    }
}

}  // namespace

void run_speciation(Console& console, std::optional<std::string_view> sample_file_name) {
    remove_file(thermodynamic_data_listing);  // KELDRIX refuses to overwrite it
    remove_file(speciation_result_file);      // an older run's must not pass for this one's
    console.screen() << "\nKELDRIX program now running\n\n";

    const std::optional<int> status = console.run_batch("KELDRIX.EXE");
    if (!status) {
        alert(console, "KELDRIX did not start; no results were stored");
        return;
    }
    // A status of 2 still means a finished run; after any other nonzero one the earlier
    // KELDRIX.PRN is left alone.
    if (*status != all_computed && *status != some_skipped) {
        alert(console, "KELDRIX stopped early; no results were stored");
        return;
    }
    // When this returns false, the user has already been told why.
    if (!convert_out_to_prn(console)) return;
    if (sample_file_name) store_results(console, *sample_file_name);

    // The results are safe before the user is asked to go on.
    const ResultNotices notices = notices_in(InputFile{speciation_result_file});
    std::vector<std::string_view> messages;
    // A status of 2 has two possible causes. A stray line accounts for it, and skipping is then
    // reported only if the pages say so; without one it is taken as a skipped sample, even if no
    // such notice was found.
    if (notices.skipped_sample || (*status == some_skipped && !notices.stray_line)) {
        messages.emplace_back("KELDRIX skipped at least one sample; the results say which and why");
    }
    if (notices.stray_line) {
        messages.emplace_back("A stray line in KELDRIX.DAT ended the run; the results say where");
    }
    if (notices.unconverged_sample) {
        messages.emplace_back(
            "At least one sample did not converge; its results are for checking only");
    }
    if (!messages.empty()) alert(console, messages);
}

bool convert_out_to_prn(Console& console) {
    std::optional<InputFile> results;
    // A missing file and an empty one get the same message, and in both cases KELDRIX.PRN is not
    // opened.
    if (file_exists(speciation_result_file)) results.emplace(speciation_result_file);
    if (!results || results->at_end()) {
        alert(console, "EMPTY KELDRIX.OUT FILE!");
        return false;
    }

    const auto printable = open_output_file(console, printable_file);
    Screen& screen = console.screen();
    screen.color(Color::cyan, Color::black)
        << " Converting file " << speciation_result_file << " to " << printable_file << "\n\n"
        << "[          ]";
    // The bracket stands in column 1, so the dots start in column 2, the first of the ten blanks.
    // Ten dots end at column 11, just before the closing bracket, and the final word goes behind
    // it from column 13.
    screen.at(screen.row(), 2);
    write_printable_pages(*printable, *results, [&] {
        screen << '.';
        console.show_progress();
    });
    printable->commit();
    screen.at(screen.row(), 13) << " Done\n";
    screen.color(Color::white);
    console.show_progress();
    return true;
}

}  // namespace vantorel::speciation_input
