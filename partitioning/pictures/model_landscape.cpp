/*
 * Draws two slabs of land in oblique outline, one above the other, then arcs, a tree and tufts of
 * grass. Slabs, tree and tufts each have an absolute start and relative strokes, so changing the
 * start alone shifts the whole shape.
 */
#include "partitioning/pictures/model_landscape.h"

#include "partitioning/pictures/figure.h"

namespace vantorel::partitioning {
namespace {

// The numbers have these colours only under the palette chosen below.
constexpr Ink green = 1;
constexpr Ink red = 2;
constexpr Ink brown = 3;

constexpr Figure lower_block{{20, 150}, brown, "C3 D20 R150 U20 L150 E50 R150 G50 BD20 E50 U20"};
// The lower slab's shape moved 60 right and 60 up. Its back edge breaks off from x 180 to 235 to
// leave room for the crown of the tree, and the strokes D8 and L8 stop 2 units short of the lower
// slab.
constexpr Figure upper_block{
    {20, 150}, brown, "C3 BE60E50 R50BR55R45 G50L150D8 BU8BR150 D20L8BR8 E50U20"};
constexpr Figure tree{{200, 75},
                      green,
                      "C1"
                      "E2U20G5L2G5L2H4U5H2U3H3U1E3U2E4U2E3U4E4U2E2U1"
                      "E4U2E1R2E2R2F3R1F3D1R2F5D3F5D1F4"
                      "D1F3D2F2D4F4D3G2D1G1D2G2L3H2L3H4L1H2D20F2BL19"};

constexpr Point tufts_of_grass[] = {{100, 80},  {150, 60},  {130, 50},  {250, 50}, {210, 85},
                                    {100, 135}, {120, 145}, {169, 130}, {60, 147}, {55, 145}};

}  // namespace

void show_model_ecosystem_picture(Console& console) {
    // Just under pi, so that twice the value, 6.283, stays within a full turn.
    constexpr float half_turn = 3.1415F;
    Screen& screen = console.screen();
    GraphicsScreen graphics{screen, GraphicsMode::cga_medium, Palette::green_red_brown};
    screen.at(1, 5) << "Model ecosytem being considered";

    Canvas& canvas = graphics.canvas();
    lower_block.draw_on(canvas);
    upper_block.draw_on(canvas);
    canvas.arc({150, 90}, 40, red, {-half_turn, -2 * half_turn}, 0.2F);
    canvas.arc({150, 90}, 40, green, {-0.01F, -half_turn}, 0.6F);
    canvas.arc({140, 100}, 40, green, {-half_turn, -2 * half_turn}, 0.6F);
    tree.draw_on(canvas);
    // Each stem rises 5 units, and two blades branch off 2 units above the foot.
    for (const Point foot : tufts_of_grass)
        Figure{foot, green, "U5 BD3 E2 BG2 H2 BF2 BD2"}.draw_on(canvas);

    screen.at(24, 1);
    console.pause("PRESS ENTER TO CONTINUE -->");
}

}  // namespace vantorel::partitioning
