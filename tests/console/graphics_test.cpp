#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "console/graphics/frame.h"
#include "console/view.h"
#include "tests/support/process.h"
#include "tests/support/reference_image.h"
#include "tests/support/sandbox.h"

namespace vantorel::test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Le;

int count_inked(const Canvas& canvas) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) count += canvas.ink_at({x, y}) != 0 ? 1 : 0;
    }
    return count;
}

TEST(Canvas, AWindowSpansTheViewportWithYUpwards) {
    Canvas canvas{GraphicsMode::cga_medium};
    canvas.set_viewport({10, 20}, {110, 70}, 2);
    canvas.set_window({0, 0}, {200, 10});
    EXPECT_EQ(canvas.pixel_of({0, 0}), (Pixel{10, 70}));
    EXPECT_EQ(canvas.pixel_of({200, 10}), (Pixel{110, 20}));
    EXPECT_EQ(canvas.ink_at({9, 19}), 2);

    canvas.circle({100, 5}, 40, 14, 0.5f);
    for (const Pixel rim : {Pixel{40, 45}, {80, 45}, {60, 35}, {60, 55}}) {
        EXPECT_EQ(canvas.ink_at(rim), 3) << "colour 14 is the highest of the mode";
    }
    canvas.circle({50, 5}, 0, 1);
    EXPECT_EQ(canvas.ink_at({35, 45}), 1) << "a circle without radius is a point";
}

TEST(Canvas, WildCoordinatesAreClipped) {
    constexpr float huge = std::numeric_limits<float>::max();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Canvas canvas{GraphicsMode::ega_high};
    canvas.set_viewport({100, 100}, {199, 149});
    canvas.line({nan, 0}, {5, 5}, 1);
    canvas.filled_box({0, 0}, {nan, 5}, 1);
    canvas.circle({0, 0}, huge, 1);
    canvas.fill({-huge, nan}, 1);
    EXPECT_EQ(count_inked(canvas), 0);
    canvas.line({huge, 10}, {50, 10}, 1, LinePattern::dotted);
    EXPECT_EQ(count_inked(canvas), 25);
    canvas.filled_box({-huge, -huge}, {huge, huge}, 1);
    EXPECT_EQ(count_inked(canvas), 100 * 50);
}

TEST(Canvas, OutlinesHoldAFill) {
    for (int radius = 2; radius < 90; ++radius) {
        Canvas canvas{GraphicsMode::cga_medium};
        canvas.circle({160, 100}, static_cast<float>(radius), 1, radius % 2 == 0 ? 1 : 0.45f);
        canvas.fill({160, 100}, 2, 1);
        ASSERT_EQ(canvas.ink_at({0, 0}), 0) << radius;
    }
    // A quarter from north to west, closed by its radii, of a circle of area 7854.
    Canvas canvas{GraphicsMode::cga_medium};
    canvas.arc({160, 100}, 50, 1, {-1.5708f, -3.1416f}, 1);
    canvas.fill({150, 90}, 1);
    EXPECT_NEAR(count_inked(canvas), 7854 / 4 + 90, 15) << "and half of the outline";
}

TEST(Canvas, DrawingStringsMoveLiftColourAndScale) {
    Canvas canvas{GraphicsMode::ega_low};
    canvas.point({10, 10}, 4);
    canvas.draw("R2 BD3 C 7 S8 F2 BU U0");
    EXPECT_EQ(canvas.ink_at({12, 10}), 4);
    EXPECT_EQ(canvas.ink_at({12, 13}), 7);
    EXPECT_EQ(canvas.ink_at({16, 17}), 7);
    EXPECT_EQ(canvas.ink_at({16, 15}), 7);
    EXPECT_EQ(count_inked(canvas), 3 + 5 + 1);
    EXPECT_THROW(canvas.draw("Q1"), std::invalid_argument);
}

TEST(GraphicsScreen, BrailleShowsLabelsAndCaptionsAsText) {
    Screen screen;
    screen.color(Color::yellow, Color::blue);
    {
        GraphicsScreen graphics{screen, GraphicsMode::cga_medium};
        graphics.canvas().filled_box({0, 0}, {3, 7}, 1);
        graphics.canvas().caption("SO4", [&] { graphics.canvas().line({16, 4}, {28, 4}, 2); });
        screen.at(1, 11) << "Na+K";
        screen.at(25, 2) << "last row";
        EXPECT_THAT(plain_text(view_of(screen)), HasSubstr("⣿   SO4             Na+K\n"));
        EXPECT_THAT(plain_text(view_of(screen, 24)),
                    AllOf(HasSubstr("Na+K"), EndsWith("  last row\n")));
    }
    EXPECT_FALSE(screen.canvas());
    EXPECT_EQ(screen.cell(1, 1).background, Color::blue);
}

