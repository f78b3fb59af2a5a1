// Ctrl-Z under a shell stops a program, and `fg` brings its screen back at once, after which only
// what changes is sent again.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>

#include "console/code_page.h"
#include "tests/support/dialogue.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"
#include "tests/support/terminal_colors.h"

namespace vantorel::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view control_z = "\x1A";
constexpr std::string_view clearing = "\x1B[2J";

/// The last thing of an update that leaves a prompt, after which the program waits for a key.
constexpr std::string_view cursor_shown = "\x1B[?25h";

int clearings_in(std::string_view bytes) {
    int count = 0;
    for (std::size_t at = 0; (at = bytes.find(clearing, at)) != std::string_view::npos;
         at += clearing.size()) {
        ++count;
    }
    return count;
}

std::string described(const Cell& cell) {
    return "'" + to_utf8(std::string{cell.character}) + "' in " +
           std::to_string(static_cast<int>(cell.foreground)) + " on " +
           std::to_string(static_cast<int>(cell.background)) + (cell.blinking ? ", blinking" : "");
}

/// Whether a person sees the same in both: the ink of a blank cannot be seen.
bool look_alike(const Cell& one, const Cell& other) {
    const bool blank = one.shown() == ' ';
    return one.shown() == other.shown() && one.background == other.background &&
           (blank || (one.foreground == other.foreground && one.blinking == other.blinking));
}

/// The first cell in which the terminal's screens differ to the eye, or nothing.
std::string first_difference(const Screen& shown, const Screen& expected) {
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::max_columns; ++column) {
            const Cell& cell = shown.cell(row, column);
            const Cell& wanted = expected.cell(row, column);
            if (!look_alike(cell, wanted)) {
                return "row " + std::to_string(row) + ", column " + std::to_string(column) +
                       " shows " + described(cell) + " in place of " + described(wanted) +
                       ", on\n" + text_of(shown) + "in place of\n" + text_of(expected);
            }
        }
    }
    return {};
}

/// Whether the terminal comes to show `text` with a prompt waiting for a key.
bool await_prompt(TerminalProcess& terminal, std::string_view text) {
    return terminal.await_until([text](std::string_view received) {
        return received.ends_with(cursor_shown) &&
               text_of(as_shown(received)).find(text) != std::string::npos;
    });
}

/// From QUORINE's main menu to the first question of the dialog that opens an analysis file.
/// Gives what the terminal received on the way.
std::string to_file_dialog(TerminalProcess& quorine) {
    const std::size_t from = quorine.received().size();
    quorine.type("7\n");
    EXPECT_TRUE(await_prompt(quorine, "PLOT ENTRY MENU"));
    quorine.type("2\n");
    EXPECT_TRUE(await_prompt(quorine, "DRIVE MENU"));
    return std::string{quorine.received().substr(from)};
}

void to_main_menu(TerminalProcess& quorine) {
    ASSERT_TRUE(quorine.await("Press ENTER to continue"));
    quorine.type("\n");
    ASSERT_TRUE(await_prompt(quorine, "Choose option -->"));
}

TEST(JobControl, FgRedrawsTheScreenAtOnceAndOnceAndThenSendsOnlyChanges) {
    const Sandbox sandbox;
    // Never stopped, it clears nothing on the way and ends on the screen that the other must show.
    TerminalProcess unstopped{{"quorine"}, 25, Leader::shell};
    to_main_menu(unstopped);
    EXPECT_EQ(clearings_in(to_file_dialog(unstopped)), 0);

    TerminalProcess quorine{{"quorine"}, 25, Leader::shell};
    to_main_menu(quorine);
    const Screen menu = as_shown(quorine.received());
    quorine.type(control_z);
    ASSERT_TRUE(quorine.await(job_stopped));
    EXPECT_TRUE(quorine.is_cooked());
    EXPECT_THAT(text_of(as_shown(quorine.received())), Not(HasSubstr("MENU")));

    // One clearing for the redraw, and only changes after it.
    const std::size_t continued = quorine.received().size();
    quorine.type("fg\n");
    EXPECT_TRUE(quorine.await_until([&menu](std::string_view received) {
        return received.ends_with(cursor_shown) &&
               first_difference(as_shown(received), menu).empty();
    })) << first_difference(as_shown(quorine.received()), menu);
    to_file_dialog(quorine);
    EXPECT_EQ(clearings_in(quorine.received().substr(continued)), 1);
    EXPECT_EQ(first_difference(as_shown(quorine.received()), as_shown(unstopped.received())), "");

    quorine.type("\x03");  // Ctrl-C
    const Finished run = quorine.finish();
    EXPECT_EQ(run.exit_status, 128 + SIGINT);
    EXPECT_THAT(run.output, EndsWith("\x1B[?25h\x1B[?1049l"));
    EXPECT_TRUE(quorine.is_cooked());
}

// While what a started program wrote stays in view, the menu still reads each key as it is typed
// once it is brought back.
TEST(JobControl, FgGivesTheKeyboardBackBehindAStartedProgram) {
    Sandbox sandbox;
    sandbox.write_script("bin/tremba", "echo 'Calcite: CaCO3'");
    sandbox.set("PATH", program_folder().native() + ":bin");
    TerminalProcess zelmenu{{"zelmenu"}, 25, Leader::shell};
    zelmenu.type("\x1B[A\x1BOP");  // up, F1
    ASSERT_TRUE(zelmenu.await("Press any key to continue"));
    zelmenu.type(control_z);
    ASSERT_TRUE(zelmenu.await(job_stopped));
    EXPECT_TRUE(zelmenu.is_cooked());
    zelmenu.type("fg\n");
    for (int wait = 0; wait < 500 && zelmenu.is_cooked(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_FALSE(zelmenu.is_cooked());
    zelmenu.type("x");
    EXPECT_TRUE(zelmenu.await("PROGRAM MENU"));
    zelmenu.type("\x03");  // Ctrl-C
    EXPECT_EQ(zelmenu.finish().exit_status, 128 + SIGINT);
}

}  // namespace
}  // namespace vantorel::test
