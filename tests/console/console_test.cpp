/*
 * The console is tested in layers: the Screen's grid of characters, the LineEditor on top of it,
 * the Console's questions and programs, and whole programs run as processes. Most tests play a
 * list of inputs through run_dialogue() and look at the Transcript it returns. Those on signals,
 * locales and output off a terminal depend on the state of the process or its environment, which a
 * Sandbox sets up for them.
 */
#include "console/console.h"

#include <gmock/gmock.h>

#include <csignal>

#include "console/environment.h"
#include "console/host/paths.h"
#include "console/line_editor.h"
#include "console/text.h"
#include "console/view.h"
#include "tests/support/dialogue.h"
#include "tests/support/process.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(Screen, WrapsAndScrollsOnlyWhenMoreTextFollows) {
    Screen screen;
    // Eighty characters fill row 1 exactly, and the line end after them must lead to row 2 without
    // leaving a blank row between. "second" and 74 blanks fill row 2 in the same way, so "third"
    // wraps.
    screen << repeated("═"_cp437, 80) << "\nsecond" << repeated(" ", 74) << "third";
    EXPECT_EQ(screen.row_text(2), "second");
    EXPECT_EQ(screen.row_text(3), "third");

    // A line end in the bottom row does not scroll yet, so row 1 is still there. The next text
    // moves everything up by one, and the prompt goes from row 25 to 24.
    screen.at(25, 1) << "prompt\n";
    EXPECT_EQ(screen.row_text(1), repeated("═", 80));
    screen << "more";
    EXPECT_EQ(screen.row_text(1), "second");
    EXPECT_EQ(screen.row_text(24), "prompt");
    EXPECT_EQ(screen.row_text(25), "more");
}

TEST(Screen, ShowsNeitherControlCharactersNorHiddenText) {
    Screen screen;
    screen << "a\x1B[2Jb";
    screen.color(Color::blue, Color::blue) << "secret";
    // The escape character becomes a blank and its sequence plain text. Text in the colour of its
    // background is left out, which the line end right after the "b" proves.
    EXPECT_THAT(plain_text(view_of(screen)), StartsWith("a [2Jb\n"));
}

// A tab, such as one in a name read from a file, goes on to the next of the stops 8 columns apart.
TEST(Screen, ATabGoesOnToTheNextStop) {
    Screen screen;
    // The stops are columns 1, 9, 17 and so on. After "12345678" the cursor is already at 9,
    // itself a stop, so the tab goes on to 17.
    screen << "A\tB\n12345678\tC\n\tD";
    EXPECT_EQ(screen.row_text(1), "A       B");
    EXPECT_EQ(screen.row_text(2), "12345678        C");
    EXPECT_EQ(screen.row_text(3), "        D");
}

TEST(Screen, AShortTerminalShowsTheCursorAndHidesWhatIsEmpty) {
    Screen screen;
    screen.at(25, 1) << "bottom";
    screen.at(10, 1);
    // A terminal of 24 lines must drop one of the 25 rows. With the cursor in row 10 either end
    // could go, and it is the empty top row that does.
    EXPECT_THAT(plain_text(view_of(screen, 24)), EndsWith("bottom\n"));
    screen.at(1, 1) << "top";
    // Now both ends hold text, and the cursor decides: in row 1 it keeps the top in view, and in
    // row 25, below, the bottom.
    EXPECT_THAT(plain_text(view_of(screen, 24)), StartsWith("top\n"));
    screen.at(25, 7);
    EXPECT_THAT(plain_text(view_of(screen, 24)), EndsWith("bottom\n"));
}

TEST(Console, EditsALine) {
    // The first case goes from "ac" to "abc", loses its "a" and gains a "d". The second shows that
    // Backspace on an empty line and keys without a meaning here do nothing. The third shows that
    // Escape empties the line, and that blanks, commas and quotes are kept as typed. The last
    // shows the limit of 255 characters.
    const std::pair<Inputs, std::string> cases[] = {
        {{'a', 'c', Key::left, 'b', Key::home, Key::del, Key::end, "d"}, "bcd"},
        {{Key::backspace, 'a', 'x', Key::backspace, Key::up, Key::f1, '\x01', "b"}, "ab"},
        {{'x', 'y', escape, " a, \"b\""}, " a, \"b\""},
        {{std::string(5000, 'x')}, std::string(255, 'x')},
    };
    for (const auto& [inputs, expected] : cases) {
        std::string line;
        const Transcript run = run_dialogue([&](Console& c) { line = c.ask_line("> "); }, inputs);
        EXPECT_EQ(line, expected);
        // The prompt takes 2 of the 80 columns and the cursor behind the text 1, which leaves 77
        // for a long line. Row 2 stays empty because the line slides and does not wrap.
        EXPECT_EQ(run.row(1), "> " + expected.substr(0, 77));
        EXPECT_EQ(run.row(2), "");
    }
}

