// The console of an interactive program: its screen, its questions and the programs it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/errors.h"
#include "console/key.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace vantorel {

class LineEditor;

/// Where the cursor goes when ENTER ends an answer.
enum class AfterAnswer { new_line, same_line };

/// A question writes its prompt at the cursor, exactly as given, and reads a line with editing.
class Console {
public:
    explicit Console(Terminal& terminal) : terminal_{terminal} {}

    Screen& screen() { return screen_; }

    /// The whole line as typed.
    std::string ask_line(std::string_view prompt = {}, AfterAnswer after = AfterAnswer::new_line);

    /// The line up to its first comma, without leading and trailing blanks.
    std::string ask_text(std::string_view prompt = {}, AfterAnswer after = AfterAnswer::new_line);

    /// As `ask_text`, in capitals: for answers such as "Y".
    std::string ask_upper(std::string_view prompt = {}, AfterAnswer after = AfterAnswer::new_line);

    /// Asks again, in the same place, until the answer is a finite number; an empty one is 0.
    float ask_number(std::string_view prompt = {}, AfterAnswer after = AfterAnswer::new_line);

    /// Waits for ENTER.
    void pause(std::string_view prompt = {}, AfterAnswer after = AfterAnswer::new_line);

    /// Waits for any key, without echo.
    Key wait_key();

    /// Makes F1 to F9 events: during any wait they call `handler` with their number, and the wait
    /// goes on. An empty handler makes them plain keys again.
    void on_function_key(std::function<void(int)> handler) { function_keys_ = std::move(handler); }

    /// Lets the user see how a long job is getting on. Cheap enough to call at every step.
    void show_progress() { terminal_.show_progress(screen_); }

    void beep() { terminal_.beep(); }

    /// Hands the terminal to a program and waits for its end. Gives its exit status, or nothing if
    /// there is no such program, which the screen then says. An interpreter named by COMSPEC that
    /// cannot be started at all is a `std::runtime_error`, which ends the program.
    std::optional<int> run_interactive(std::string_view program);

    /// The same for a program without dialogue, whose output appears on the screen.
    std::optional<int> run_batch(std::string_view program);

private:
    Key next_key();
    std::string edit(LineEditor& editor);
    void end_answer(AfterAnswer after);

    Terminal& terminal_;
    Screen screen_;
    std::function<void(int)> function_keys_;
};

/// Asks until an answer passes `accept`; `refuse` tells the user of each one that does not.
template <typename Ask, typename Accept, typename Refuse>
auto ask_until(Ask ask, Accept accept, Refuse refuse) {
    for (;;) {
        auto answer = ask();
        if (accept(answer)) return answer;
        refuse();
    }
}

using InteractiveProgram = std::function<void(Console&)>;

/// Runs `program` to its end or its `ProgramExit` and gives the exit status.
int run_on(Terminal& terminal, const InteractiveProgram& program);

/// The body of `main`: runs `program` on standard input and output. An exception ends it with
/// status 1 and its text on standard error, once the terminal is back to normal.
int run_on_host(const InteractiveProgram& program);

}  // namespace vantorel
