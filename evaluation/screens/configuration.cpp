/*
 * Runs the configuration menu and carries out what a changed setting brings with it, such as
 * adjusting the display, choosing a drive or opening a file. The settings live in desk.store,
 * where choose_option and the functions here read and change them. run_setting_submenu sends a
 * changed setting to its follow-up, and the Choice it returns tells the menu whether to go on.
 * Only the follow-ups that open a file can report a choice as abandoned.
 */
#include "evaluation/screens/configuration.h"

#include "evaluation/screens/frames.h"
#include "evaluation/screens/help.h"
#include "evaluation/screens/saving.h"
#include "evaluation/screens/setting_menus.h"

namespace vantorel::evaluation {
namespace {

// The settings are numbered from 1, so the item after the last one leads back.
constexpr int return_item = setting_count + 1;

// Fast entry mode skips the question and keeps the drive as set. The result is ignored, because
// keeping the old drive is no reason to stop the file dialog.
void offer_drives(Desk& desk) {
    if (!desk.store.fast_entry_mode) choose_option(desk, Setting::drive);
}

void apply_graphics(Desk& desk) {
    if (desk.store.settings.graphics != Graphics::ega) return;
    // The monitor must be set to color first, since set_up_display puts the graphics back to
    // cga_high for every other monitor. A command-line switch still wins over both.
    desk.store.settings.monitor = Monitor::color;
    set_up_display(desk);
}

Choice apply_plot_from(Desk& desk) {
    switch (desk.store.settings.plot_from) {
        case PlotFrom::last_entry: plot_from_last_entry(desk.store); break;
        case PlotFrom::file: offer_drives(desk); return open_plot_file(desk);
        // The file is released along with the change of source, so no earlier plot file stays
        // chosen.
        case PlotFrom::memory: desk.store.plot_source = memory_word; desk.store.plot_file.reset();
    }
    return Choice::made;
}

Choice apply_data(Desk& desk) {
    switch (desk.store.settings.data) {
        case DataFrom::keyboard: desk.store.data_source = keyboard_word; break;
        case DataFrom::file: offer_drives(desk); return open_sample_input_file(desk);
        case DataFrom::memory: desk.store.data_source = memory_word;
    }
    return Choice::made;
}

Choice apply_save(Desk& desk) {
    switch (desk.store.settings.save) {
        case SaveOption::analysis_to_memory: break;
        case SaveOption::analysis_to_file: offer_drives(desk); return open_sample_output_file(desk);
        case SaveOption::memory_to_file:
            // The drive is asked for directly here, so the question comes even in fast entry mode.
            choose_option(desk, Setting::drive);
            return open_sample_output_file(desk);
        case SaveOption::reset_memory: reset_memory(desk);
    }
    // Reached by the options that open no file.
    desk.store.cancel_file_choice(Setting::save);
    return Choice::made;
}

void draw_configuration_menu(Desk& desk) {
    const auto draw_item = [&](int item, std::string_view label, std::string_view option) {
        // Item 1 stands in row 6. Settings and the return item go through the same lambda, which
        // keeps them in line.
        desk.at(5 + item, 22) << picture(" ##. ", item) << Highlighted{label} << option;
    };
    draw_frame(desk, return_item);
    show_status_line(desk);
    desk.at(4, 27) << "PROGRAM CONFIGURATION MENU";
    for (const Setting which : numbered_from_one<Setting, setting_count>()) {
        draw_item(static_cast<int>(which), setting_label(which),
                  option_label(desk.store.settings, which));
    }
    draw_item(return_item, "RETURN   ", "  TO MAIN MENU");
    show_keep_settings_prompt(desk);
}

}  // namespace

// The order matters: the switch overrides the monitor, the monitor then decides the graphics, and
// the screen follows last. The no_graphics monitor counts as monochrome too. The screen ends up
// cleared, so the caller has to draw again.
void set_up_display(Desk& desk) {
    ConfigurationSettings& settings = desk.store.settings;
    if (desk.store.command_switch == CommandSwitch::no_graphics) {
        settings.monitor = Monitor::no_graphics;
    }
    if (desk.store.command_switch == CommandSwitch::monochrome) {
        settings.monitor = Monitor::monochrome;
    }
    const bool monochrome = settings.monitor != Monitor::color;
    if (monochrome) settings.graphics = Graphics::cga_high;
    desk.screen.set_monochrome(monochrome);
    desk.clear();
}

Choice run_setting_submenu(Desk& desk, Setting which) {
    if (!choose_option(desk, which)) return Choice::made;
    switch (which) {
        case Setting::monitor: set_up_display(desk); break;
        case Setting::graphics: apply_graphics(desk); break;
        case Setting::plot_from: return apply_plot_from(desk);
        case Setting::data: return apply_data(desk);
        case Setting::save: return apply_save(desk);
        // The remaining settings need nothing beyond the choice itself.
        default: break;
    }
    return Choice::made;
}

void run_configuration_menu(Desk& desk) {
    // The menu is drawn anew in each round, because help and submenus overwrite it.
    for (;;) {
        draw_configuration_menu(desk);
        const std::string answer = desk.ask_menu(return_item, {"", "H"}, [&] {
            return desk.field(16, 30, 30).ask("Choose option -->");
        });
        if (answer == "H") {
            show_evaluation_help(desk);
            continue;
        }
        const std::optional<int> item = choice_in(answer, setting_count);
        // ask_menu is told of the return item but choice_in only of the settings, so returning
        // gives no item and ends the loop, as does an abandoned file dialog.
        if (!item || run_setting_submenu(desk, Setting{*item}) == Choice::abandoned) return;
    }
}

}  // namespace vantorel::evaluation