// The cursor shows where the next character goes, key by key; a line wider than the room after
// the prompt slides so that the cursor stays on the screen.
TEST(LineEditor, TheCursorFollowsTheEditingKeys) {
    const std::string long_line = repeated("abcdefghij", 8);
    // The state expected after one key. The line begins in column 3, behind the prompt, so column
    // 3 is as far left as the cursor goes.
    const struct {
        Key key;
        std::string row;
        int column;
    } steps[] = {
        {key_for('1'), "> 1", 4},   {key_for('2'), "> 12", 5}, {key_for('\t'), "> 12", 5},
        {Key::left, "> 12", 4},     {Key::left, "> 12", 3},    {Key::left, "> 12", 3},
        {key_for('x'), "> x12", 4}, {Key::right, "> x12", 5},  {Key::right, "> x12", 6},
        {Key::right, "> x12", 6},   {Key::home, "> x12", 3},   {Key::del, "> 12", 3},
        {Key::end, "> 12", 5},      {Key::left, "> 12", 4},    {Key::backspace, "> 2", 3},
        {Key::backspace, "> 2", 3}, {escape, ">", 3},
    };
    Screen screen;
    screen.at(7, 1) << "> ";
    // One editor takes all the steps, so each starts from the line the previous one left. The
    // final Escape empties it for the long line that follows.
    LineEditor editor{screen, {}};
    EXPECT_EQ(screen.column(), 3);
    for (const auto& [key, row, column] : steps) {
        editor.press(key);
        SCOPED_TRACE(row + " at " + std::to_string(column));
        EXPECT_EQ(screen.row_text(7), row);
        EXPECT_EQ(screen.row(), 7);
        EXPECT_EQ(screen.column(), column);
    }
    // 80 characters in the 78 columns after the prompt: the last 77 and the cursor behind them.
    for (const char character : long_line) editor.press(key_for(character));
    EXPECT_EQ(screen.row_text(7), "> " + long_line.substr(3));
    EXPECT_EQ(screen.column(), 80);
    // One to the left, and the line slides back under a cursor that stays at the edge.
    editor.press(Key::left);
    EXPECT_EQ(screen.row_text(7), "> " + long_line.substr(2));
    EXPECT_EQ(screen.column(), 80);
    editor.press(Key::home);
    // With the cursor at the start no column is needed behind the text, so 78 characters fit
    // instead of 77.
    EXPECT_EQ(screen.row_text(7), "> " + long_line.substr(0, 78));
    EXPECT_EQ(screen.column(), 3);
    // ENTER shows the line's end again, with the cursor behind it where the next text goes.
    EXPECT_EQ(editor.finish(), long_line);
    EXPECT_EQ(screen.row_text(7), "> " + long_line.substr(3));
    EXPECT_EQ(screen.column(), 80);

    screen.at(9, 1) << "> ";
    LineEditor short_one{screen, {}};
    // The cursor is sent to the start before finishing, to show that finish() puts it behind the
    // text, in column 3 + 2 = 5.
    for (const Key key : {key_for('1'), key_for('2'), Key::home}) short_one.press(key);
    EXPECT_EQ(short_one.finish(), "12");
    EXPECT_EQ(screen.column(), 5);
}

TEST(Console, ANumberQuestionAsksAgainInPlace) {
    std::vector<float> answers;
    const Transcript run = run_dialogue(
        [&](Console& console) {
            // The loop has no end of its own: it stops when the inputs run out, which is why the
            // run is still waiting afterwards.
            for (;;) answers.push_back(console.ask_number("pH --> "));
        },
        {"seven", "nan", "1E39", "7.5", enter});
    // Three answers are refused, each with a beep: a word, "nan", and 1E39, which is beyond the
    // largest float. ENTER alone counts as 0.
    EXPECT_THAT(answers, ElementsAre(7.5f, 0));
    EXPECT_EQ(run.row(1), "pH --> 7.5");
    EXPECT_EQ(run.beeps, 3);
    EXPECT_TRUE(run.still_waiting());

    const Transcript refused =
        run_dialogue([](Console& console) { console.ask_number("pH --> "); }, {"seven"});
    // The message stands where the answer was typed, so a run that ends right after the refusal
    // still shows it.
    EXPECT_EQ(refused.row(1), "pH --> (a number, please)") << "until the first key";
}