// Text that scrolls the screen takes the picture up by a row of 8 pixels, the captions with it.
TEST(GraphicsScreen, CaptionsScrollWithThePicture) {
    Screen screen;
    GraphicsScreen graphics{screen, GraphicsMode::cga_medium};
    Canvas& canvas = graphics.canvas();
    canvas.caption("SO4", [&] { canvas.line({16, 100}, {28, 100}, 2); });
    const PixelBox drawn = canvas.captions().front().box;
    screen.at(25, 1) << "\nx";
    const PixelBox scrolled = canvas.captions().front().box;
    EXPECT_EQ(scrolled.top_left, (Pixel{drawn.top_left.x, drawn.top_left.y - 8}));
    EXPECT_EQ(scrolled.bottom_right, (Pixel{drawn.bottom_right.x, drawn.bottom_right.y - 8}));
}

TEST(GraphicsScreen, BrailleKeepsCaptionsApart) {
    Screen screen;
    GraphicsScreen graphics{screen, GraphicsMode::ega_high};
    Canvas& canvas = graphics.canvas();
    canvas.caption("100", [&] { canvas.line({5, 4}, {19, 4}, 2); });
    canvas.caption("10", [&] { canvas.line({28, 4}, {36, 4}, 2); });
    EXPECT_THAT(plain_text(view_of(screen)), HasSubstr("100 10\n"));
}

// Every glyph of the font over a graphics screen, each in a cell of its own with an empty cell
// beside it: characters 32 to 127, sixteen to a row on the even rows 2 to 12 (127, a control
// character, shows as a blank), then the accented letters of the code page, which are drawn
// without their accents, and on row 16 a choice of the others, shades, lines, blocks and Greek
// letters, which are all drawn as the one box. In the EGA mode a cell is 8 by 14 pixels and a glyph
// starts one pixel below the cell's top, so that each dot of the font is one pixel of the frame.
//
// The reference was adopted after each glyph, enlarged, was seen to be the character it stands
// for, and each cell was compared dot by dot with its drawing in the font's sheet, read apart from
// the font's code: the letters of row 14 with C u e a a a a c e e e i i i A A E o o o u u y O U a
// i o u n N u, the boxes of row 16 with the sheet's last glyph, the rest of each cell and of the
// frame black; 2597 pixels are drawn in all.
TEST(Frame, TextOverADrawingShowsEveryGlyphOfTheFont) {
    Screen screen;
    GraphicsScreen graphics{screen, GraphicsMode::ega_high};
    for (int code = 32; code < 128; ++code) {
        const int place = code - 32;
        screen.at(2 + place / 16 * 2, 2 + place % 16 * 2) << static_cast<char>(code);
    }
    const auto write_spaced = [&screen](int row, std::string_view characters) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            screen.at(row, 2 + static_cast<int>(i) * 2) << characters[i];
        }
    };
    write_spaced(14, "ÇüéâäàåçêëèïîìÄÅÉôöòûùÿÖÜáíóúñÑµ"_cp437);
    write_spaced(16, "░▒▓│┤╗═╬┼█▄▌▐▀αßΣ°±²■æ¢"_cp437);
    EXPECT_TRUE(matches_reference(render_frame(screen, 640, 350), "console/pictures/font"));
}

// The sixteen standard colours, with the levels 0x00, 0x55, 0xAA and 0xFF (brown's green at 0x55)
// as percentages rounded to the nearest: 0, 33, 67 and 100. Each register is defined before any
// band uses it, black included, since a terminal need not start with black in register 0.
constexpr std::string_view sixel_palette =
    "#0;2;0;0;0#1;2;0;0;67#2;2;0;67;0#3;2;0;67;67#4;2;67;0;0#5;2;67;0;67#6;2;67;33;0"
    "#7;2;67;67;67#8;2;33;33;33#9;2;33;33;100#10;2;33;100;33#11;2;33;100;100"
    "#12;2;100;33;33#13;2;100;33;100#14;2;100;100;33#15;2;100;100;100";

