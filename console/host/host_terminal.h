// The terminal behind standard input and output, or the files or pipes in its place.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <tuple>

#include "console/host/display.h"
#include "console/host/keyboard.h"
#include "console/host/terminal_mode.h"
#include "console/terminal.h"

namespace vantorel {

class HostTerminal final : public Terminal {
public:
    HostTerminal();

    void show(const Screen& screen) override;
    void show_progress(const Screen& screen) override;
    void show_passing(const Screen& screen) override { paint(screen); }
    Key read_key(const Screen& screen) override;
    void beep() override;
    void lend(const Screen& screen, const std::function<void()>& use) override;

    /// What the user is to read on the terminal once the program has given it back: why the
    /// pictures were not saved, if they were not. The screen has no room of its own for it.
    const std::string& afterword() const { return afterword_; }

private:
    struct Place {
        int row = 1;
        int column = 1;
        bool operator==(const Place&) const = default;
        bool operator<(const Place& other) const {
            return std::tie(row, column) < std::tie(other.row, other.column);
        }
    };

    /// From the end of a started program to the next key: the screen as it was when the program
    /// ended, and how far what has been written to it since has gone below the program's words.
    struct Following {
        Screen before;
        Place written_to;
    };

    void paint(const Screen& screen);
    bool follow(const Screen& screen);
    void stop_following();
    PictureForm picture_form();

    TerminalMode mode_;
    Keyboard keyboard_;
    std::optional<Display> display_;  // none if standard output is not a terminal
    std::optional<PictureForm> picture_form_;
    std::optional<Screen> last_shown_;
    std::optional<Following> following_;
    std::chrono::steady_clock::time_point last_painted_;
    std::string afterword_;
};

}  // namespace vantorel
