// The bitmap font of the graphics modes.
#pragma once

namespace vantorel {

inline constexpr int glyph_width = 7;
inline constexpr int glyph_height = 12;

/// Whether the glyph has a dot there, counting from its top left corner. An accented letter is
/// drawn without its accent, and any other character beyond ASCII as a box.
bool glyph_has_dot(char character, int x, int y);

}  // namespace vantorel
