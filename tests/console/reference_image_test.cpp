/*
 * Frames are encoded to PNG and decoded again, and compared with stored pictures through
 * matches_reference. The comparison with the dot picture needs that reference to exist and
 * DIFFERENCES_FOLDER to be writable, since it reads the difference picture back from there.
 */
#include "tests/support/reference_image.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantorel::test {
namespace {

using ::testing::HasSubstr;

/// Runs of every length and colour, so that the encoder repeats and changes colour everywhere.
Frame varied_frame() {
    Frame frame{600, 3};
    // Run n starts at x = n(n - 1) / 2, so the 35th starts at 595 and is cut to the 5 pixels left.
    for (int run = 1, x = 0; x < 600; x += run++) {
        for (int i = x; i < std::min(600, x + run); ++i)
            frame.at(i, 0) = static_cast<Color>(run % 16);
    }
    // As 7 is odd, the colour changes at each pixel and takes all 16 values within 16 pixels. Row
    // 1 keeps the frame's initial colour.
    for (int x = 0; x < 600; ++x) frame.at(x, 2) = static_cast<Color>(x * 7 % 16);
    return frame;
}

TEST(ReferenceImage, ReadsWhatTheEncoderWrites) {
    const Frame frame = varied_frame();
    EXPECT_EQ(decode_png(encode_png(frame)).pixels, frame.pixels);
}

TEST(ReferenceImage, RefusesADamagedFile) {
    const std::string png = encode_png(varied_frame());
    std::string flipped = png;
    // Counted from the chunk's four-letter type, this lands beyond it and changes one bit, leaving
    // the file's length as it was.
    flipped[png.find("IDAT") + 20] ^= 1;
    EXPECT_THROW(decode_png(flipped), std::runtime_error);
    EXPECT_THROW(decode_png(png.substr(0, png.size() / 2)), std::runtime_error);
    EXPECT_THROW(decode_png("GIF89a"), std::runtime_error);
}

// dot.png: 5 by 7 pixels, black but for a yellow one at the bottom right.
TEST(ReferenceImage, NamesTheFirstPixelsThatDifferAndWritesThePictures) {
    Frame frame{5, 7};
    frame.at(4, 6) = Color::yellow;
    EXPECT_TRUE(matches_reference(frame, "console/pictures/dot"));

    frame.at(4, 6) = Color::black;
    frame.at(1, 0) = Color::blue;
    const auto result = matches_reference(frame, "console/pictures/dot");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("2 pixels differ, the first\n"
                                            "  (x 1, y 0): expected black, found blue\n"
                                            "  (x 4, y 6): expected yellow, found black"));
    const std::string stem = DIFFERENCES_FOLDER "/console/pictures/dot";
    EXPECT_THAT(result.message(), HasSubstr(stem));
    std::ostringstream difference;
    difference << std::ifstream{stem + ".difference.png", std::ios::binary}.rdbuf();
    const Frame shown = decode_png(difference.str());
    // Here green marks a pixel drawn where the reference is black, and red one that the reference
    // has and the frame lacks.
    EXPECT_EQ(shown.at(1, 0), Color::light_green);
    EXPECT_EQ(shown.at(4, 6), Color::light_red);
    EXPECT_EQ(decode_png(encode_png(frame)).pixels, frame.pixels);
}

TEST(ReferenceImage, AMissingReferenceFailsAndSaysHowToAdoptIt) {
    const auto result = matches_reference(Frame{2, 2}, "console/pictures/none");
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("VANTOREL_ADOPT_PICTURES=console/pictures/none"));
}

}  // namespace
}  // namespace vantorel::test
