/*
 * Runs one dialogue for three purposes: reading samples, saving them and plotting from a file. A
 * FileDialog holds what differs, and run_file_dialog lists the files on the current drive, asks
 * for a name, tries to open it and only then records the path and the setting. Device errors go
 * through attempt_on_file, whose outcome decides whether the dialogue gives up or lets the user
 * pick another drive and starts over. Unless a file was opened, the dialogue's setting is
 * cancelled before it returns.
 */
#include "evaluation/screens/file_dialogs.h"

#include <algorithm>
#include <variant>

#include "console/files.h"
#include "evaluation/screens/error_handler.h"
#include "evaluation/screens/frames.h"
#include "evaluation/screens/setting_menus.h"

namespace vantorel::evaluation {
namespace {

// Wildcards would match several files, and separators would lead out of the drive's listed files.
constexpr std::string_view forbidden_file_characters = "*?\\/";
// Counted without drive and extension; a name of exactly 8 characters is accepted.
constexpr std::size_t longest_base_name = 8;

struct FileDialog {
    std::string_view title;
    Setting setting;
    FileKind file_kind;
    // Points to the member of GlobalStore that holds this purpose's path, so the shared code can
    // read and set it.
    std::string GlobalStore::*path;
};

constexpr FileDialog input_dialog{"Input Data File", Setting::data, FileKind::input,
                                  &GlobalStore::data_source};
constexpr FileDialog output_dialog{"Output Data File", Setting::save, FileKind::output,
                                   &GlobalStore::save_target};
constexpr FileDialog plot_dialog{"Input Piper File", Setting::plot_from, FileKind::input,
                                 &GlobalStore::plot_source};

/// Blanks stay, so that they can be refused.
void sanitise_file_name(std::string& name) {
    // Expects capitals, as Desk::ask gives them: WELL_1 becomes WELL-1, but small letters would
    // turn into dashes too.
    const auto is_odd = [](char c) { return c != ' ' && !is_digit(c) && (c < 'A' || c > 'Z'); };
    std::ranges::replace_if(name, is_odd, '-');
}

/// Without a drive or an extension. A name that came with an extension is taken as it is spelt.
std::string base_name_in(std::string_view answer) {
    // B:WELL_1 gives WELL-1, and B:WELL_1.X gives WELL_1. The typed drive is dropped in both
    // cases.
    if (const std::size_t colon = answer.find(':'); colon != std::string_view::npos) {
        answer.remove_prefix(colon + 1);
    }
    const std::size_t dot = answer.find('.');
    std::string name{answer.substr(0, dot)};
    if (dot == std::string_view::npos) sanitise_file_name(name);
    return name;
}

bool is_base_name(std::string_view name) {
    return !name.empty() && name.size() <= longest_base_name &&
           name.find_first_of(" :") == std::string_view::npos;
}

void clear_file_dialog(Desk& desk, std::string_view name) {
    // Blanks columns 23 to 60, which lie inside the frame, so its sides stay.
    for (const int row : {6, 7, 8, 9, 11}) desk.screen.blank(row, 23, 38);
    if (name.size() < longest_base_name) return;
    desk.at(13, 23) << "File name too long";
    desk.at(14, 23).pause("Press ENTER to continue");
    desk.screen.blank_rows(13, 14);
}

/// A file serves one purpose at a time, whatever its drive.
void close_duplicate_file(GlobalStore& store, std::string_view file_name) {
    for (const FileDialog& dialog : {output_dialog, input_dialog, plot_dialog}) {
        const std::string_view path = store.*dialog.path;
        // A colon in second place marks a path with a drive. The words "Last entry" have none
        // there and are passed over.
        if (path[1] == ':' && path.substr(2) == file_name) store.cancel_file_choice(dialog.setting);
    }
}

FileOutcome show_sample_files(Desk& desk, FileKind file_kind) {
    draw_frame(desk, 4);
    show_status_line(desk);
    const std::string pattern =
        (desk.store.settings.drive_prefix() + '*').append(sample_file_extension);
    return attempt_on_file(desk, file_kind, [&] {
        const std::vector<std::string> names = list_files(pattern);
        // An empty drive is a fault only when reading. For output, the user may be about to name
        // the first file.
        if (names.empty() && file_kind == FileKind::input) {
            throw DeviceError{ErrorCode::file_not_found, pattern};
        }
        write_listing(desk.screen.at(15, 1), names, 8);
    });
}

enum class NoName { start_again, abandon };

/// Gives the drive and the name of the file.
std::variant<std::string, NoName> ask_file_name(Desk& desk, std::string_view title) {
    desk.at(4, 30) << title;
    show_keep_settings_prompt(desk);
    std::string name;
    for (;;) {
        const std::string answer = desk.at(6, 23).ask("File name --> ");
        if (answer.empty()) return NoName::abandon;
        // The message clears the whole screen, frame included, so the dialogue has to be drawn
        // again from the start. Other unusable names are asked for again within the frame.
        if (const std::size_t place = answer.find_first_of(forbidden_file_characters);
            place != std::string::npos) {
            desk.clear().at(20, 20)
                << "Invalid character - " << answer[place] << " - in file name ";
            desk.at(21, 20).pause();
            return NoName::start_again;
        }
        name = base_name_in(answer);
        if (is_base_name(name)) break;
        clear_file_dialog(desk, name);
    }
    // The sample extension and the drive of the settings are used whatever was typed, so the file
    // is among those listed.
    name += sample_file_extension;
    close_duplicate_file(desk.store, name);

    std::string path = desk.store.settings.drive_prefix() + name;
    desk.at(7, 23) << "Input file is " << path;
    desk.at(8, 23) << "To return without opening file type R";
    desk.at(9, 23) << "To continue press ENTER";
    if (desk.at(11, 23).ask("Choice --> ") == "R") return NoName::start_again;
    return path;
}

Choice run_file_dialog(Desk& desk, const FileDialog& dialog,
                       const std::function<void(const std::string&)>& open) {
    GlobalStore& store = desk.store;
    // Remembered because close_duplicate_file or the error handler may cancel this very setting on
    // the way. It is put back once the file is open.
    const int chosen_option = store.settings.option(dialog.setting);
    for (;;) {
        FileOutcome outcome = show_sample_files(desk, dialog.file_kind);
        // For an input file the error handler has already reset PLOT FROM, and plot_source must be
        // brought into line with it.
        if (outcome == FileOutcome::file_missing) plot_from_last_entry(store);
        if (outcome == FileOutcome::done) {
            const auto answer = ask_file_name(desk, dialog.title);
            if (const NoName* no_name = std::get_if<NoName>(&answer)) {
                if (*no_name == NoName::start_again) continue;
                store.cancel_file_choice(dialog.setting);
                return Choice::abandoned;
            }
            const auto& path = std::get<std::string>(answer);
            outcome = attempt_on_file(desk, dialog.file_kind, [&] { open(path); });
            if (outcome == FileOutcome::done) {
                store.*dialog.path = path;
                store.settings.set_option(dialog.setting, chosen_option);
                return Choice::made;
            }
        }
        // Another drive is offered only for input. A missing file ends the dialogue, and so does
        // any failure of output.
        if (outcome == FileOutcome::file_missing || dialog.file_kind == FileKind::output) {
            store.cancel_file_choice(dialog.setting);
            return Choice::failed;
        }
        choose_option(desk, Setting::drive);
    }
}

}  // namespace

Choice open_sample_input_file(Desk& desk) {
    // The file is closed again at once; opening it only proves that it can be read.
    return run_file_dialog(desk, input_dialog,
                           [](const std::string& path) { const InputFile trial{path}; });
}

Choice open_sample_output_file(Desk& desk) {
    return run_file_dialog(desk, output_dialog, prepare_for_appending);
}

Choice open_plot_file(Desk& desk) {
    return run_file_dialog(desk, plot_dialog, [&](const std::string& path) {
        // This file stays open in the store, replacing any earlier one. The units change only if
        // opening it did not throw.
        desk.store.plot_file.emplace(path);
        desk.store.settings.units = UnitCode::mg_l;
    });
}

void plot_from_last_entry(GlobalStore& store) {
    store.cancel_file_choice(Setting::plot_from);
    // Set last, so that these words stand whatever cancel_file_choice does.
    store.plot_source = "Last entry";
}

}  // namespace vantorel::evaluation
