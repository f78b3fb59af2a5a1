#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/environment.h"
#include "console/errors.h"
#include "console/files.h"
#include "console/host/descriptor.h"
#include "console/host/display.h"
#include "console/host/drafts.h"
#include "console/host/keyboard.h"
#include "console/view.h"
#include "tests/console/keyboard_input.h"
#include "tests/support/dialogue.h"
#include "tests/support/sandbox.h"
#include "tests/support/terminal_colors.h"

namespace vantorel {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(CommandLine, IsTheArgumentsJoinedByBlanks) {
    const char* const argv[] = {"quorine", "/", "E"};
    EXPECT_EQ(command_tail(1, argv), "");
    EXPECT_EQ(command_tail(3, argv), "/ E");
}

TEST(Keyboard, DecodesWhatTerminalsSend) {
    using enum Key;
    const std::pair<const char*, std::vector<Key>> cases[] = {
        {"\n\r\n\r", {enter, enter, enter}},
        {"\x1B[A\x1BOB\x7F", {up, down, backspace}},
        {"\x1BOP\x1B[11~\x1B[[A\x1B[[E\x1B[20~", {f1, f1, f1, f5, f9}},
        {"\x1B\x1B[Bx\x1B", {escape, down, key_for('x'), escape}},
        {"\x1B[1;5Q\x1B[200~\x1B_junk\x1B\\a\x1B[\n", {key_for('a'), enter}},
        {"é€\xFF\x80\xC0\x8A\xE2z", {key_for('\x82'), key_for('z')}},
    };
    for (const auto& [bytes, keys] : cases) {
        const Descriptor input = input_of(bytes);
        Keyboard keyboard{input.number()};
        EXPECT_EQ(keys_from(keyboard), keys) << bytes;
    }
    // Ctrl-Z, where it comes as a byte, as from a file, is a character and no ESC.
    const Descriptor control_z = input_of("\x1A");
    EXPECT_NE(Keyboard{control_z.number()}.read(), escape);
}

// What each terminal sends for the keys that the programs know, from its own key tables: xterm in
// its normal and application cursor modes, tmux, the Linux console, and rxvt's home, end and F1 to
// F4, which others copy.
TEST(Keyboard, KnowsEveryKeyAsEachTerminalSendsIt) {
    using enum Key;
    const struct {
        const char* terminal;
        std::vector<std::pair<const char*, Key>> keys;
    } cases[] = {
        {"xterm",
         {{"[A", up},
          {"[B", down},
          {"[C", right},
          {"[D", left},
          {"[H", home},
          {"[F", end},
          {"[3~", del},
          {"OP", f1},
          {"OQ", f2},
          {"OR", f3},
          {"OS", f4},
          {"[15~", f5},
          {"[17~", f6},
          {"[18~", f7},
          {"[19~", f8},
          {"[20~", f9}}},
        {"xterm, application cursor and keypad",
         {{"OA", up},
          {"OB", down},
          {"OC", right},
          {"OD", left},
          {"OH", home},
          {"OF", end},
          {"OM", enter}}},
        {"tmux",
         {{"OA", up},
          {"OB", down},
          {"OC", right},
          {"OD", left},
          {"[1~", home},
          {"[4~", end},
          {"[3~", del},
          {"OP", f1},
          {"OQ", f2},
          {"OR", f3},
          {"OS", f4},
          {"[15~", f5},
          {"[17~", f6},
          {"[18~", f7},
          {"[19~", f8},
          {"[20~", f9}}},
        {"Linux console",
         {{"[A", up},
          {"[B", down},
          {"[C", right},
          {"[D", left},
          {"[1~", home},
          {"[4~", end},
          {"[3~", del},
          {"[[A", f1},
          {"[[B", f2},
          {"[[C", f3},
          {"[[D", f4},
          {"[[E", f5},
          {"[17~", f6},
          {"[18~", f7},
          {"[19~", f8},
          {"[20~", f9}}},
        {"rxvt",
         {{"[7~", home}, {"[8~", end}, {"[11~", f1}, {"[12~", f2}, {"[13~", f3}, {"[14~", f4}}},
    };
    for (const auto& [terminal, keys] : cases) {
        for (const auto& [sequence, key] : keys) {
            const Descriptor input = input_of("\x1B" + std::string{sequence});
            Keyboard keyboard{input.number()};
            EXPECT_EQ(keys_from(keyboard), std::vector{key}) << terminal << ": ESC " << sequence;
        }
    }
}

TEST(Keyboard, LeavesWhatFollowsAnEscapeToTheNextProgram) {
    const Descriptor input = input_of("\x1Bx");
    EXPECT_EQ(Keyboard{input.number()}.read(), Key::escape);
    EXPECT_EQ(Keyboard{input.number()}.read(), key_for('x'));
}

TEST(Keyboard, KeepsKeysTypedAmongTheTerminalsReplies) {
    const std::pair<const char*, PictureForm> cases[] = {
        {"c\x1B_Gi=31;OK\x1B\\\x1B[?62;c", PictureForm::kitty},
        // A terminal that knows the query but cannot show such an image says why.
        {"c\x1B_Gi=31;ENOTSUPPORTED:no graphics\x1B\\\x1B[?62;c", PictureForm::braille},
        {"c\x1B[?63;1;2;4c", PictureForm::sixel},
        {"c\x1B[?64;1;42c", PictureForm::braille},
    };
    for (const auto& [bytes, form] : cases) {
        const Descriptor input = input_of(bytes);
        Keyboard keyboard{input.number()};
        EXPECT_EQ(picture_form_from(keyboard.read_replies()), form);
        EXPECT_EQ(keys_from(keyboard), std::vector{key_for('c')});
    }
}

// tmux and screen pass on no image query and take what they do not know as a title.
TEST(Display, AsksATerminalInbetweenOnlyForItsAttributes) {
    const struct {
        const char* term;
        const char* tmux;
        const char* sty;
        bool asks_for_kitty;
    } cases[] = {
        {"xterm-256color", nullptr, nullptr, true},
        {"xterm-256color", "/tmp/tmux-0/default,1,0", nullptr, false},
        {"xterm-256color", nullptr, "1234.pts-0.host", false},
        {"tmux-256color", nullptr, nullptr, false},
        {"screen.xterm-256color", nullptr, nullptr, false},
        {"linux", nullptr, nullptr, false},
    };
    for (const auto& [term, tmux, sty, asks_for_kitty] : cases) {
        test::Sandbox sandbox;
        sandbox.set("TERM", term);
        sandbox.set("TMUX", tmux ? std::optional<std::string>{tmux} : std::nullopt);
        sandbox.set("STY", sty ? std::optional<std::string>{sty} : std::nullopt);
        const std::string_view query = picture_form_query();
        EXPECT_EQ(query.find("\x1B_G") != std::string_view::npos, asks_for_kitty) << term;
        EXPECT_TRUE(query.ends_with("\x1B[c")) << term;
    }
}

TEST(Display, SendsOnlyWhatChangedUntilItIsReset) {
    Screen screen;
    Display display;
    screen << "first";
    display.update(screen, PictureForm::braille);
    screen.at(3, 5) << "second";
    const std::string change = display.update(screen, PictureForm::braille);
    EXPECT_THAT(change,
                AllOf(HasSubstr("\x1B[3;5H"), HasSubstr("second"), Not(HasSubstr("first"))));
    display.reset({});
    EXPECT_THAT(display.update(screen, PictureForm::braille), HasSubstr("first"));
}

TEST(Display, PaintsEveryCellOfTheScreen) {
    Screen screen;
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::max_columns; ++column) {
            const auto background = static_cast<Color>((row + column) % 8);
            const auto foreground = static_cast<Color>(8 + (row * 3 + column) % 8);
            screen.color(foreground, background).blink((row + 2 * column) % 5 == 0).at(row, column)
                << static_cast<char>('A' + (row * 7 + column) % 26);
        }
    }
    screen.at(18, 44);
    const Screen shown = test::as_received(screen);
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::max_columns; ++column) {
            EXPECT_EQ(shown.cell(row, column), screen.cell(row, column))
                << "row " << row << ", column " << column;
        }
    }
    EXPECT_EQ(shown.row(), 18) << "the cursor where the next character goes";
    EXPECT_EQ(shown.column(), 44);
    EXPECT_FALSE(test::shows_cursor(screen)) << "no line is being typed";
    const auto asking =
        test::run_dialogue([](Console& console) { console.ask_line("Name? "); }, {});
    EXPECT_TRUE(test::shows_cursor(asking.screen()));
}

