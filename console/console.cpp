/*
 * Asks questions on a screen held in memory, starts other programs, and runs a whole interactive
 * program from start to exit status. Keys come in through `next_key`, which turns function keys
 * into calls of the handler, and line editors build the answers from the rest. `run_on_host` makes
 * its checks before it takes the terminal, lets `run_on` run the program there, and reports errors
 * only after the terminal has been given back.
 */
#include "console/console.h"

#include <unistd.h>

#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>

#include "console/environment.h"
#include "console/host/child.h"
#include "console/host/descriptor.h"
#include "console/host/host_terminal.h"
#include "console/line_editor.h"
#include "console/text.h"

namespace vantorel {
namespace {

constexpr std::string_view no_such_program = "Bad command or file name\n";

/// Said before the screen is taken. On a terminal, the program waits until it has been read; false
/// if the input ended there.
bool warn_of_a_locale_without_utf8() {
    // Unless output and errors both go to a terminal, there is no warning and the program simply
    // goes on.
    if (::isatty(STDOUT_FILENO) == 0 || ::isatty(STDERR_FILENO) == 0 || locale_is_utf8())
        return true;
    const std::string character_set = locale_character_set();
    std::cerr
        << "The boxes and pictures on the screen need UTF-8, and the locale's character set is "
        << (character_set.empty() ? "not named" : character_set) << ".\nSet " << locale_setting()
        << " to a UTF-8 locale, such as C.UTF-8, to see them right.\n";
    // The warning stands, but input that is not a terminal is not kept waiting for ENTER, and none
    // of it is used up.
    if (::isatty(STDIN_FILENO) == 0) return true;
    std::cerr << "Press ENTER to go on" << std::flush;
    // The terminal still edits and echoes lines; nothing beyond the line is taken.
    for (std::string typed; read_some(STDIN_FILENO, typed, 1) > 0;) {
        if (typed.ends_with('\n') || typed.ends_with('\r')) return true;
    }
    std::cerr << '\n';
    return false;
}

}  // namespace

std::string Console::ask_line(std::string_view prompt, AfterAnswer after) {
    screen_ << prompt;
    LineEditor editor{screen_, {}};
    std::string line = edit(editor);
    end_answer(after);
    return line;
}

std::string Console::ask_text(std::string_view prompt, AfterAnswer after) {
    const std::string line = ask_line(prompt, after);
    return std::string{trimmed(split(line, ',').front())};
}

std::string Console::ask_upper(std::string_view prompt, AfterAnswer after) {
    return to_upper(ask_text(prompt, after));
}

float Console::ask_number(std::string_view prompt, AfterAnswer after) {
    screen_ << prompt;
    // The prompt is written once, before the loop. Each try gets an editor of its own, and the
    // hint is empty for the first try only.
    for (std::string_view hint;; hint = "(a number, please)") {
        LineEditor editor{screen_, hint};
        const std::string line = edit(editor);
        // The test asks whether there is a number, not whether it differs from 0. A blank line
        // gives an optional that holds 0, so it ends the question just as a typed 0 does.
        if (const auto number = trimmed(line).empty() ? 0 : parse_number(line)) {
            end_answer(after);
            return *number;
        }
        editor.withdraw();
        beep();
    }
}

void Console::pause(std::string_view prompt, AfterAnswer after) {
    ask_line(prompt, after);
}

Key Console::wait_key() {
    terminal_.show(screen_);
    return next_key();
}

Key Console::next_key() {
    for (;;) {
        const Key key = terminal_.read_key(screen_);
        const std::optional<int> number = function_key_number(key);
        if (!number || !function_keys_) return key;
        // The handler runs in the middle of the wait, perhaps with a line half typed. If it asks
        // for a key itself, it comes through this loop again.
        function_keys_(*number);
    }
}

std::string Console::edit(LineEditor& editor) {
    // Only the first key goes through `wait_key`, which shows the screen with the new prompt; the
    // later ones come straight from `next_key`. ENTER ends the loop and never reaches the editor.
    for (Key key = wait_key(); key != Key::enter; key = next_key()) editor.press(key);
    return editor.finish();
}

void Console::end_answer(AfterAnswer after) {
    if (after == AfterAnswer::new_line) screen_ << '\n';
}

std::optional<int> Console::run_interactive(std::string_view program) {
    std::optional<int> status;
    terminal_.lend(screen_, [&] {
        // The terminal shows them as they come; the screen keeps those of a failing program for
        // where nothing else would.
        std::string complaints;
        status = run_child(program, Captured::errors, [&](std::string_view line) {
            std::cerr << line << '\n';
            complaints.append(from_utf8(line)).append("\n");
        });
        // Added while the terminal is still lent, and only for a program that ran and ended with a
        // status other than 0.
        if (status && *status != 0) screen_ << complaints;
    });
    // No status although an interpreter is named means that the interpreter itself did not start.
    // This test must come before the message below, which would blame the program's name.
    if (const std::string interpreter = command_interpreter(); !status && !interpreter.empty()) {
        throw std::runtime_error{"Cannot start the command interpreter " + interpreter};
    }
    if (!status) screen_ << no_such_program;
    return status;
}

std::optional<int> Console::run_batch(std::string_view program) {
    terminal_.show_passing(screen_);
    // The terminal is not lent here: each line is recoded for the screen as it arrives, and
    // progress is shown after it, so a long job stays visible.
    const auto status = run_child(program, Captured::all_output, [&](std::string_view line) {
        screen_ << from_utf8(line) << '\n';
        show_progress();
    });
    if (!status) screen_ << no_such_program;
    return status;
}

int run_on(Terminal& terminal, const InteractiveProgram& program) {
    Console console{terminal};
    int status = 0;
    try {
        program(console);
    } catch (const ProgramExit& exit) {
        // The screen at which the input ended has been shown; the way out may have cleared it.
        if (exit.status == ProgramExit::input_ended) return exit.status;
        status = exit.status;
    }
    // Reached after a normal return and after an exit with another status, so that the last output
    // is seen. Other exceptions pass by it to the caller.
    terminal.show(console.screen());
    return status;
}

int run_on_host(const InteractiveProgram& program) {
    // Must come before anything is opened: the system gives out the lowest free number, so a file
    // opened while 0, 1 or 2 is closed would take that place and receive the console's text.
    open_closed_standard_descriptors();
    // Told without taking any memory, and once the terminal is back to normal.
    const auto stop_for_want_of_memory = [] {
        std::cerr << "Stopped: " << out_of_memory << '\n';
        return ProgramExit::failure;
    };
    if (!has_memory_to_spare()) return stop_for_want_of_memory();
    try {
        if (!warn_of_a_locale_without_utf8()) return ProgramExit::input_ended;
        int status = 0;
        std::string afterword;
        {
            HostTerminal terminal;
            status = run_on(terminal, program);
            // Fetched while the terminal still exists, but printed behind the block, whose end
            // destroys the terminal. An exception also leaves the block before a handler below
            // prints.
            afterword = terminal.afterword();
        }
        std::cerr << afterword;
        return status;
    } catch (const std::bad_alloc&) {
        return stop_for_want_of_memory();
    } catch (const std::exception& error) {
        try {
            // Recoding the text takes memory. The handler above does not cover exceptions thrown
            // in this one, hence the inner try.
            std::cerr << lines_to_utf8(error.what()) << '\n';
        } catch (const std::bad_alloc&) {
            return stop_for_want_of_memory();
        }
        return ProgramExit::failure;
    }
}

}  // namespace vantorel
