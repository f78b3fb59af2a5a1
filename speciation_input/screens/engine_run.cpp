#include "speciation_input/screens/engine_run.h"

#include <optional>
#include <string>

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
void alert(Console& console, std::string_view message) {
    console.screen().color(Color::light_red, Color::black).tab(1) << message << '\n';
    console.pause("Press ENTER to continue ");
    console.screen().color(Color::white);
}

}  // namespace

bool run_speciation(Console& console) {
    remove_file(thermodynamic_data_listing);  // KELDRIX refuses to overwrite it
    remove_file(speciation_result_file);      // an older run's must not pass for this one's
    console.screen() << "\nKELDRIX program now running\n\n";

    const std::optional<int> status = console.run_batch("KELDRIX.EXE");
    if (!status) {
        alert(console, "KELDRIX did not start; no results were stored");
        return false;
    }
    if (*status != all_computed && *status != some_skipped) {
        alert(console, "KELDRIX stopped early; no results were stored");
        return false;
    }
    if (*status == some_skipped) {
        alert(console, "KELDRIX skipped at least one sample; the results say which and why");
    }
    if (file_exists(speciation_result_file) &&
        holds_unconverged_sample(InputFile{speciation_result_file})) {
        alert(console, "At least one sample did not converge; its results are for checking only");
    }
    return convert_out_to_prn(console);
}

bool convert_out_to_prn(Console& console) {
    std::optional<InputFile> results;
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

void store_results(Console& console, std::string_view sample_file_name) {
    try {
        copy_file(printable_file, to_upper(sample_file_name).append(stored_result_extension));
    } catch (const DeviceError& error) {
        alert(console, std::string{error.what()} + "; the results are only in KELDRIX.PRN");
    }
}

}  // namespace vantorel::speciation_input
