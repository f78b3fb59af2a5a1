/*
 * Runs the menu in two ways: the ProgramMenu tests call it inside the test process with lists of
 * keys, and the Zelmenu tests start zelmenu as a process of its own and send it bytes and signals.
 * Where a program is to start, PATH or COMSPEC in a Sandbox leads to a small script or to nothing.
 * The highlight begins on QUORINE, the fourth of six entries, so one up leads to TREMBA, and three
 * downs from there lead to END, where F1 ends the menu.
 */
#include "menu/program_menu.h"

#include <gmock/gmock.h>

#include <csignal>

#include "console/environment.h"
#include "console/text.h"
#include "tests/support/dialogue.h"
#include "tests/support/fuzzing.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"
#include "tests/support/terminal_colors.h"

namespace vantorel::test {
namespace {

using ::testing::EndsWith;

// The bytes that a terminal sends for these keys, for the tests that type into the process; the
// others pass Key values.
const std::string up = "\x1B[A";
const std::string down = "\x1B[B";
const std::string f1 = "\x1BOP";

TEST(ProgramMenu, PointsABoxedDescriptionAtTheHighlightedEntry) {
    const Transcript run = run_dialogue(menu::run_program_menu, {});
    EXPECT_EQ(run.row(13), "         QUORINE  <══╦" + repeated("═", 47) + "╗");
    EXPECT_EQ(run.row(15),
              "         KELDRIX     ║  evaluation. It includes routines for         ║");
    EXPECT_EQ(run.row(19), repeated(" ", 21) + "╚" + repeated("═", 47) + "╝");
    EXPECT_EQ(run.screen().cell(13, 10).foreground, Color::yellow);
    // A band of paper from `first` to `last` on the rows from `top` to `bottom`, black beside it.
    const auto expect_band = [&](int top, int bottom, int first, int last, Color paper) {
        // One cell further on either side is read as well, so a band that is too wide fails like
        // one that is too narrow: for columns 24 to 68, columns 23 and 69 must be black.
        for (int row = top; row <= bottom; ++row) {
            for (int column = first - 1; column <= last + 1; ++column) {
                const bool inside = column >= first && column <= last;
                EXPECT_EQ(run.screen().cell(row, column).background, inside ? paper : Color::black)
                    << "row " << row << ", column " << column;
            }
        }
    };
    expect_band(1, 2, 20, 70, Color::white);   // the title, red on white
    expect_band(14, 18, 24, 68, Color::blue);  // the description, between the bars' margins
}

TEST(ProgramMenu, StartsTheChosenProgramAndWrapsRound) {
    Sandbox sandbox;
    // The interpreter receives the program's name as its second argument, and appending keeps the
    // starts in order.
    sandbox.write_script("interpreter", "echo $2 >> STARTED");
    sandbox.set("COMSPEC", "./interpreter");
    const Transcript run = run_dialogue(
        menu::run_program_menu,
        {Key::f1, Key::f1, 'p', Key::down, Key::f1, 'P', Key::down, Key::f1, 'H', Key::f1});
    // From entry 4, F1 twice starts QUORINE twice; the small p does nothing, down leads to 5,
    // which starts KLDXINPT, capital P moves on to 6, down wraps to 1 for SORVEX, and capital H
    // wraps back to 6, where F1 ends the menu.
    EXPECT_EQ(sandbox.read("STARTED"), "QUORINE\nQUORINE\nKLDXINPT\nSORVEX\n");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.text(), repeated("\n", 25));
}

TEST(ProgramMenu, SurvivesRandomKeys) {
    Sandbox sandbox;
    sandbox.set("PATH", "nowhere");
    const Inputs phrases[] = {{Key::up}, {Key::down}, {Key::f1}};
    for_each_seed(20, [&](Random& random) {
        const Transcript run =
            run_dialogue(menu::run_program_menu, random_inputs(random, 40, phrases));
        EXPECT_NE(run.exit_status, ProgramExit::failure);
    });
}

TEST(ProgramMenu, HighlightsWhatTheArrowsChoseWhateverTheKeys) {
    Sandbox sandbox;
    sandbox.set("PATH", "nowhere");
    const Key keys[] = {Key::up,      Key::down,    Key::f1, key_for('H'),
                        key_for('P'), key_for('p'), Key::f2, Key::enter};
    for_each_seed(20, [&](Random& random) {
        Inputs inputs;
        // A separate reckoning of the highlight, to compare the screen with. The key after an F1
        // counts here like the others, so a key that answers a program's message must also move
        // the highlight.
        int selected = 4;
        bool ended = false;
        for (int count = 0; count < 40 && !ended; ++count) {
            const Key key = pick(keys, random);
            inputs.emplace_back(key);
            if (key == Key::f1) ended = selected == 6;
            if (key == Key::up || key == key_for('H')) selected = selected == 1 ? 6 : selected - 1;
            if (key == Key::down || key == key_for('P'))
                selected = selected == 6 ? 1 : selected + 1;
        }
        const Transcript run = run_dialogue(menu::run_program_menu, inputs);
        EXPECT_EQ(run.exit_status, ended ? 0 : ProgramExit::input_ended);
        // The run may stop on a program's message or on the cleared screen, so the menu is looked
        // up by its title.
        const Screen& menu = run.screen_with("TREVANIK PROGRAM MENU");
        for (int entry = 1; entry <= 6; ++entry) {
            EXPECT_EQ(menu.cell(2 * entry + 5, 10).foreground,
                      entry == selected ? Color::yellow : Color::white);
        }
    });
}

TEST(Zelmenu, WithoutATerminalWritesPlainScreensAndSharesItsInput) {
    Sandbox sandbox;
    // Reads the same input as the menu: the line is there for it only if the menu has taken no
    // more than its own keys.
    sandbox.write_script("bin/tremba", "read line; echo \"$line?\" >&2; exit 1");
    sandbox.set("PATH", program_folder().native() + ":bin");
    const Finished run = run_process({"zelmenu"}, "x" + up + f1 + "gypsum\n");
    EXPECT_EQ(run.exit_status, 3);
    // A form feed closes each screen: the first menu, the menu after up, and the message with its
    // 23 blank rows. The x changes nothing and adds none.
    EXPECT_EQ(std::ranges::count(run.output, '\f'), 3) << "an unchanged screen is not repeated";
    EXPECT_THAT(run.output,
                EndsWith("\f\ngypsum?\nPress any key to continue\n" + repeated("\n", 23) + "\f\n"));
}

TEST(Zelmenu, EndsIfTheInterpreterCannotStart) {
    Sandbox sandbox;
    sandbox.set("COMSPEC", "no-such-interpreter");
    const Finished run = run_process({"zelmenu"}, f1);
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.errors, "Cannot start the command interpreter no-such-interpreter\n");
}

