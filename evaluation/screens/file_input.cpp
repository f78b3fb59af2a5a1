/*
 * Reads the chosen sample file, either to pick one analysis or to write a record of each to a text
 * file. select_analysis_from_file clears the current analysis, derives the output names from the
 * source's name and branches on the user's option. Both ways open the source afresh, draw records
 * through a SamplePass, convert the ones they need into the store's current analysis and call
 * finish() on the pass.
 */
#include "evaluation/screens/file_input.h"

#include "console/files.h"
#include "evaluation/reports/checks_record.h"
#include "evaluation/reports/hard_copy.h"
#include "evaluation/screens/error_handler.h"
#include "evaluation/screens/sample_pass.h"

namespace vantorel::evaluation {
namespace {

std::optional<SampleReader> open_data_source(Desk& desk) {
    return open_samples(desk, Setting::data, desk.store.data_source);
}

/// The UNITS setting follows the records that the user is shown.
std::optional<SampleRecord> next_record(SamplePass& pass, ConfigurationSettings& settings) {
    std::optional<SampleRecord> record = pass.next_record();
    if (record) settings.units = unit_code(record->properties);
    return record;
}

// none_taken leads to another round through the file, while no_records stops, since an empty file
// would be offered without end.
enum class PassEnd { analysis_taken, none_taken, no_records };

PassEnd offer_records(Desk& desk, SamplePass& pass) {
    PassEnd end = PassEnd::no_records;
    while (const auto record = next_record(pass, desk.store.settings)) {
        desk << record->designation.substr(0, longest_designation) << '\n';
        if (desk.confirms("Y(es), N(o)  --> ")) {
            // Only the accepted record is converted; refused ones leave the current analysis
            // alone.
            desk.store.current_analysis = pass.convert(*record);
            return PassEnd::analysis_taken;
        }
        end = PassEnd::none_taken;
    }
    return end;
}

void select_one_analysis(Desk& desk) {
    // Each round opens the source again, so refused records are offered once more from the first
    // one.
    while (auto reader = open_data_source(desk)) {
        desk.screen.color(Color::white).clear();
        desk << "If you wish to examine this analysis answer Y \n"
             << "                                     if not N \n";
        SamplePass pass{desk, *reader};
        const PassEnd end = offer_records(desk, pass);
        // Called before the result is looked at, so a pass left early by a Y is finished too.
        pass.finish();
        if (end == PassEnd::analysis_taken) return;

        desk.screen.color(Color::yellow) << '\n';
        desk.pause("End of file - Press ENTER to continue ? ");
        if (end == PassEnd::no_records) return;
    }
}

using RecordWriter = void (*)(TextWriter&, const Analysis&);

void write_all_analyses(Desk& desk, const std::string& file_name, RecordWriter write_record) {
    // The source is opened first, so no output file is started when there is nothing to read.
    std::optional<SampleReader> reader = open_data_source(desk);
    if (!reader) return;
    // Declared before `out`, which is given the handler, so that the handler outlives it.
    const ErrorHandler on_error = error_handler(desk, FileKind::output);
    std::optional<OutputFile> out;
    if (!attempt(on_error, [&] { out.emplace(file_name, on_error); })) return;

    Analysis& analysis = desk.store.current_analysis;
    SamplePass pass{desk, *reader};
    while (const auto record = next_record(pass, desk.store.settings)) {
        // `analysis` refers to the store's current analysis, so each record replaces the one
        // before.
        analysis = pass.convert(*record);
        desk.tab(11) << analysis.sample_designation << '\n';
        desk.console.show_progress();
        write_record(*out, analysis);
    }
    out->commit();
    pass.finish();
}

}  // namespace

void select_analysis_from_file(Desk& desk) {
    const std::string& source = desk.store.data_source;
    // Relies on the source ending in the sample extension, as the file dialogue builds it. A
    // source A:WELL plus that extension gives A:WELL.CHK and A:WELL.PRN on the same drive.
    const std::string base = source.substr(0, source.size() - sample_file_extension.size());
    const std::string checks_file_name = base + ".CHK";
    const std::string printout_file_name = base + ".PRN";
    desk.store.clear_analysis();

    desk.clear().screen.color(Color::white);
    desk << "1. Select an analysis for examination\n"
         << "2. Print all analyses checks to file " << checks_file_name << '\n'
         << "3. Print all analyses output to file " << printout_file_name << "\n\n";
    const std::optional<int> file_menu_option = choice_in(desk.ask("Select option --> ? "), 3);
    if (file_menu_option == 2) {
        desk.store.cancel_file_choice(Setting::plot_from);
        write_all_analyses(desk, checks_file_name, write_checks_record);
    } else if (file_menu_option == 3) {
        write_all_analyses(desk, printout_file_name, write_printout_record);
    } else {
        // Any answer other than 2 or 3 comes here, an empty one included.
        select_one_analysis(desk);
    }
}

}  // namespace vantorel::evaluation
