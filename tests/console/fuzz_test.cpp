// Random bytes at the keyboard, random writing and drawing on the screen, random numbers.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "console/errors.h"
#include "console/graphics/frame.h"
#include "console/host/descriptor.h"
#include "console/host/display.h"
#include "console/host/keyboard.h"
#include "console/number_form.h"
#include "console/text.h"
#include "console/view.h"
#include "tests/console/keyboard_input.h"
#include "tests/support/fuzzing.h"

namespace vantorel::test {
namespace {

using ::testing::ElementsAre;

/// Pieces of what terminals send, whole and broken, with UTF-8 that is and is not valid.
std::string random_bytes(Random& random, int pieces) {
    // Some are cut short, such as E2 82, the first two of the three bytes of the euro sign. C0 AF
    // is a longer form than its character needs, and F4 90 80 80 lies beyond the last code point
    // of Unicode.
    constexpr const char* fragments[] = {"\x1B[A",
                                         "\x1BOP",
                                         "\x1B[11~",
                                         "\x1B[",
                                         "\x1BO",
                                         "\x1B[[",
                                         "\x1B_G",
                                         "\x1B\\",
                                         "\x1B",
                                         "\x1B[200~",
                                         "\x1B[?62c",
                                         "\r\n",
                                         "\r",
                                         "\x7F",
                                         "é",
                                         "\xE2\x82",
                                         "\xFF",
                                         "\x80\x80",
                                         "\xF4\x90\x80\x80",
                                         "\xC0\xAF",
                                         "€",
                                         "\x03",
                                         "\x1A",
                                         "abc",
                                         "12;",
                                         "~"};
    std::string bytes;
    for (int i = 0; i < pieces; ++i) {
        // About one piece in three is a single byte of any value, zero included; the others are
        // whole fragments, so the result is usually longer than the number of pieces.
        if (random.below(3) == 0) {
            bytes += static_cast<char>(random.below(256));
        } else {
            bytes += pick(fragments, random);
        }
    }
    return bytes;
}

std::vector<Key> keys_of(std::string_view bytes) {
    // The keyboard is given only the number, so the descriptor must stay open in this scope until
    // the last key has been read.
    const Descriptor input = input_of(bytes);
    Keyboard keyboard{input.number()};
    return keys_from(keyboard);
}

TEST(Fuzzing, AnyBytesGiveKeysAndTheKeyboardFindsItsFeetAgain) {
    // Ends an open reply, outlasts the longest sequence, then two plain keys.
    const std::string recovery = "\x1B\\" + std::string(300, 'a') + "\x1B[Az";
    for_each_seed(20, [&](Random& random) {
        const std::string bytes = random_bytes(random, 1 + random.below(200));
        const std::vector<Key> keys = keys_of(bytes + recovery);
        ASSERT_GE(keys.size(), 2U);
        for (const Key key : keys) ASSERT_LE(key, Key::f9);
        // Only the last two keys are certain. An unfinished sequence in the random bytes may
        // swallow some of the letters before them, but it must not reach the arrow key and the z.
        EXPECT_THAT(std::vector(keys.end() - 2, keys.end()), ElementsAre(Key::up, key_for('z')));
    });
}

/// A place that is often off the screen or the canvas.
float random_coordinate(Random& random) {
    // Comparisons with NaN are all false, and values such as 1e30 do not fit into an int, so
    // clipping that compares carelessly or converts too early would show here.
    constexpr float wild[] = {-1e30f,
                              1e30f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -70000,
                              0};
    if (random.below(8) == 0) return pick(wild, random);
    // From -300 to 1099, which passes both edges of a picture 320 or 640 pixels wide.
    return static_cast<float>(random.below(1400) - 300);
}

Point random_point(Random& random) {
    return {random_coordinate(random), random_coordinate(random)};
}

void draw_at_random(Canvas& canvas, Random& random) {
    // Up to 19, beyond the sixteen inks, so that too high an ink is tried as well.
    const Ink ink = random.below(20);
    switch (random.below(9)) {
        case 0: canvas.line(random_point(random), random_point(random), ink); break;
        case 1:
            canvas.box(random_point(random), random_point(random), ink, LinePattern::dotted);
            break;
        case 2: canvas.filled_box(random_point(random), random_point(random), ink); break;
        case 3: canvas.circle(random_point(random), random_coordinate(random), ink); break;
        case 4:
            // The angles are mostly between -3 and 11, some of them wild, and the aspect runs from
            // 0 to 2.99, so a circle pressed flat is included.
            canvas.arc(random_point(random), random_coordinate(random), ink,
                       {random_coordinate(random) / 100, random_coordinate(random) / 100},
                       static_cast<float>(random.below(300)) / 100);
            break;
        case 5: canvas.fill(random_point(random), ink, random.below(16)); break;
        case 6:
            // Gives strings such as "C7S12U9BR350F3G". The letters are all known commands, since
            // draw throws at an unknown one; only the numbers vary, and the last command has none.
            canvas.draw("C" + std::to_string(ink) + "S" + std::to_string(random.below(40)) +
                        "U9BR" + std::to_string(random.below(700)) + "F3G");
            break;
        case 7: canvas.set_window(random_point(random), random_point(random)); break;
        default:
            // The corners may lie off the screen and in either order. A window or viewport stays
            // set, so it also changes where the later shapes of the same run fall.
            canvas.set_viewport({random.below(700) - 30, random.below(400) - 30},
                                {random.below(700) - 30, random.below(400) - 30}, ink);
    }
}

void write_at_random(Screen& screen, Random& random) {
    // Rows from -5 to 34 and columns from -5 to 94, so the place is often outside the screen.
    screen.at(random.below(40) - 5, random.below(100) - 5);
    screen.color(static_cast<Color>(random.below(16)), static_cast<Color>(random.below(16)));
    std::string text;
    for (int count = random.below(120); count > 0; --count) {
        // Any byte may come, so control characters can move the cursor or scroll the screen in the
        // middle of the text.
        text += static_cast<char>(random.below(256));
    }
    screen << text;
    // The first row may lie below the last, and either may be off the screen.
    if (random.below(10) == 0) screen.blank_rows(random.below(30) - 2, random.below(30) - 2);
}

/// Every sequence complete, and none where a shorter one would do.
bool is_valid_utf8(std::string_view text) {
    // Counts the continuation bytes still due. For é, C3 A9, the first byte sets it to 1 and the
    // second brings it back to 0. Text that ends while some are due is not valid.
    int missing = 0;
    for (const char byte : text) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0U) == 0x80U) {
            // A continuation byte that nothing asked for.
            if (missing-- == 0) return false;
        } else if (missing > 0 || bits == 0xC0U || bits == 0xC1U || bits > 0xF4U) {
            return false;
        } else {
            missing = bits < 0x80U ? 0 : bits < 0xE0U ? 1 : bits < 0xF0U ? 2 : 3;
        }
    }
    return missing == 0;
}