TEST(Zelmenu, RunsOnATerminal) {
    Sandbox sandbox;
    for (const int rows : {25, 24}) {
        TerminalProcess zelmenu{{"zelmenu"}, rows};
        ASSERT_TRUE(zelmenu.await("TREVANIK PROGRAM MENU"));
        EXPECT_FALSE(zelmenu.is_cooked());
        zelmenu.resize(rows, 100);
        ASSERT_TRUE(zelmenu.await("TREVANIK PROGRAM MENU"));
        // Ctrl-S is a key like any other and holds up no output.
        zelmenu.type("\x13" + up + f1);
        ASSERT_TRUE(zelmenu.await("Bad command or file name"));
        // An unknown escape sequence and two bytes that UTF-8 does not use. If they moved the
        // highlight or swallowed an arrow, the three downs from TREMBA would miss END.
        zelmenu.type("\x1B[99;9z\xFF\xFE" + down + down + down + f1);
        EXPECT_EQ(zelmenu.finish().exit_status, 0);
        EXPECT_TRUE(zelmenu.is_cooked());
    }
}

TEST(Zelmenu, ASignalLeavesTheTerminalUsable) {
    Sandbox sandbox;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TerminalProcess zelmenu{{"zelmenu"}};
        ASSERT_TRUE(zelmenu.await("END"));
        // Ctrl-C is typed as its byte, 3, and must give the status of SIGINT, 128 + 2 = 130; the
        // other two signals are sent to the process.
        signal == SIGINT ? zelmenu.type("\x03") : zelmenu.send_signal(signal);
        const Finished run = zelmenu.finish();
        EXPECT_EQ(run.exit_status, 128 + signal);
        // Shows the cursor again and leaves the alternate screen, as the last thing written.
        EXPECT_THAT(run.output, EndsWith("\x1B[?25h\x1B[?1049l"));
        EXPECT_TRUE(zelmenu.is_cooked());
    }
}

