/*
 * Holds the text of the eight setting menus in one table and draws, labels and reads a menu from
 * it. Options are numbered from 1 on the screen and in the settings, but the labels are stored
 * from index 0. choose_option works out how many options to offer, has the menu drawn with that
 * count, and stores only an accepted answer.
 */
#include "evaluation/screens/setting_menus.h"

#include <algorithm>
#include <array>

#include "evaluation/screens/frames.h"

namespace vantorel::evaluation {
namespace {

// A menu with fewer than five options leaves the rest of option_labels empty. The labels must fill
// the array from the front without a gap, because counting stops at the first empty one.
struct SettingMenu {
    std::string_view label;
    std::string_view title;
    int title_column = 30;
    bool shows_status_line = false;
    std::array<std::string_view, 5> option_labels;

    int option_count() const {
        // Three labels put the first empty entry at index 3, which gives 3. With all five filled,
        // find returns the end, which gives 5.
        return static_cast<int>(std::ranges::find(option_labels, "") - option_labels.begin());
    }
};

// Looked up by Setting, so the entries must stand in the order of its enumerators, and the option
// labels in the order of the matching option values. The labels are padded with spaces to nine
// characters.
constexpr NumberedArray<Setting, setting_count, SettingMenu> setting_menus{{{
    {.label = "MONITOR  ",
     .title = "COLOR MENU",
     .title_column = 40,
     .option_labels = {"- Color", "- Monochrome", "- No graphics"}},
    {.label = "DRIVE    ",
     .title = "DRIVE MENU",
     .title_column = 40,
     .shows_status_line = true,
     .option_labels = {"- A:", "- B:", "- C:", "- D:", "- E:"}},
    {.label = "UNITS    ",
     .title = "UNIT MENU",
     .title_column = 40,
     .option_labels = {"- Concentrations in mg/L", "- Concentrations in ppm",
                       "- Concentrations in meq/L", "- Concentrations in mmole/L"}},
    {.label = "GRAPHICS ",
     .title = "PIPER GRAPHICS MENU",
     .option_labels = {"- Medium resolution - CGA", "- High resolution - CGA",
                       "- EGA or VGA graphics"}},
    {.label = "PLOT TYPE",
     .title = "PLOT MENU",
     .option_labels = {"- Piper plot", "- SAR plot", "- Stiff(6) plot", "- Stiff(9) plot",
                       "- BDP graph"}},
    {.label = "PLOT FROM",
     .title = "PLOT ENTRY MENU",
     .shows_status_line = true,
     .option_labels = {"- Last entry", "- Analyses in file", "- Analyses in memory"}},
    {.label = "DATA     ",
     .title = "DATA ENTRY MENU",
     .shows_status_line = true,
     .option_labels = {"- Enter from keyboard", "- Enter from file", "- Enter from memory"}},
    {.label = "SAVE     ",
     .title = "SAVE DATA MENU",
     .shows_status_line = true,
     .option_labels = {"- Analysis to memory", "- Analysis to file", "- Memory to file",
                       "- Reset memory to zero"}},
}}};

// The count is passed in because choose_option may offer fewer options than the table holds.
void draw_setting_menu(Desk& desk, Setting which, int option_count) {
    const SettingMenu& menu = setting_menus[which];
    draw_frame(desk, option_count);
    if (menu.shows_status_line) show_status_line(desk);
    desk.at(4, menu.title_column) << menu.title;
    for (int option = 1; option <= option_count; ++option) {
        const bool in_force = option == desk.store.settings.option(which);
        // Option 1 goes on row 6. Both pictures have the same width, so the star does not shift
        // the labels.
        desk.at(5 + option, 22) << Highlighted{picture(in_force ? "* ##. " : "  ##. ", option),
                                               in_force}
                                << Highlighted{menu.option_labels[option - 1], in_force};
    }
    if (which == Setting::save) {
        desk.at(15, 30) << "If you saved MEMORY to FILE";
        desk.at(16, 30) << "you usually zero MEMORY";
    }
    show_keep_settings_prompt(desk);
}

}  // namespace

std::string_view setting_label(Setting which) {
    return setting_menus[which].label;
}

std::string_view option_label(const ConfigurationSettings& settings, Setting which) {
    // Option 1 is at index 0. The stored option must be one that has a label, since the index is
    // not checked.
    return setting_menus[which].option_labels[settings.option(which) - 1];
}

// Changes only the option number; the words in the store, such as save_target, are left to the
// caller. In hidden mode PLOT TYPE offers just its first option, the Piper plot.
bool choose_option(Desk& desk, Setting which) {
    const bool piper_only = which == Setting::plot_type && desk.store.hidden_mode;
    const int option_count = piper_only ? 1 : setting_menus[which].option_count();
    draw_setting_menu(desk, which, option_count);

    const float choice = ask_until(
        [&] { return desk.field(7 + option_count, 30, 30).ask_number("Choose option -->"); },
        [&](float answer) { return whole_number_in(answer, 0, option_count).has_value(); },
        [&] { desk.reject_choice(); });
    if (choice == 0) return false;
    desk.store.settings.set_option(which, static_cast<int>(choice));
    return true;
}

}  // namespace vantorel::evaluation
