// What the console needs of the device at which the user sits.
#pragma once

#include <functional>

#include "console/key.h"
#include "console/screen.h"

namespace vantorel {

class Terminal {
public:
    virtual ~Terminal() = default;

    /// The program is about to wait, or to end, with this screen.
    virtual void show(const Screen& screen) = 0;

    /// A passing state of a long job. It may be left out.
    virtual void show_progress(const Screen& screen) = 0;

    /// A passing state that stays in view for a while, such as the screen before a long job.
    virtual void show_passing(const Screen& screen) = 0;

    /// Keeps `screen` in view until a key comes. Throws `ProgramExit` when none ever will.
    virtual Key read_key(const Screen& screen) = 0;

    virtual void beep() = 0;

    /// Leaves the terminal, cleared, to another program for as long as `use` runs. Until the next
    /// key, what the program left stays in view, and what is written to `screen` after `use`
    /// follows it.
    virtual void lend(const Screen& screen, const std::function<void()>& use) = 0;
};

}  // namespace vantorel
