// Holds what a terminal without images shows of a picture, cell for cell, against a reference text
// kept beside the tests.
//
// A reference is named as a picture's is, by its path below tests/ without its extension; its file
// is NAME.cells. It holds the view's rows in UTF-8, trailing blanks left off, then after a line
// "foreground" one line a row with the colour of each cell as a hexadecimal digit ("." for a
// blank), then after a line "background" the same for the backgrounds. So a braille dot moved or a
// letter of a label changed shows in a text editor and in a diff.
//
// A view that differs from its reference names the first cells that differ and writes
// NAME.actual.cells under the build tree's picture_differences/ folder. Adoption is asked for as
// for the pictures, by VANTOREL_ADOPT_PICTURES, and fails in the same way, naming the file written.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "console/view.h"

namespace vantorel::test {

/// The view in the form of a reference file.
std::string cells_text(const View& view);

/// Whether `view` is, cell for cell, the reference of this name.
::testing::AssertionResult matches_reference(const View& view, std::string_view name);

}  // namespace vantorel::test