constexpr GraphicsMode modes[] = {GraphicsMode::cga_medium, GraphicsMode::cga_high,
                                  GraphicsMode::ega_low, GraphicsMode::ega_high};

bool is_control(char character) {
    // Where char is signed, the bytes of UTF-8 above 7F are negative and would otherwise be taken
    // for control characters.
    return character >= 0 && character < ' ';
}

/// At every height the rows fit, and only line ends are control characters.
void expect_plain_text(const Screen& screen) {
    for (const int height : {25, 24, 5}) {
        const View view = view_of(screen, height);
        EXPECT_LE(static_cast<int>(view.rows.size()), height);
        const std::string text = plain_text(view);
        EXPECT_TRUE(is_valid_utf8(text));
        // Equal counts mean that each control character is a line end.
        EXPECT_EQ(std::ranges::count_if(text, is_control), std::ranges::count(text, '\n'));
    }
}

/// Nothing but escape sequences, line ends and text in UTF-8.
void expect_harmless_output(const Screen& screen) {
    Display display;
    for (const PictureForm form : {PictureForm::braille, PictureForm::sixel}) {
        display.reset({.rows = 24, .columns = 80});
        const std::string sent = display.update(screen, form);
        EXPECT_TRUE(is_valid_utf8(sent));
        EXPECT_FALSE(std::ranges::any_of(
            sent, [](char c) { return is_control(c) && c != '\x1B' && c != '\r' && c != '\n'; }));
    }
}