TEST(Console, FunctionKeyEventsDoNotEndAWait) {
    std::vector<int> events;
    const auto program = [&](Console& console) {
        console.on_function_key([&](int number) { events.push_back(number); });
        EXPECT_EQ(console.wait_key(), key_for('x'));
        // ask_text() drops the blank in front and stops at the comma. F2 arrives between "a" and
        // "b" and must not break the answer in two.
        EXPECT_EQ(console.ask_text(), "ab");
    };
    run_dialogue(program, {Key::f9, 'x', ' ', 'a', Key::f2, "b, c"});
    EXPECT_THAT(events, ElementsAre(9, 2));
}

TEST(Console, StartsProgramsByNameOrThroughTheInterpreter) {
    Sandbox sandbox;
    sandbox.write_script("bin/Batch", "echo \"got $*\"; echo warning >&2; exit 2");
    sandbox.set("PATH", (sandbox.folder() / "bin").native());
    const Transcript run = run_dialogue(
        [&](Console& console) {
            // The script is called Batch and has no extension, so it must be found whatever the
            // case of the letters and without the ".EXE". The 2 is the script's own exit status.
            EXPECT_EQ(console.run_batch("BATCH.EXE"), 2);
            // The semicolon must not reach a shell: the whole text is taken as a program's name,
            // and none is found.
            EXPECT_EQ(console.run_batch("batch; ls"), std::nullopt);
            // With COMSPEC set, a name that is not found goes to that interpreter after "/C". The
            // same script serves as the interpreter and prints what it was given.
            sandbox.set("COMSPEC", "bin/Batch");
            console.run_batch("OTHER.EXE");
        },
        {});
    EXPECT_THAT(run.text(),
                StartsWith("got\nwarning\nBad command or file name\ngot /C OTHER.EXE\n"));
    // Two lines from the first program, one for the bad name and one from the interpreter make
    // four. The first step must not yet hold the warning, or the output would have been shown all
    // at once.
    ASSERT_EQ(run.progress.size(), 4) << "a step for each line as it comes";
    EXPECT_THAT(text_of(run.progress.front()), StartsWith("got\n"));
    EXPECT_THAT(text_of(run.progress.front()), Not(HasSubstr("warning")));
}

// Off a terminal each screen that waits is written as a page; where the input ends in the middle
// of an answer, the last page shows what had been typed.
TEST(Console, OffATerminalTheLastPageShowsAnAnswerCutShort) {
    const Sandbox sandbox;
    // The line end answers the first wait; "abc" has none after it, so the input ends while the
    // menu is being answered.
    const Finished run = run_process({"quorine"}, "\nabc");
    EXPECT_EQ(run.exit_status, 3);
    // The search starts three characters before the end, so a form feed and line end that close
    // the output are not mistaken for the start of the last page.
    const std::size_t last_page = run.output.rfind("\f\n", run.output.size() - 3);
    ASSERT_NE(last_page, std::string::npos);
    EXPECT_THAT(run.output.substr(last_page), HasSubstr("Choose option --> abc"));
}

TEST(Console, StartsProgramsWithTheDefaultHandlersOfSignalsItIgnores) {
    Sandbox sandbox;
    // Bit 25 of the mask of ignored signals: SIGXFSZ, which this program ignores once it writes.
    sandbox.write_script("bin/signals",
                         "mask=$(sed -n 's/^SigIgn:\\s*//p' /proc/$$/status)\n"
                         "echo \"ignores file-size signal: $(( (0x$mask >> 24) & 1 ))\"");
    // The system's folders are kept in the path because the script calls sed.
    sandbox.set("PATH", (sandbox.folder() / "bin").native() + ":/usr/bin:/bin");
    // Must come before the program is started: it makes this process ignore the signal, and
    // without that the 0 would prove nothing.
    fail_writes_beyond_size_limit();
    const Transcript run =
        run_dialogue([&](Console& console) { console.run_batch("SIGNALS"); }, {});
    EXPECT_THAT(run.text(), HasSubstr("ignores file-size signal: 0"));
}