// Of rows 6 to 25 written and the cursor on row 22, a terminal of 20 rows shows all that is
// written.
TEST(Display, ShowsAShortTerminalTheRowsAroundTheCursorThatHoldMost) {
    Screen screen;
    for (int row = 6; row <= Screen::rows; ++row) screen.at(row, 1) << "row" << row;
    screen.at(22, 7);
    const View view = view_of(screen, 20);
    ASSERT_EQ(view.rows.size(), 20U);
    EXPECT_EQ(view.rows.front()[4].code_point, U'6');
    EXPECT_EQ(view.cursor_row, 16);
    EXPECT_EQ(view.cursor_column, 6);
}

TEST(Display, ShowsAMonochromeScreenInWhiteAndBrightWhiteOrReversed) {
    Screen screen;
    screen.set_monochrome(true);
    for (int color = 1; color < 16; ++color) {
        screen.color(static_cast<Color>(color), Color::black).at(1, color) << 'x';
    }
    screen.color(Color::black, Color::cyan).at(2, 1) << 'x';
    screen.color(Color::yellow, Color::white).at(2, 2) << 'x';
    const Screen shown = test::as_received(screen);
    for (int color = 1; color < 16; ++color) {
        // Gray is the dark one of the bright colours.
        const Color lit = color <= 8 ? Color::white : Color::bright_white;
        EXPECT_EQ(shown.cell(1, color).foreground, lit) << "colour " << color;
        EXPECT_EQ(shown.cell(1, color).background, Color::black);
    }
    EXPECT_EQ(shown.cell(2, 1).foreground, Color::black);
    EXPECT_EQ(shown.cell(2, 1).background, Color::white);
    EXPECT_EQ(shown.cell(2, 2).foreground, Color::black);
    EXPECT_EQ(shown.cell(2, 2).background, Color::white);
}