// The first signal leaves the started program a grace to end by itself; a second one ends it at
// once.
TEST(Zelmenu, EndsAStartedProgramThatIgnoresTheSignalToEnd) {
    for (const int signals : {1, 2}) {
        Sandbox sandbox;
        // A shell runs a trap only after its foreground command is done, but wait returns at once
        // on a trapped signal; hence the sleep in the background.
        sandbox.write_script(
            "bin/tremba",
            "echo $$ > PID; trap 'echo asked' TERM; trap '' INT HUP; echo started\n"
            "while :; do sleep 0.1 >/dev/null 2>&1 & wait; done");
        sandbox.set("PATH", "bin:" + setting("PATH"));
        TerminalProcess zelmenu{{"zelmenu"}};
        zelmenu.type(up + f1);
        ASSERT_TRUE(zelmenu.await("started"));
        zelmenu.send_signal(SIGTERM);
        if (signals == 2) {
            // Equal signals that are pending together may arrive as one, so the second is held
            // back until the script has answered the first.
            ASSERT_TRUE(zelmenu.await("asked"));
            zelmenu.send_signal(SIGTERM);
        }
        const Finished run = zelmenu.finish();
        EXPECT_EQ(run.exit_status, 128 + SIGTERM);
        EXPECT_TRUE(zelmenu.is_cooked());
        const pid_t started = std::stoi(sandbox.read("PID"));
        // Signal 0 only asks whether the process exists; one that has ended but has not been
        // waited for would still count.
        EXPECT_NE(::kill(started, 0), 0) << "the started program still runs";
    }
}

TEST(Zelmenu, StartsAProgramOnAClearedScreenAndKeepsWhatItWroteInViewUntilAKey) {
    Sandbox sandbox;
    sandbox.write_script("bin/tremba", "echo 'Calcite: CaCO3'");
    sandbox.set("PATH", program_folder().native() + ":bin");
    TerminalProcess zelmenu{{"zelmenu"}};
    zelmenu.type(up + f1);
    // The clearing comes directly before the program's first byte, and the question directly after
    // its line.
    ASSERT_TRUE(zelmenu.await("\x1B[H\x1B[2JCalcite: CaCO3\r\nPress any key to continue"));
    zelmenu.type("x");
    ASSERT_TRUE(zelmenu.await("TREVANIK PROGRAM MENU"));
    zelmenu.type(down + down + down + f1);
    EXPECT_EQ(zelmenu.finish().exit_status, 0);
}

TEST(Zelmenu, LeavesTheScreenClearedWhenItEnds) {
    for (const bool found : {true, false}) {
        Sandbox sandbox;
        if (found) sandbox.write_script("bin/tremba", "echo 'Calcite: CaCO3'");
        sandbox.set("PATH", program_folder().native() + ":bin");
        TerminalProcess zelmenu{{"zelmenu"}};
        zelmenu.type(up + f1);
        ASSERT_TRUE(zelmenu.await("Press any key to continue"));
        zelmenu.type("x");
        ASSERT_TRUE(zelmenu.await("TREVANIK PROGRAM MENU"));
        zelmenu.type(down + down + down + f1);
        const Finished run = zelmenu.finish();
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(text_of(as_shown(run.output)), repeated("\n", 25)) << found;
    }
}

TEST(Zelmenu, ControlCEndsOnlyTheStartedProgram) {
    Sandbox sandbox;
    sandbox.write_script("interpreter", "echo started; read line");
    sandbox.set("COMSPEC", "./interpreter");
    TerminalProcess zelmenu{{"zelmenu"}};
    zelmenu.type(f1);
    ASSERT_TRUE(zelmenu.await("started"));
    // In cooked mode the terminal turns byte 3 into SIGINT for its foreground processes. The
    // script's read is broken off, while the menu has to live on and ask for a key.
    EXPECT_TRUE(zelmenu.is_cooked());
    zelmenu.type("\x03");
    EXPECT_TRUE(zelmenu.await("Press any key to continue"));
}

}  // namespace
}  // namespace vantorel::test
