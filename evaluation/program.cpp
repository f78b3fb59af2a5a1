/*
 * Runs a whole session in a fixed order: read the switch, set up the display, show the title, take
 * the hidden input and hand over to the main menu. The store created here lives until the session
 * ends and carries the switch and the hidden mode.
 */
#include "evaluation/program.h"

#include "console/environment.h"
#include "evaluation/screens/configuration.h"
#include "evaluation/screens/main_menu.h"

namespace vantorel::evaluation {
namespace {

constexpr std::string_view title_logo[] = {
    "▄█▀█▄ ██ ██ ▄█▀█▄ ██▀█▄ ██ ██▄ ██ ██▀▀"_cp437,
    "██ ██ ██ ██ ██ ██ ██▄█▀ ██ ███▄██ ██▄ "_cp437,
    "██ ██ ██ ██ ██ ██ ██ ██ ██ ██ ███ ██  "_cp437,
    " ▀▀█▄  ▀▀▀   ▀▀▀  ▀▀ ▀▀ ▀▀ ▀▀  ▀▀ ▀▀▀▀"_cp437,
};

// These lines start at the same column as the logo, so their leading blanks do the centring.
constexpr std::string_view title_lines[] = {
    "",
    "      Version 8.10L  --  9/94",
    "",
    "WATER ANALYSIS INTERPRETATION PROGRAM",
    "       AND PIPER DIAGRAM PLOT",
    "",
    "   A program of the Vantorel suite",
    "  for hydrogeologists and students",
    "",
    "",
};

// Compares the whole text, so /e selects ega, while two switches together give none.
CommandSwitch command_switch_in(std::string_view command_line) {
    const std::string text = to_upper(command_line);
    if (text == "/E") return CommandSwitch::ega;
    if (text == "/H") return CommandSwitch::no_graphics;
    if (text == "/M") return CommandSwitch::monochrome;
    return CommandSwitch::none;
}

void show_evaluation_title(Desk& desk) {
    desk.clear();
    for (const std::string_view line : title_logo) desk.tab(20) << Highlighted{line} << '\n';
    for (const std::string_view line : title_lines) desk.tab(20) << Highlighted{line} << '\n';
}

/// What is typed at the title screen stays invisible.
bool ask_for_hidden_mode(Desk& desk) {
    desk << continue_prompt;
    // Has to follow the prompt, which would otherwise vanish too.
    desk.screen.color(desk.colors().background_color);
    // Case is ignored on both sides, but blanks are trimmed from the typed line alone.
    return to_upper(trimmed(desk.console.ask_line())) ==
           to_upper(setting("VANTOREL_HIDDEN_CODE", "4-62"));
}

}  // namespace

void start_evaluation_program(Console& console, std::string_view command_line) {
    GlobalStore global_store{.command_switch = command_switch_in(command_line)};
    Desk desk{console, console.screen(), global_store};

    set_up_display(desk);
    show_evaluation_title(desk);
    // Must be stored before the menu starts, since that call returns when the session is over.
    global_store.hidden_mode = ask_for_hidden_mode(desk);
    run_evaluation_main_menu(desk);
    desk.screen.color(Color::white, Color::black).clear();
}

}  // namespace vantorel::evaluation
