// Holds a picture pixel for pixel against a reference PNG kept beside the tests.
//
// A reference is named by its path below tests/, without ".png": "evaluation/plots/pictures/piper"
// is tests/evaluation/plots/pictures/piper.png. It holds one pixel for each pixel of the canvas
// (or of the saved frame), in the colour that the pixel's ink shows in its mode.
//
// When a picture differs from its reference, the failure names the first pixels that differ and
// writes NAME.expected.png, NAME.actual.png and NAME.difference.png under the build tree's
// picture_differences/ folder, at the path that the message gives. In the difference image a pixel
// that agrees is black, or gray where it is drawn; one drawn only in the reference is light red,
// one drawn only in the picture light green, and one drawn in another colour yellow.
//
// Adopting a reference. Set VANTOREL_ADOPT_PICTURES to the names of the references to write,
// separated by commas, or to "all", and run the test. Each comparison so named writes its picture
// as the reference and still fails, naming the file it wrote, so that no reference ever changes
// unseen. Open the file, check each element against the drawing's coordinates and its plotted
// values against a calculation of your own, write where each came from beside the test's row, and
// only then commit it. Without the setting, a missing reference is a failure like a difference.
//
// What a terminal without images shows, the drawing in braille and its labels as text, is held the
// same way as a reference text NAME.txt: see `terminal_cells` and `matches_reference_text`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/graphics/canvas.h"
#include "console/graphics/frame.h"
#include "console/screen.h"

namespace vantorel::test {

/// The canvas at its own size, each pixel in the colour of its ink.
Frame frame_of(const Canvas& canvas);

/// Reads a PNG of 8-bit palette colours whose palette holds only the sixteen standard colours, as
/// `encode_png` writes them. Any other form, a damaged chunk (by its CRC) or damaged data is a
/// `std::runtime_error` that says what is wrong.
Frame decode_png(std::string_view bytes);

/// Whether `picture` is, pixel for pixel, the reference of this name.
::testing::AssertionResult matches_reference(const Frame& picture, std::string_view name);
::testing::AssertionResult matches_reference(const Canvas& canvas, std::string_view name);

/// What a terminal that shows no images shows of `screen`: its 25 rows of characters in UTF-8, then
/// 25 rows of each cell's foreground and 25 of its background, a hexadecimal digit a cell.
std::string terminal_cells(const Screen& screen);

/// Whether `text` is, line for line, the reference text of this name, kept as NAME.txt; adopted,
/// and written beside the actual text on a difference, as the pictures are.
::testing::AssertionResult matches_reference_text(std::string_view text, std::string_view name);

}  // namespace vantorel::test
