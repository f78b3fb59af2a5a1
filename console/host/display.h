// Paints screens on a terminal with ANSI sequences, sending only what has changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "console/view.h"

namespace vantorel {

enum class PictureForm { braille, sixel, kitty };

/// Asks a terminal what pictures it can show; the reply ends with its attributes.
std::string_view picture_form_query();
PictureForm picture_form_from(std::string_view replies);

/// Takes a kitty image off the screen, where clearing the text would leave it.
inline constexpr const char* kitty_image_removal = "\x1B_Ga=d,d=I,i=1,q=2\x1B\\";

struct TerminalSize {
    int rows = 25;
    int columns = 80;
    int cell_width = 10;  ///< pixels
    int cell_height = 20;
};

class Display {
public:
    /// The terminal's contents are unknown: the next update paints everything.
    void reset(TerminalSize size);

    /// What to send to make the terminal show `screen`.
    std::string update(const Screen& screen, PictureForm picture_form);

private:
    void update_image(std::string& out, const Screen& screen, PictureForm picture_form);
    void update_text(std::string& out, const Screen& screen);
    void clear(std::string& out, Color background);

    TerminalSize size_;
    std::optional<Color> cleared_to_;
    View shown_text_;
    std::optional<Screen> shown_image_;
    bool kitty_image_placed_ = false;
};

}  // namespace vantorel
