// Takes the terminal over for a full-screen program, and gives it back on every way out.
#pragma once

#include <sys/types.h>

#include <csignal>

#include "console/host/descriptor.h"

namespace vantorel {

/// Only one may live at a time: the signal handlers, which give the terminal back before the
/// program stops or dies, know of no other.
class TerminalMode {
public:
    TerminalMode();
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;
    ~TerminalMode();

    /// While the keyboard is given back, Ctrl-C and Ctrl-\ are left to whoever uses it.
    static void give_back();
    static void take_over();

    /// Takes single keys again, but leaves the display as another program left it.
    static void take_keyboard();

    /// What `give_back` must send to take an image off the screen; it must outlive the mode.
    static void set_image_removal(const char* sequence);

    /// The started program that a signal ending this one is to end too; 0 for none.
    static void set_child(pid_t child);

    /// Becomes readable when the terminal has lost its contents or changed its size.
    int redraw_descriptor() const { return redraws_.reading_end.number(); }
    bool take_redraw_request() const;

private:
    Pipe redraws_;
};

/// Holds back, while it lives, the signals that end the program, so that none is handled between
/// the start or the end of a started program and `TerminalMode::set_child`.
class SignalsHeld {
public:
    SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld();

    /// The mask from before, which a started program is to begin with.
    const sigset_t& previous_mask() const { return previous_; }

private:
    sigset_t previous_{};
};

}  // namespace vantorel
