/*
 * Draws texts as pen strokes by handing strings in the notation of the BASIC DRAW statement to the
 * canvas. Both public functions set the pen with place_pen and then find the strokes of a
 * character through draw_glyph. The strokes are relative, so a glyph begins wherever the pen was
 * left by the one before. Pen, colour and scale are state of the canvas that outlasts a single
 * draw.
 */
#include "evaluation/plots/vector_font.h"

#include <algorithm>
#include <string>

#include "console/text.h"

namespace vantorel::evaluation::plots {
namespace {

/// Runs from the left end of the base line to the start of the next character.
struct Glyph {
    char character;
    std::string_view drawing_string;
};

// U, D, L and R move up, down, left and right, E to H move diagonally, and B lifts the pen for one
// move. L is U4D4R4BR2: up 4, down 4, right 4, then 2 more without ink, an advance of 6. A string
// that ended off the base line would shift the rest of the text.
constexpr Glyph glyph_table[] = {
    {' ', "BR6"},
    {'!', "BR2UBUU2BF4"},
    {'"', "BEBU2UBR2DBF3"},
    {'#', "BUE3BRG3BRBEL3BER3BF2BD"},
    {'$', "BUFR2EHL2HER2FHD4L2U4BF4BR"},
    {'%', "BU3URDBUBR3G5BR4ULDBR5BU"},
    {'&', "BR3EGL2HEREHGF3BR2"},
    {'\'', "BE2BUUBF4"},
    {'(', "BR2HU2EBF4"},
    {')', "BR2EU2HBF4"},
    {'*', "BEELRHFEGRLFBFBR2"},
    {'+', "BEBRU2BGR2BF2BR"},
    {',', "BR2UDGEBR4"},
    {'-', "BEBUR2BF2BR"},
    {'.', "BR2URDLBR4"},
    {'/', "E4BD4BR2"},
    {'0', "BRHU2ER2FD2GL2BR5"},
    {'1', "BRR2LU4GBF3BR2"},
    {'2', "BU3ER2FGLG2R4BR2"},
    {'3', "BU3ER2FGLBLBGFR2EHBF2BR"},
    {'4', "BR3U4G3R4BRBF"},
    {'5', "R3EHL3U2R3BF3BD"},
    {'6', "BU2R3FGL2HU2ER2BF3BD"},
    {'7', "BU4R4G2D2BR4"},
    {'8', "BRHEHER2FGL2R2FGL2BR5"},
    {'9', "BRR2EU2HL2GFR3BF2"},
    {':', "BR2UBUUBF3BR"},
    {';', "BFEUBUUBF3BR"},
    {'<', "BE2BUGFBFBR3"},
    {'=', "BE3L2BDR2BF2BR"},
    {'>', "BEEHBF3BR2"},
    {'?', "BU3ER2FGBGDBR4"},
    {'@', "BE2URDLR2UHL2GD2FR2BR3"},
    {'A', "U2E2F2L4R4D2BR2"},
    {'B', "U4R3FGL3R3FGL3BR6"},
    {'C', "BRBE3HL2GD2FR2EBFBR"},
    {'D', "U4R3FD2GL3BR6"},
    {'E', "U4R4BGBDL3D2R4BR2"},
    {'F', "U4R4BG1BD1L3BF2BR4"},
    {'G', "BE3BRHL2GD2FR2EULBF2BR"},
    {'H', "U4D2R4U2D4BR2"},
    {'I', "BU4BRR2L1D4L1R2BR3"},
    {'J', "BUFR2EU3L2BF4"},
    {'K', "U4BR4G2L2R2F2BR2"},
    {'L', "U4D4R4BR2"},
    {'M', "U4F2E2D4BR2"},
    {'N', "U4F4U4D2BF2"},
    {'O', "BRHU2ER2FD2GL2BR5"},
    {'P', "U4R3FGL3BF2BR4"},
    {'Q', "BRHU2ER2FD2GL2BEBRFBR2"},
    {'R', "U4R3FGL3R2F2BR2"},
    {'S', "R3EHL2HER3BD4BR2"},
    {'T', "BU4R4L2D4BR4"},
    {'U', "BU4D3FR2EU3BF2BD2"},
    {'V', "BU4D2F2E2U2D2BF2"},
    {'W', "BU4D4E2F2U4D2BF2"},
    {'X', "E4BL4F4BR2"},
    {'Y', "BR2U2H2BR4G2BF2BR2"},
    {'Z', "BU4R4G4R4BR2"},
    {'[', "BR3LU4RBF3BD"},
    {'\\', "BU4F4BR2"},
    {']', "BRRU4LBF4BR"},
    {'^', "BU3BREFBF3"},
    {'_', "BDR4BUBR2"},
    {'`', "BE2BUUBF4"},
    {'a', "BR3L2HUER2D3BR2"},
    {'g', "BR3L2HUER2D6GLHBU3BR5"},
    {'i', "BR2U1BU2U0BD3BR4"},
    {'l', "BR2U4BD4BR4"},
    {'{', "BR3LUHEURBF3BD"},
    {'|', "BR2U4BF4"},
    {'}', "BRRUEHULBF4BR"},
    {'~', "BU3EFEBF3BD"},
};

void draw_glyph(Canvas& canvas, char character) {
    // A character without an entry draws nothing and leaves the pen in place, so the next one
    // follows without a gap.
    const auto* glyph = std::ranges::find(glyph_table, character, &Glyph::character);
    if (glyph != std::end(glyph_table)) canvas.draw(glyph->drawing_string);
}

void place_pen(Canvas& canvas, Point start, Ink ink) {
    canvas.move_pen(start);
    canvas.draw("C" + std::to_string(ink));
}

}  // namespace

void draw_vector_text(Canvas& canvas, Point start, Ink ink, std::string_view text, TextSize size) {
    canvas.caption(text, [&] {
        place_pen(canvas, start, ink);
        // S4 is one pixel per unit, so S8 doubles strokes, advances and the drop before digits
        // alike.
        if (size == TextSize::doubled) canvas.draw("S8");
        for (const char character : text) {
            // The drops add up: the first such digit stands 2 units low, a second one 4. A 0 stays
            // on the line it meets, so 10 drops once.
            if (is_digit(character) && character != '0') canvas.draw("BD2");
            draw_glyph(canvas, character);
        }
        // draw_vector_column sets no scale of its own and would inherit S8 without this reset.
        canvas.draw("S4");
    });
}

void draw_vector_column(Canvas& canvas, Point start, float pitch, Ink ink, std::string_view word) {
    canvas.caption(word, [&] {
        for (const char letter : word) {
            place_pen(canvas, start, ink);
            draw_glyph(canvas, letter);
            // Moves a copy, so the caller's point stays as it was. From y = 50 with a pitch of 6
            // the letters stand at 50, 44 and 38.
            start.y -= pitch;
        }
    });
}

}  // namespace vantorel::evaluation::plots
