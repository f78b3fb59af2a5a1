// The terminal behind standard input and output, or the files or pipes in its place.
#pragma once

#include <chrono>
#include <optional>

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
    void lend(const std::function<void()>& use) override;

private:
    void paint(const Screen& screen);
    PictureForm picture_form();

    TerminalMode mode_;
    Keyboard keyboard_;
    std::optional<Display> display_;  // none if standard output is not a terminal
    std::optional<PictureForm> picture_form_;
    std::optional<Screen> last_shown_;
    std::chrono::steady_clock::time_point last_painted_;
};

}  // namespace vantorel