/// The background in force at each clearing of the terminal, as its xterm colour code.
std::vector<int> clearing_colors(std::string_view sent) {
    std::vector<int> codes;
    for (std::size_t clear = 0; (clear = sent.find("\x1B[2J", clear)) != std::string_view::npos;
         ++clear) {
        const std::size_t style = sent.rfind(";48;5;", clear);
        codes.push_back(style == std::string_view::npos ? -1 : std::atoi(&sent[style + 6]));
    }
    return codes;
}

// Some terminals clear to the colour in force, which also fills what lies beyond 80 by 25.
TEST(Display, ClearsTheTerminalInTheBordersColourAndBlackAroundAPicture) {
    constexpr int blue = 19;
    constexpr int black = 16;
    for (const PictureForm form : {PictureForm::braille, PictureForm::sixel, PictureForm::kitty}) {
        Display at_the_start;
        at_the_start.reset({.rows = 40, .columns = 120});
        EXPECT_EQ(clearing_colors(at_the_start.update(Screen{}, form)), std::vector{black})
            << "the border of a screen that names none";

        Screen screen;
        screen.set_border(Color::blue);
        screen.color(Color::white, Color::blue).clear();
        Display display;
        display.reset({.rows = 40, .columns = 120});
        const std::string first = display.update(screen, form);
        EXPECT_EQ(clearing_colors(first), std::vector{blue});
        EXPECT_THAT(first, Not(ContainsRegex("\x1B\\[(2[6-9]|3[0-9]|40);[0-9]+H")))
            << "the rows below the screen are left in the border's colour";
        screen << "changed";
        EXPECT_EQ(clearing_colors(display.update(screen, form)), std::vector<int>{});
        display.reset({.rows = 30, .columns = 100});  // a resize
        EXPECT_EQ(clearing_colors(display.update(screen, form)), std::vector{blue});
        {
            const GraphicsScreen graphics{screen, GraphicsMode::cga_high};
            EXPECT_EQ(clearing_colors(display.update(screen, form)), std::vector{black});
        }
        EXPECT_EQ(clearing_colors(display.update(screen, form)), std::vector{blue});
    }
}

