/*
 * Draws text on a canvas from a table of pen strokes, one string for each character. The name
 * filter and the drawing look characters up through the same function, so what the one returns is
 * what the other draws. The pen is placed once and then carried from character to character by
 * relative moves alone.
 */
#include "partitioning/pictures/ecosystem_font.h"

#include <algorithm>
#include <cmath>

#include "console/text.h"

namespace vantorel::partitioning {
namespace {

constexpr int glyph_width = 5;
constexpr int advance = 7;

struct Glyph {
    char character;
    std::string_view strokes;
};

// The strokes are moves in the manner of BASIC's DRAW, where B moves without a line. The closing
// BU1 of A brings the pen back to the corner it began from, ready for the step to the next
// character. The hyphen must stay last, since the lookup falls back on the last entry.
constexpr Glyph ecosystem_font[] = {
    {'A', "BD1D5BU2R4BD2U5H1L2G1BU1"},
    {'B', "D6R3E1U1H1L3BR3E1U1H1L3"},
    {'C', "BD1D4F1R2E1BU4H1L2G1BU"},
    {'D', "D6R3E1U4H1L3"},
    {'E', "D6R4BU3BL1L3BU3R4BL4"},
    {'F', "D6BU3R3BL3U3R4BL4"},
    {'G', "BD1D4F1R3U3L1BU3BR1L3G1BU1"},
    {'H', "D6BU3R4BD3U6BL4"},
    {'I', "BD6BR1R2BL1U6BR1L2BL1"},
    {'J', "BD5F1R1E1U5BL3"},
    {'K', "D6BU3R1F3BU6G3L1BU3"},
    {'L', "D6R4BL4BU6"},
    {'M', "D6BR4U6G2H2"},
    {'N', "D6BR4U6BD4H4"},
    {'O', "BD1D4F1R2E1U4H1L2G1BU1"},
    {'P', "D6BU3R3E1U1H1L3"},
    {'Q', "BD1D4F1R1BR2H2BF1BG1E2U3H1L2G1BU1"},
    {'R', "D6BR4H3BL1R3E1U1H1L3"},
    {'S', "BD6R3E1U1H1L2H1U1E1R3BL4"},
    {'T', "BD6BR2U6BR2L4"},
    {'U', "D5F1R3E1U5BL4"},
    {'V', "D3F1D1F1E1U1E1U3BL4"},
    {'W', "D5F1E1U1BD1F1E1U5BL4"},
    {'X', "BD6U1E4U1BD6U1H4U1"},
    {'Y', "D2F2D2BU2E2U2BL4"},
    {'Z', "BD6BR4L4U1E4U1L4"},
    {' ', ""},
    {'.', "BD6BR1U1R1D1L1BL1BU6"},
    {',', "BD6BR1U1R1D2G1BU2R1BL2BU6"},
    {'0', "BD1D4F1R2E1U4H1L2G1BR4G4BU5"},
    {'1', "BD1BR1E1D6BR1L2BL2BU6"},
    {'2', "BD1E1R2F1D1G1L2G1D1F1R3BU6BL4"},
    {'3', "BD1E1R2F1D1G1L1BR1F1D1G1L2H1BU5"},
    {'4', "D4R4BD2BL1U6BL3"},
    {'5', "BD1D1F1R2F1D1G1L2H1BU4E1R3BL4"},
    {'6', "BD1D4F1R2E1U1H1L2G1BU3E1R2F1BU1BL4"},
    {'7', "BD1E1R3D6BL4BU6"},
    {'8', "BD1D1F1G1D1F1R2E1U1H1L2BR2E1U1H1L2G1BU1"},
    {'9', "BD1D1F1R2E1U1H1L2G1BD4F1R2E1U3BU2BL4"},
    {'-', "BD3BR1R3BU3BL3"},
};

const Glyph& glyph_for(char character) {
    const auto* found = std::ranges::find(ecosystem_font, to_upper(character), &Glyph::character);
    const Glyph& hyphen = *std::rbegin(ecosystem_font);
    return found == std::end(ecosystem_font) ? hyphen : *found;
}

}  // namespace

// Keeps the length of the name: "p,p'-DDT" becomes "P,P--DDT".
std::string filter_name_for_font(std::string_view name) {
    std::string filtered;
    for (const char character : name) filtered += glyph_for(character).character;
    return filtered;
}

void draw_font_text(Canvas& canvas, Point top_left, std::string_view text, Ink ink) {
    canvas.move_pen(top_left);
    // Set once, as the glyphs hold no colour command of their own.
    canvas.draw('C' + std::to_string(ink));
    canvas.caption(trimmed(text), [&] {
        for (const char character : text) {
            canvas.draw(glyph_for(character).strokes);
            canvas.draw("BR" + std::to_string(advance));
        }
    });
}

// The last character needs no gap behind it, so n of them take 7(n - 1) + 5 units: a width of 26
// gives 4 characters, one of 25 gives 3. The clamp keeps a negative count out of the cast. The
// result is a view into the caller's text.
std::string_view font_text_within(std::string_view text, float width) {
    const float characters = std::floor((width - glyph_width) / advance) + 1;
    return text.substr(0, static_cast<std::size_t>(std::max(characters, 0.0F)));
}

}  // namespace vantorel::partitioning