TEST(Fuzzing, RandomWritingAndDrawingShowsOnEveryTerminal) {
    for_each_seed(20, [](Random& random) {
        // Declared before the graphics, which work on it, and so destroyed after them.
        Screen screen;
        std::optional<GraphicsScreen> graphics;
        if (random.below(2) == 0) graphics.emplace(screen, pick(modes, random));
        // Sometimes there are no steps, so an untouched screen is shown too.
        for (int step = random.below(40); step > 0; --step) {
            if (graphics && random.below(2) == 0) {
                draw_at_random(graphics->canvas(), random);
            } else {
                write_at_random(screen, random);
            }
        }
        expect_plain_text(screen);
        expect_harmless_output(screen);
        if (graphics) {
            EXPECT_FALSE(encode_png(render_frame(screen, 320, 240)).empty());
        }
    });
}

/// A picture of digit positions with, now and then, a point, commas, an exponent and text around.
std::string random_picture(Random& random) {
    std::string digits(static_cast<std::size_t>(random.below(8)), '#');
    if (random.below(2) == 0)
        digits += '.' + std::string(static_cast<std::size_t>(random.below(6)), '#');
    // Without a digit before the point or a point at all, one position is put in, so that there is
    // always a field.
    if (digits.empty()) digits = "#";
    // Makes "#,###" of "####". The second character must be a digit position, so that the comma
    // does not land beside the point.
    if (random.below(5) == 0 && digits.size() > 3 && digits[1] == '#') digits.insert(1, ",");
    if (random.below(4) == 0) digits += "^^^^";
    constexpr const char* texts[] = {"", " ", "  ", "pH = ", " mg/L", " (", "[", "]"};
    return std::string{pick(texts, random)} + digits + pick(texts, random);
}

float random_value(Random& random) {
    const float mantissa = static_cast<float>(random.below(2000001) - 1000000) / 1000;
    // The mantissa lies between -1000 and 1000 in steps of 0.001. With powers from -30 to 29 the
    // size is at most 1e32 and, unless zero, at least about 1e-33, both well inside the normal
    // range of a float.
    return mantissa * std::pow(10.0f, static_cast<float>(random.below(60) - 30));
}

/// The free form reads back as the value, to its seven digits.
void expect_read_back(float value) {
    const std::string free = free_form(value);
    const std::optional<float> back = parse_number(free);
    ASSERT_TRUE(back.has_value()) << free;
    // Rounding to seven digits changes a value by at most 5 parts in 10 million, half of what is
    // allowed. Zero has no room and must come back exactly.
    EXPECT_LE(std::abs(*back - value), std::abs(value) * 1e-6f) << free;
    // The same text with letters and a comma behind it must give the same number, so the reading
    // stops where the number ends.
    EXPECT_EQ(leading_number(free + "x,y"), *back);
}

TEST(Fuzzing, NumbersKeepTheirFieldAndReadBackAsWritten) {
    for_each_seed(200, [](Random& random) {
        const std::string pattern = random_picture(random);
        const float value = random_value(random);
        const std::string text = picture(pattern, value);
        // No pattern contains a percent sign, so one in the result comes from picture and marks a
        // number too wide for its field. Only then may the length differ.
        const bool overflows = text.find('%') != std::string::npos;
        EXPECT_TRUE(overflows || text.size() == pattern.size()) << pattern << " " << text;
        expect_read_back(value);
        // Text that is no number, or has digits run together by chance, must still give a finite
        // value.
        EXPECT_TRUE(std::isfinite(leading_number(random_bytes(random, 5))));
    });
}

}  // namespace
}  // namespace vantorel::test