// A picture is as large as the terminal allows at 4:3 and centred: a sixel one spares the last row,
// which it would scroll, is a whole number of 8 pixels wide and at most 960; a kitty one is placed
// in whole cells. Each figure is worked by hand from the terminal's size.
TEST(Display, SizesAPictureToTheTerminal) {
    const struct {
        TerminalSize size;
        const char* sixel;  // raster attributes, after the cursor's place
        const char* kitty;  // the cursor's place, then the cells that the image covers
    } cases[] = {
        // A terminal that tells no pixel size is taken as cells of 10 by 20. sixel: 24 rows of 20
        // make 640 by 480, 64 columns from column 9; kitty: 25 rows make 666 by 499, 66 columns
        // from column 8, 500 / 20 = 25 rows.
        {{.rows = 25, .columns = 80},
         "\x1B[1;9H\x1BP0;1q\"1;1;640;480",
         "\x1B[1;8H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=66,r=25,"},
        // sixel: 24 rows of 16 make 512 by 384, 64 columns from column 9; kitty: 25 rows make
        // 533 by 399, 66 columns from column 8.
        {{.rows = 25, .columns = 80, .cell_width = 8, .cell_height = 16},
         "\x1B[1;9H\x1BP0;1q\"1;1;512;384",
         "\x1B[1;8H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=66,r=25,"},
        // 29 rows of 16 make 618 pixels, cut to 616 by 462, 77 columns from column 12; kitty: 30
        // rows make 640 by 480, 80 columns from column 11, 481 / 16 = 30 rows.
        {{.rows = 30, .columns = 100, .cell_width = 8, .cell_height = 16},
         "\x1B[1;12H\x1BP0;1q\"1;1;616;462",
         "\x1B[1;11H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=80,r=30,"},
        // The width of 80 columns of 10 pixels holds both to 800 by 600: kitty's 601 / 20 = 30
        // rows.
        {{.rows = 50, .columns = 80, .cell_width = 10, .cell_height = 20},
         "\x1B[1;1H\x1BP0;1q\"1;1;800;600",
         "\x1B[1;1H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=80,r=30,"},
        // sixel: 59 rows of 20 make 1573, at most 960 by 720, 96 columns from column 53; kitty: 60
        // rows make 1600 by 1200, 160 columns from column 21, 60 rows.
        {{.rows = 60, .columns = 200, .cell_width = 10, .cell_height = 20},
         "\x1B[1;53H\x1BP0;1q\"1;1;960;720",
         "\x1B[1;21H\x1B_Ga=T,f=100,i=1,p=1,q=2,C=1,c=160,r=60,"},
    };
    for (const auto& [size, sixel, kitty] : cases) {
        Screen screen;
        const GraphicsScreen graphics{screen, GraphicsMode::ega_high};
        for (const auto& [form, expected] :
             {std::pair{PictureForm::sixel, sixel}, std::pair{PictureForm::kitty, kitty}}) {
            Display display;
            display.reset(size);
            EXPECT_THAT(display.update(screen, form), HasSubstr(expected))
                << size.rows << " by " << size.columns << " cells of " << size.cell_width << " by "
                << size.cell_height;
        }
    }
}

TEST(Display, TakesAKittyImageAwayWhenTheTextComesBack) {
    Screen screen;
    Display display;
    {
        const GraphicsScreen graphics{screen, GraphicsMode::cga_high};
        // The start of every PNG file, in base 64.
        EXPECT_THAT(display.update(screen, PictureForm::kitty), HasSubstr(";iVBORw0KGgo"));
    }
    EXPECT_THAT(display.update(screen, PictureForm::kitty), HasSubstr(kitty_image_removal));
}

// What the handler of a signal that ends the program removes.
TEST(Drafts, AreTheFilesBeingWrittenUntilTheyAreCommittedOrGivenUp) {
    const test::Sandbox sandbox;
    for (int i = 1; i <= 40; ++i) {  // more than a program ever has at once
        OutputFile kept{"KEPT.TXT"};
        kept << "kept " + std::to_string(i) << '\n';
        EXPECT_TRUE(kept.commit());
        const OutputFile given_up{"GIVEN.TXT"};
    }
    OutputFile open{"OPEN.TXT"};
    open << "part\n";
    open.flush();
    ASSERT_TRUE(sandbox.exists(".OPEN.TXT.new"));
    // A path longer than any the host takes is not noted, and overruns nothing.
    const std::string too_long(100'000, 'x');
    note_draft(too_long);
    remove_drafts();
    EXPECT_FALSE(sandbox.exists(".OPEN.TXT.new"));
    EXPECT_EQ(sandbox.read("KEPT.TXT"), "kept 40\r\n");
    forget_draft(too_long);
}

}  // namespace
}  // namespace vantorel
