/*
 * Shows the title picture in graphics mode: headings first, then a cross-section of boxes and
 * lines, then a table of small figures over it. The figures have absolute starts and relative
 * strokes, so they fit the boxes only while both keep their coordinates.
 */
#include "partitioning/pictures/landfill.h"

#include "partitioning/pictures/figure.h"

namespace vantorel::partitioning {
namespace {

constexpr Ink cyan = 1;
constexpr Ink magenta = 2;
constexpr Ink white = 3;

constexpr std::string_view seepage = "C2 D2 F1 G2 F1 D3 H2 BF2 E2";

// The distance mark runs from x 65, the middle of the landfill's lines, by 1 + 163 + 1 + 1 to 231,
// the middle of the well. The thickness mark spans y 140 to 170, from the water table to the
// bottom of the box.
constexpr Figure figures[] = {
    {{200, 139}, magenta, "C2 H3 R6 G3"},  // the water table
    {{61, 128}, magenta, seepage},
    {{69, 128}, magenta, seepage},
    {{148, 163}, white, "F3 E3"},                                              // "v"
    {{254, 140}, white, "C3 R6BL3D1F3BH3G3BE3 D27BD1 E3BG3H3 BF3BD1R3BL3L3"},  // the thickness
    {{264, 155}, white, "C3 R4 BL2D4"},                                        // "T"
    {{65, 115}, white, "C3 U6BD3BR1E3BG3F3BH3 R163 BR1H3BF3G3BE3R1U3D6"},      // the distance
    {{145, 105}, white, "C3 F4BU4G4"},                                         // "x"
};

}  // namespace

void show_landfill_picture(Console& console) {
    Screen& screen = console.screen();
    GraphicsScreen graphics{screen, GraphicsMode::cga_medium};
    screen.at(2, 5) << "      MASS TRANSPORT";
    screen.at(3, 5) << "---------------------------";
    screen.at(6, 5) << "  Concentration of Solute";
    screen.at(8, 5) << "at distance x down gradient";
    screen.at(10, 5) << "       after time t";
    screen.at(11, 5) << "===========================";

    Canvas& canvas = graphics.canvas();
    canvas.box({50, 120}, {250, 170}, cyan);
    canvas.line({50, 140}, {250, 140}, magenta);
    canvas.box({230, 118}, {232, 160}, white);
    canvas.line({60, 121}, {70, 121}, magenta);
    canvas.line({62, 122}, {68, 122}, magenta);
    canvas.line({64, 123}, {66, 123}, magenta);
    canvas.line({140, 160}, {160, 160}, magenta);
    // Starts where the line before it ended, at (160, 160), so nothing may be drawn between the
    // two.
    canvas.draw("C2 H2 BF2 G2");  // the head of the arrow of the flow
    for (const Figure& figure : figures) figure.draw_on(canvas);

    screen.at(24, 2);
    console.pause("Press ENTER to continue ");
}

}  // namespace vantorel::partitioning