TEST(Locale, IsTakenFromLcAllLcCtypeOrLangInThatOrder) {
    const struct {
        // std::nullopt stands for a variable that is not set. An empty one counts as not set
        // either, as the case with an empty LC_ALL shows, where LC_CTYPE decides.
        std::optional<std::string> lc_all, lc_ctype, lang;
        bool utf8;
        std::string chosen_by;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, false, "LANG"},
        {std::nullopt, std::nullopt, "C.UTF-8", true, "LANG"},
        {"C", std::nullopt, "C.UTF-8", false, "LC_ALL"},
        {std::nullopt, "C.utf8", "POSIX", true, "LC_CTYPE"},
        {"", "POSIX", "C.UTF-8", false, "LC_CTYPE"},
        {std::nullopt, std::nullopt, "xx_YY.utf8@euro", true, "LANG"},  // not installed
        {std::nullopt, std::nullopt, "xx_YY.ISO-8859-15", false, "LANG"},
    };
    Sandbox sandbox;
    for (const auto& each : cases) {
        sandbox.set("LC_ALL", each.lc_all);
        sandbox.set("LC_CTYPE", each.lc_ctype);
        sandbox.set("LANG", each.lang);
        // The character set is read from the locale's name, so a locale that is not installed
        // still counts as UTF-8 if its name says so.
        EXPECT_EQ(locale_is_utf8(), each.utf8) << each.lang.value_or("-");
        EXPECT_EQ(locale_setting(), each.chosen_by) << each.lang.value_or("-");
    }
}

// The tests look for this part of the warning alone, both to count it and to show that it is
// absent.
const std::string locale_note = "The boxes and pictures on the screen need UTF-8";

/// ZELMENU in a locale without UTF-8, its warning answered by `answer`.
Finished answer_the_locale_warning(const std::string& answer,
                                   const std::string& character_set = "ANSI_X3.4-1968") {
    TerminalProcess terminal{{"zelmenu"}};
    EXPECT_TRUE(terminal.await(locale_note + ", and the locale's character set is " +
                               character_set +
                               ".\r\nSet LC_ALL to a UTF-8 locale, such as C.UTF-8, to see them "
                               "right.\r\nPress ENTER to go on"));
    terminal.type(answer);
    // After the other answers the program ends without a menu, so there is nothing more to type.
    // The bytes are cursor down twice and F1, with which the program ends with status 0.
    if (answer == "\n" && terminal.await("PROGRAM MENU")) terminal.type("\x1B[B\x1B[B\x1BOP");
    Finished run = terminal.finish();
    // However the program ended, Ctrl-C included, the terminal must be back in its usual line
    // mode.
    EXPECT_TRUE(terminal.is_cooked());
    return run;
}

TEST(Locale, WithoutUtf8AProgramSaysSoOnATerminalAndWaitsForEnterBeforeTakingTheScreen) {
    Sandbox sandbox;
    sandbox.set("LC_ALL", "C");
    // The sequence with which a terminal program switches to the alternate screen; its place in
    // the output shows when the program took the screen.
    const std::string alternate_screen = "\x1B[?1049h";
    const struct {
        std::string answer;
        int exit_status;
    } answers[] = {{"\n", 0}, {"\x04", 3}, {"\x03", 128 + SIGINT}};  // ENTER, Ctrl-D, Ctrl-C
    for (const auto& [answer, exit_status] : answers) {
        const Finished run = answer_the_locale_warning(answer);
        EXPECT_EQ(run.exit_status, exit_status);
        // The first and the last place found are the same, so the warning was given once.
        EXPECT_EQ(run.output.find(locale_note), run.output.rfind(locale_note));
        // Only after the line end that the terminal echoes for ENTER.
        const std::size_t taken = run.output.find(alternate_screen);
        const std::size_t read = run.output.find("Press ENTER to go on\r\n");
        // After ENTER the screen is taken, and later than the echoed line end. After Ctrl-D or
        // Ctrl-C it must not be taken at all.
        EXPECT_TRUE(exit_status == 0 ? taken != std::string::npos && taken > read
                                     : taken == std::string::npos)
            << exit_status;
    }
    sandbox.set("LC_ALL", "xx_YY");  // not installed, and its name names no character set
    EXPECT_EQ(answer_the_locale_warning("\n", "not named").exit_status, 0);
}

TEST(Locale, WithoutUtf8AProgramSaysNothingOffATerminal) {
    Sandbox sandbox;
    sandbox.set("LC_ALL", "C");
    // The same keys as on the terminal, but piped in. No ENTER comes first, so a program that
    // waited at a warning would not end with 0.
    const Finished piped = run_process({"zelmenu"}, "\x1B[B\x1B[B\x1BOP");
    EXPECT_EQ(piped.exit_status, 0);
    // Output and errors are searched together, as a warning could come by either way.
    EXPECT_THAT(piped.output + piped.errors, Not(HasSubstr(locale_note)));
}

}  // namespace
}  // namespace vantorel::test
