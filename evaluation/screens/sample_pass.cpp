/*
 * Turns sample records into analyses and reports trouble with them, at once for a single entry and
 * gathered up at the end for a pass through a file.
 */
#include "evaluation/screens/sample_pass.h"

#include "evaluation/screens/error_handler.h"
#include "evaluation/screens/setting_menus.h"

namespace vantorel::evaluation {
namespace {

void write_unsettled_density(Desk& desk, std::string_view designation, int others) {
    desk << "\nSample " << designation;
    if (others > 0) desk << " and" << others << "more";
    desk << '\n' << Highlighted{"The density does not settle: ppm converted with density 1\n"};
}

}  // namespace

void take_entry(Desk& desk, const SampleRecord& entry) {
    // The reference is bound to the analysis in the store, which is already replaced when the
    // warning appears. An unsettled density does not reject the entry.
    const Analysis& analysis = desk.store.current_analysis = convert_entry_units(entry);
    if (!analysis.density_unsettled) return;
    write_unsettled_density(desk.clear(), analysis.sample_designation, 0);
    desk.pause();
}

std::optional<SampleReader> open_samples(Desk& desk, Setting source, const std::string& path) {
    std::optional<SampleReader> reader;
    const FileOutcome outcome =
        attempt_on_file(desk, FileKind::input, [&] { reader.emplace(path); });
    // The file choice is cancelled before the user picks a drive. The file is not tried again
    // here, so the caller has to start over.
    if (outcome == FileOutcome::drive_given_up) {
        desk.store.cancel_file_choice(source);
        choose_option(desk, Setting::drive);
    }
    return reader;
}

std::optional<SampleRecord> SamplePass::next_record() {
    std::optional<SampleRecord> record;
    // An error leaves `record` empty, so a caller's loop ends as it does when no record is left.
    attempt(error_handler(desk_), [&] { record = reader_.read_sample_record(); });
    return record;
}

Analysis SamplePass::convert(const SampleRecord& record) {
    Analysis analysis = convert_entry_units(record);
    // The count goes up for each unsettled density, but only the first name is kept. Three such
    // records give a count of 3, and finish() passes on the first name and 2 others.
    if (analysis.density_unsettled && unsettled_count_++ == 0) {
        first_unsettled_ = analysis.sample_designation;
    }
    return analysis;
}

void SamplePass::finish() {
    const std::optional<std::string> damage = reader_.take_damage_report();
    if (damage) desk_ << '\n' << Highlighted{*damage} << '\n';
    if (unsettled_count_ > 0)
        write_unsettled_density(desk_, first_unsettled_, unsettled_count_ - 1);
    // A pass without complaints ends without a pause.
    if (damage || unsettled_count_ > 0) desk_.pause();
}

}  // namespace vantorel::evaluation
