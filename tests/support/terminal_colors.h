// What a terminal shows of a screen: the bytes that it is sent, read back as a terminal reads them.
#pragma once

#include <string_view>
#include <vector>

#include "console/screen.h"
#include "tests/support/screen_table.h"

namespace vantorel::test {

/// Sends `screen` to a terminal of 80 by 25 cells that shows no images, and reads what it then
/// shows back into a screen: each cell in the colour the terminal was told to paint it, blinking if
/// told so, named by the standard colour whose xterm code that is. A character of a drawing that
/// the code page lacks, such as a braille dot, reads as "?".
Screen as_received(const Screen& screen);

/// Whether a terminal that was sent `screen`, as above, then shows its cursor.
bool shows_cursor(const Screen& screen);

/// What a terminal of 80 by 25 cells shows after `bytes`, read as above; it also knows line ends
/// and the alternate screen, and passes over images.
Screen as_shown(std::string_view bytes);

/// Where the labels of a picture differ from what the terminal shows of `screen`. What follows a
/// label on its row may be strokes, which reach the terminal as braille and are held by their
/// pixels elsewhere.
std::string label_differences(const Screen& screen, std::vector<Shown> labels);

}  // namespace vantorel::test
