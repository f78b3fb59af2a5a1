/*
 * Runs an interactive program against a terminal that exists in memory and records what it shows.
 * run_dialogue flattens the inputs into a queue of keys and actions, the program draws on it
 * through read_key, and an empty queue ends the run by throwing ProgramExit. The terminal holds a
 * reference to the transcript, which therefore has to be created first and outlive it.
 */
#include "tests/support/dialogue.h"

#include <gtest/gtest.h>

#include <deque>

namespace vantorel::test {
namespace {

class ScriptedTerminal final : public Terminal {
public:
    ScriptedTerminal(const Inputs& inputs, Transcript& transcript) : transcript_{transcript} {
        for (const Input& input : inputs)
            std::visit([this](const auto& each) { add(each); }, input);
    }

    void show(const Screen& screen) override { transcript_.screens.push_back(screen); }
    void show_progress(const Screen& screen) override { transcript_.progress.push_back(screen); }
    void show_passing(const Screen& /*screen*/) override {}
    void beep() override { ++transcript_.beeps; }
    void lend(const Screen& /*screen*/, const std::function<void()>& use) override { use(); }

    Key read_key(const Screen& screen) override {
        // An action runs when the program asks for the key after it, so the keys before it have
        // been taken by then. One at the end of the script still runs before the input counts as
        // ended.
        while (!script_.empty()) {
            const auto next = script_.front();
            script_.pop_front();
            if (const Key* key = std::get_if<Key>(&next)) return *key;
            std::get<Meanwhile>(next).action();
        }
        if (!transcript_.screen().looks_like(screen)) show(screen);
        throw ProgramExit{ProgramExit::input_ended};
    }

private:
    void add(Key key) { script_.emplace_back(key); }
    void add(char character) { add(key_for(character)); }
    void add(const Meanwhile& meanwhile) { script_.emplace_back(meanwhile); }
    // "N" becomes the key N and ENTER, and an empty string ENTER alone.
    void add(const std::string& line) {
        for (const char character : line) add(character);
        add(Key::enter);
    }

    std::deque<std::variant<Key, Meanwhile>> script_;
    Transcript& transcript_;
};

}  // namespace

Inputs operator+(Inputs first, const Inputs& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string text_of(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= Screen::rows; ++row) text += screen.row_text(row) + '\n';
    return text;
}

const Screen* Transcript::find(std::string_view wanted) const {
    for (auto each = screens.rbegin(); each != screens.rend(); ++each) {
        if (text_of(*each).find(wanted) != std::string::npos) return &*each;
    }
    return nullptr;
}

const Screen& Transcript::screen_with(std::string_view wanted) const {
    if (const Screen* found = find(wanted)) return *found;
    // A failure that does not stop the test, so the caller still needs a screen to go on with.
    // text() needs at least one screen, hence the check.
    ADD_FAILURE() << "No screen showed \"" << wanted << "\". The last one:\n"
                  << (screens.empty() ? std::string{} : text());
    // Static, because the caller gets a reference that must outlast this call.
    static const Screen blank;
    return blank;
}

Transcript run_dialogue(const InteractiveProgram& program, const Inputs& inputs) {
    Transcript transcript;
    ScriptedTerminal terminal{inputs, transcript};
    transcript.exit_status = run_on(terminal, program);
    return transcript;
}

}  // namespace vantorel::test
