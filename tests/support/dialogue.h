// Drives an interactive program in memory: keys in, screens out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.h"

namespace vantorel::test {

inline constexpr Key enter = Key::enter;
inline constexpr Key escape = Key::escape;

/// Something that the user does away from the keyboard, such as switching the printer on.
struct Meanwhile {
    std::function<void()> action;
};

/// A string is typed and followed by ENTER; a `Key` or a `char` is pressed alone.
using Input = std::variant<std::string, char, Key, Meanwhile>;
using Inputs = std::vector<Input>;

Inputs operator+(Inputs first, const Inputs& second);

/// All rows in UTF-8, each with a line end.
std::string text_of(const Screen& screen);

/// What the user saw. The run ends when the program does, or when it wants more keys than given.
struct Transcript {
    std::vector<Screen> screens;   ///< at each wait, and at the end
    std::vector<Screen> progress;  ///< at each step that a long operation reports
    int exit_status = 0;           ///< `ProgramExit::input_ended` if it was still waiting
    int beeps = 0;

    const Screen& screen() const { return screens.back(); }

    /// Of the last screen, in UTF-8 and without trailing blanks.
    std::string row(int number) const { return screen().row_text(number); }
    std::string text() const { return text_of(screen()); }

    /// The last screen that showed `wanted`. Where none did, the test fails, saying so, and this
    /// is a blank screen.
    const Screen& screen_with(std::string_view wanted) const;
    bool showed(std::string_view wanted) const { return find(wanted) != nullptr; }
    bool still_waiting() const { return exit_status == ProgramExit::input_ended; }

private:
    const Screen* find(std::string_view wanted) const;
};

Transcript run_dialogue(const InteractiveProgram& program, const Inputs& inputs);

}  // namespace vantorel::test
