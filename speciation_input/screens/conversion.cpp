/*
 * Leads the user from a sample file to a new input file. The sample files are listed, one is
 * chosen and opened, and its records are converted one at a time, with a review of each if asked
 * for. The reader is kept until the end, when it is asked for a report of damage. The output
 * counts only once committed, so giving up or finding no sample leaves the earlier input file in
 * place.
 */
#include "speciation_input/screens/conversion.h"

#include <string_view>
#include <utility>
#include <vector>

#include "common/sample_file.h"
#include "console/files.h"
#include "speciation_input/input_file.h"
#include "speciation_input/sample.h"
#include "speciation_input/screens/error_handler.h"
#include "speciation_input/screens/review_page.h"

namespace vantorel::speciation_input {
namespace {

/// Leaves room for the questions above and below the listing.
constexpr int listing_lines = 18;

struct ChosenFile {
    std::string base_name;
    SampleReader reader;
};

std::string with_extension(std::string_view base_name) {
    return to_upper(base_name).append(sample_file_extension);
}

/// False if there are none.
bool list_sample_files(Screen& screen) {
    // The `*` passes through the same function as a typed name, so listing and opening agree on
    // the extension.
    const std::vector<std::string> names = list_files(with_extension("*"));
    write_listing(screen, names, listing_lines);
    screen << '\n';
    return !names.empty();
}

/// Nothing if the user gives up.
std::optional<ChosenFile> choose_sample_file(Console& console) {
    Screen& screen = console.screen();
    for (;;) {
        const std::string name =
            console.ask_text("Enter file name for comversion to kldx input file ");
        if (name.empty()) return std::nullopt;

        screen << '\n';
        screen.color(Color::cyan) << "Samples in file are: \n";
        screen.color(Color::white) << '\n';
        std::optional<SampleReader> reader;
        // A reader whose construction fails leaves the optional empty, and the loop then asks for
        // another name.
        attempt_step(console, [&] { reader.emplace(with_extension(name)); });
        if (reader) return ChosenFile{name, std::move(*reader)};
        screen << "Bad file name\n";
    }
}

void review_sample(Console& console, Sample& sample, UnitCode recorded_unit) {
    ReviewPage page{.listed = major_values, .title = sample.sample_title};
    // By now the sample itself says mg/L, so only the record's unit can tell that a conversion
    // took place. The same page object serves both listings, so the note stays for the trace
    // values.
    if (recorded_unit == UnitCode::mmol_l) page.note = "Values are in mg/L, converted from mmol/L";
    if (review_constituent_page(console, page, sample.sample_values) == AfterReview::go_on) {
        page.listed = trace_values;
        review_constituent_page(console, page, sample.sample_values);
    }
}

/// False if the file yields no sample.
bool convert_records(Console& console, SampleReader& reader, bool edit_after_conversion_flag) {
    const auto file = open_output_file(console, speciation_input_file);
    bool any_sample = false;
    while (const auto record = reader.read_sample_record()) {
        Sample sample = sample_from_record(*record);
        if (edit_after_conversion_flag) {
            review_sample(console, sample, unit_code(record->properties));
        }
        write_speciation_input_record(*file, sample);
        any_sample = true;
        console.screen() << sample.sample_title << '\n';
        console.show_progress();
    }
    // Without a sample the commit is not reached, and what was opened here does not replace the
    // earlier file.
    return any_sample && file->commit();
}

}  // namespace

Conversion convert_sample_file(Console& console) {
    constexpr std::string_view press_enter = "Press ENTER to continue";
    Screen& screen = console.screen();
    screen.clear();
    const bool edit_after_conversion_flag =
        console.ask_upper("Do you wish to edit data after conversion Y or N ") == "Y";
    screen << '\n';

    if (!list_sample_files(screen)) {
        screen << "There are no *.H2O files\n";
        console.pause(press_enter);
        // Giving up also returns no name; the flag tells this case apart.
        return {.no_sample_files_flag = true};
    }
    std::optional<ChosenFile> chosen = choose_sample_file(console);
    if (!chosen) return {};

    const bool converted = convert_records(console, chosen->reader, edit_after_conversion_flag);
    // Damage does not undo a conversion: if samples were stored, the user sees the report and the
    // name is still returned.
    const std::optional<std::string> damage = chosen->reader.take_damage_report();
    if (damage) screen << *damage << '\n';
    if (!converted) {
        screen << "There are no samples in " << with_extension(chosen->base_name) << '\n';
    }
    if (damage || !converted) console.pause(press_enter);
    if (!converted) return {};
    return {.sample_file_name = chosen->base_name};
}

}  // namespace vantorel::speciation_input
