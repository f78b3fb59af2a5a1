// What a terminal shows of a screen: the bytes that it is sent, read back as a terminal reads them.
#pragma once

#include "console/screen.h"

namespace vantorel::test {

/// Sends `screen` to a terminal of 80 by 25 cells that shows no images, and reads what it then
/// shows back into a screen: each cell in the colour the terminal was told to paint it, named by
/// the standard colour whose xterm code that is. A character of a drawing that the code page lacks,
/// such as a braille dot, reads as "?".
Screen as_received(const Screen& screen);

}  // namespace vantorel::test