TEST(Frame, EncodesSixel) {
    Frame frame{5, 7};
    frame.at(4, 6) = Color::yellow;
    EXPECT_THAT(encode_sixel(frame), EndsWith("#15;2;100;100;100#0!5~$-#0!4@$#14!4?@$\x1B\\"));
    EXPECT_EQ(encode_sixel(frame),
              "\x1BP0;1q\"1;1;5;7" + std::string{sixel_palette} + "#0!5~$-#0!4@$#14!4?@$\x1B\\");
}

// A box in each of the sixteen inks: a sixteen-colour mode paints every register, the four-colour
// mode four and the two-colour mode two, black among them; and each is defined before it is used.
TEST(Frame, ASixelPictureDefinesEveryColourOfTheMode) {
    const std::pair<GraphicsMode, std::size_t> cases[] = {
        {GraphicsMode::cga_medium, 4},
        {GraphicsMode::cga_high, 2},
        {GraphicsMode::ega_low, 16},
        {GraphicsMode::ega_high, 16},
    };
    for (const auto& [mode, colors] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        Screen screen;
        GraphicsScreen graphics{screen, mode};
        for (Ink ink = 0; ink < 16; ++ink) {
            const float left = 20.0f * static_cast<float>(ink);
            graphics.canvas().filled_box({left, 0}, {left + 19, 99}, ink);
        }
        const std::string sixel = encode_sixel(render_frame(screen, 320, 100));
        const std::string defined = "\x1BP0;1q\"1;1;320;100" + std::string{sixel_palette};
        ASSERT_EQ(sixel.substr(0, defined.size()), defined);
        std::set<int> painted;
        for (std::size_t at = sixel.find('#', defined.size()); at != std::string::npos;
             at = sixel.find('#', at + 1)) {
            painted.insert(std::stoi(sixel.substr(at + 1)));
        }
        EXPECT_EQ(painted.size(), colors);
        EXPECT_THAT(painted, Contains(0));
        EXPECT_THAT(painted, Each(AllOf(Ge(0), Le(15))));
    }
}

// The terminal takes the picture in pieces of at most 4096 characters, each a whole number of
// base-64 quadruples; the keys come with the first.
TEST(Frame, EncodesKittyInPiecesOf4096Characters) {
    Frame frame{200, 100};
    for (unsigned noise = 1, y = 0; y < 100; ++y) {
        for (unsigned x = 0; x < 200; ++x) {
            noise = noise * 1103515245 + 12345;
            frame.at(static_cast<int>(x), static_cast<int>(y)) = static_cast<Color>(noise >> 28);
        }
    }
    const std::string kitty = encode_kitty(frame, 40, 12);
    std::string payload;
    std::vector<std::size_t> sizes;
    for (std::size_t at = 0; at < kitty.size();) {
        ASSERT_EQ(kitty.compare(at, 3, "\x1B_G"), 0) << at;
        const std::size_t data = kitty.find(';', at) + 1;
        const std::size_t end = kitty.find("\x1B\\", data);
        const std::string keys = kitty.substr(at + 3, data - at - 3);
        EXPECT_EQ(keys, (sizes.empty() ? "a=T,f=100,i=1,p=1,q=2,C=1,c=40,r=12," : "") +
                            std::string{end + 2 < kitty.size() ? "m=1;" : "m=0;"});
        sizes.push_back(end - data);
        payload += kitty.substr(data, end - data);
        at = end + 2;
    }
    ASSERT_GE(sizes.size(), 3U);
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], 4096U) << i;
    EXPECT_LE(sizes.back(), 4096U);
    EXPECT_EQ(run_process({"base64", "-d"}, payload).output, encode_png(frame));
}

TEST(Frame, GzipCanInflateThePngData) {
    Sandbox sandbox;
    Frame frame{600, 2};
    for (int run = 1, x = 0; x < 300; x += run++) frame.at(x, 0) = static_cast<Color>(run % 16);
    std::string lines = "\2";
    for (int x = 0; x < 600; ++x) lines += static_cast<char>(frame.at(x, 0));
    lines += '\2';
    for (int x = 0; x < 600; ++x) lines += static_cast<char>(-static_cast<int>(frame.at(x, 0)));

    // Behind a gzip header, the stream is inflated before its missing checksum is noticed.
    const std::string png = encode_png(frame);
    const std::string header{'\x1F', '\x8B', 8, 0, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(run_process({"gzip", "-d"}, header + png.substr(png.find("IDAT") + 6)).output, lines);
    EXPECT_THAT(png, EndsWith("IEND\xAE\x42\x60\x82"));
}

}  // namespace
}  // namespace vantorel::test
