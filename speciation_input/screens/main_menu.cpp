/*
 * A title screen is followed by a menu that is drawn again after each step until the user chooses
 * to exit. Every round reads the first title from the input file afresh, which settles whether
 * option 1 is offered, while the state of option 3 is carried over from the last conversion. The
 * chosen step runs under attempt_step(), so a skipped failure leads back to the menu.
 */
#include "speciation_input/screens/main_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/files.h"
#include "speciation_input/input_file.h"
#include "speciation_input/screens/conversion.h"
#include "speciation_input/screens/engine_run.h"
#include "speciation_input/screens/error_handler.h"
#include "speciation_input/screens/keyboard_entry.h"

namespace vantorel::speciation_input {
namespace {

// The values are the numbers shown in the menu, since ask_run_option() casts the answer directly.
enum class RunOption { run_last = 1, keyboard_entry, conversion, exit };

/// Which options are shown in grey.
struct MenuState {
    // Worked out anew in each round of the menu, because a step may have created the file.
    bool no_speciation_input_flag = false;
    // Set from the result of a conversion, so option 3 is not grey until one has been tried.
    bool no_sample_files_flag = false;
};

constexpr std::string_view credit_lines[] = {
    "A program of the Vantorel suite for water chemistry",
    "",
    "Written by the Vantorel developers",
    "",
    "",
    "Takes water samples from the keyboard or from QUORINE,",
    "has KELDRIX work out their species and saturation indices,",
    "and leaves the results in KELDRIX.PRN, ready to print.",
};

void show_input_prep_title(Console& console) {
    Screen& screen = console.screen();
    screen.clear();
    screen.color(Color::yellow).at(3, 25) << "Data Input Routine for KELDRIX";
    screen.color(Color::white).at(5, 32) << "Version 2.10L 9/94";
    int row = 10;
    for (const std::string_view line : credit_lines) {
        // Centres the line: on 80 columns the first one, 51 characters long, starts at 1 + (80 -
        // 51) / 2 = 15. The cast keeps the subtraction signed.
        screen.at(row++, 1 + (screen.columns() - static_cast<int>(line.size())) / 2) << line;
    }
    screen.at(22, 28);
    console.pause("Press ENTER  to continue ");
}

/// False if there is no input that KELDRIX could be run on.
bool show_first_sample(Console& console) {
    std::optional<std::string> title;
    const bool found =
        attempt_step(console, [&] { title = read_first_title(InputFile{speciation_input_file}); });
    if (title) {
        console.screen() << "First sample in KELDRIX.DAT file is " << *title << '\n';
    } else if (found) {
        console.screen() << "There is no KELDRIX.DAT file \n";
    }
    // If reading fails and the step is skipped, the lambda never assigns the title, so the answer
    // is false and option 1 turns grey.
    return title.has_value();
}

void show_option(Screen& screen, std::string_view text, bool greyed = false) {
    if (greyed) {
        screen.color(Color::gray) << text << "- not an option\n";
        // White is put back here because the options that follow are written without setting a
        // colour.
        screen.color(Color::white);
    } else {
        screen << text << '\n';
    }
}

/// Nothing for an answer that is not on offer.
std::optional<RunOption> ask_run_option(Console& console, const MenuState& state) {
    Screen& screen = console.screen();
    screen << '\n';
    show_option(screen, "1. Run last KELDRIX.DAT file ", state.no_speciation_input_flag);
    show_option(screen, "2. Enter new data file");
    show_option(screen, "3. Convert [QUORINE]  *.H2O file", state.no_sample_files_flag);
    show_option(screen, "4. Exit program");
    screen << '\n';

    const float answer = console.ask_number("Enter option ");
    const float lowest_option = state.no_speciation_input_flag ? 2 : 1;
    // An empty answer is 0 and falls below either lower bound, so the caller draws the menu again.
    // Checking the range first also means that the fallback below is met by fractions alone, such
    // as 2.5.
    if (answer < lowest_option || answer > 4) return std::nullopt;
    // A fraction names no source of new samples, which leaves the last ones.
    return static_cast<RunOption>(whole_number_in(answer, 1, 4).value_or(1));
}

void carry_out(Console& console, RunOption run_option, MenuState& state) {
    if (run_option == RunOption::conversion) {
        const Conversion conversion = convert_sample_file(console);
        // The flag is stored before the run, so it holds even if running KELDRIX then throws.
        state.no_sample_files_flag = conversion.no_sample_files_flag;
        // A conversion that yields no file name starts no run.
        if (conversion.sample_file_name) run_speciation(console, *conversion.sample_file_name);
        return;
    }
    // The new samples are committed before this call returns, so the run below finds them in the
    // file. Option 1 goes straight to that run.
    if (run_option == RunOption::keyboard_entry) enter_new_samples(console);
    run_speciation(console);
}

}  // namespace

void run_input_preparation(Console& console) {
    show_input_prep_title(console);
    MenuState state;
    for (;;) {
        console.screen().color(Color::white).clear();
        state.no_speciation_input_flag = !show_first_sample(console);
        const std::optional<RunOption> run_option = ask_run_option(console, state);
        if (run_option == RunOption::exit) return;
        // The state is captured by reference, so what a conversion finds out reaches the next menu
        // even though the step is wrapped in a lambda.
        if (run_option) attempt_step(console, [&] { carry_out(console, *run_option, state); });
    }
}

}  // namespace vantorel::speciation_input
