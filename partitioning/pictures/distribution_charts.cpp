/*
 * Shows how volume and solute are shared out in an ecosystem, as pie charts and as a triangle
 * diagram. For each pie, draw_pie_chart opens a graphics screen, has draw_slices lay the wedges
 * end to end and waits for ENTER. The triangle is drawn in window units instead of screen points,
 * so that a percentage is a length: the landscape becomes one mark inside it and the pond a bar
 * above it.
 */
#include "partitioning/pictures/distribution_charts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "partitioning/pictures/ecosystem_font.h"

namespace vantorel::partitioning {
namespace {

constexpr Ink cyan = 1;
constexpr Ink magenta = 2;
constexpr int ink_count = 3;
constexpr float full_turn = 6.28F;
constexpr Point subtitle_place{10, 20};

/// A wedge moved up and to the left of the centre reaches x = 114 on the rows of the subtitle.
constexpr float subtitle_end = 110;

struct Slice {
    std::string_view name;
    float percent;
};

Point from_pie_centre(float distance, float angle) {
    // Angles run anticlockwise from the right; y grows downwards here, so the sine is subtracted.
    return {145 + distance * std::cos(angle), 90 - distance * std::sin(angle)};
}

Point label_place(float angle) {
    const Point place = from_pie_centre(90, angle);
    // Roughly from 120° to 240°. At half a turn the label starts at x = 25 and not at 55, as the
    // wedge, of radius 70 and moved out by 10, reaches x = 65.
    const bool on_the_left = angle > full_turn / 3 && angle < 2 * full_turn / 3;
    return {on_the_left ? place.x - 30 : place.x, std::clamp(place.y, 30.0F, 170.0F)};
}

void draw_slices(Canvas& canvas, std::initializer_list<Slice> slices) {
    // Two degrees, or about 0.56 percent. A thinner slice gets neither wedge nor label.
    constexpr float thinnest = full_turn / 180;
    constexpr float widest = 6.27F;  // a whole turn would close on itself
    float start = 0.25F;
    for (int index = 0; const auto& [name, percent] : slices) {
        // The inks go round in threes, so a fourth slice has the first one's ink again and its
        // label tells them apart. A slice too thin to draw still uses up its turn.
        const Ink ink = index++ % ink_count + 1;
        const float width = std::min(percent / 100 * full_turn, widest);
        const float middle = start + width / 2;
        float end = start + width;
        if (width >= thinnest) {
            // Brings the end back into one turn: a single slice of 100 percent runs from 0.25 to
            // 6.52, which becomes 0.24.
            if (end > full_turn) end -= full_turn;
            canvas.arc(from_pie_centre(10, middle), 70, ink, {-start, -end});
            draw_font_text(canvas, label_place(middle), name, ink);
        }
        // This also follows a slice that was not drawn, so the later ones keep their true angles
        // and a narrow gap stands for it.
        start = end;
    }
}

void draw_pie_chart(Console& console, std::string_view title, std::string_view subtitle,
                    std::initializer_list<Slice> slices) {
    Screen& screen = console.screen();
    GraphicsScreen graphics{screen, GraphicsMode::cga_medium};
    screen << title;
    graphics.canvas().point(subtitle_place, foreground_ink);
    draw_font_text(graphics.canvas(), subtitle_place,
                   font_text_within(subtitle, subtitle_end - subtitle_place.x), cyan);
    draw_slices(graphics.canvas(), slices);
    screen.at(24, 1);
    console.pause("Press enter to continue --> ");
}

/// The solids are at the left corner, the water at the right and the air at the apex.
Point in_triangle(float percent_in_air, float percent_in_water) {
    constexpr float height_per_percent = 1.4F * 0.866025F;  // sin 60°, stretched for the screen
    // The share on solids is what the other two leave of 100, so it needs no argument. With 20
    // percent in air and 50 in water the point is x = 60, y = 24.2; all in air gives the apex at x
    // = 50, y = 121.2.
    return {percent_in_air / 2 + percent_in_water, percent_in_air * height_per_percent};
}

void draw_triangle(Canvas& canvas) {
    canvas.polyline(
        {in_triangle(0, 0), in_triangle(100, 0), in_triangle(0, 100), in_triangle(0, 0)}, magenta);
    // `gap` moves the pen one unit off the side, outwards, before the stroke is drawn.
    const auto tick = [&canvas](Point on_side, Point gap, std::string_view stroke) {
        canvas.move_pen({on_side.x + gap.x, on_side.y + gap.y});
        canvas.draw(stroke);
    };
    for (const float percent : {20.0F, 40.0F, 60.0F, 80.0F}) {
        // The marks divide the base by the share in water, then the left side, where water is 0,
        // by the share in air, and then the right side, where solids are 0, by air again.
        tick(in_triangle(0, percent), {0, -1}, "C2D2");
        tick(in_triangle(percent, 0), {-1, 1}, "C2H2");
        tick(in_triangle(percent, 100 - percent), {1, 1}, "C2E2");
    }
}

void draw_pond_bar(Canvas& canvas, float percent_in_water) {
    // One unit is one percent: at 30 percent in water, 0 to 30 is cyan and 30 to 100, for all else
    // in the pond, is magenta.
    canvas.filled_box({0, 140}, {percent_in_water, 150}, cyan);
    canvas.filled_box({percent_in_water, 140}, {100, 150}, magenta);
}

}  // namespace

// Each chart waits for ENTER before the next one replaces it. The first two cover the whole
// landscape, the last two the terrestrial and pond parts of `model.mini`.
void draw_pie_charts(Console& console, const EcosystemModel& model,
                     std::string_view chemical_name) {
    const GroundShares& ground = model.ground_shares;
    draw_pie_chart(console, "Volume of ecosystem excluding atmosphere", {},
                   {{"WATER", ground.water},
                    {"SOIL ", ground.soil},
                    {" SED ", ground.sediment},
                    {"S SED", ground.suspended_sediment},
                    {"FISH ", ground.fish}});
    const Landscape& land = model.landscape;
    draw_pie_chart(console, "% mass solute in parts of ecosystem", chemical_name,
                   {{"WATER", land.water.solute_percent},
                    {"SOIL ", land.soil_solids.solute_percent},
                    {"S WAT", land.soil_water.solute_percent},
                    {" SED ", land.sediment.solute_percent},
                    {"FISH ", land.fish.solute_percent},
                    {"ATMOS", land.air.solute_percent}});
    const TerrestrialModel& soil = model.mini.terrestrial;
    draw_pie_chart(console, "% solute in terrestrial ecosystem", chemical_name,
                   {{"S WAT", soil.water.solute_percent},
                    {"S AIR", soil.air.solute_percent},
                    {" SOIL", soil.solids.solute_percent}});
    const PondModel& pond = model.mini.pond;
    draw_pie_chart(console, "% solute in pond ecosystem", chemical_name,
                   {{"WATER", pond.water.solute_percent},
                    {" SED ", pond.sediment.solute_percent},
                    {"S SED", pond.suspended_sediment.solute_percent},
                    {" FISH", pond.fish.solute_percent}});
}

void draw_solute_triangle(Console& console, const EcosystemModel& model,
                          std::string_view chemical_name) {
    Screen& screen = console.screen();
    GraphicsScreen graphics{screen, GraphicsMode::cga_medium};
    Canvas& canvas = graphics.canvas();
    // This has to come before any drawing, as the triangle and the bar are given in these units.
    // The window leaves a margin around the triangle's 100 by 121 for the ticks and labels, and
    // for the bar at 140 to 150.
    canvas.set_window({-35, -30}, {160, 160});
    draw_triangle(canvas);

    screen.at(1, 1).fitted(chemical_name, 31);
    screen.at(2, 30) << "Pond model";
    screen.at(4, 5) << "WATER";
    screen.at(4, 25) << "SEDIMENT";
    screen.at(5, 17) << "AIR";
    screen.at(23, 8) << "SOIL";
    screen.at(23, 24) << "WATER";
    screen.at(25, 9) << "Solute Distribution";

    const Landscape& land = model.landscape;
    // The mark is drawn from where the pen stands, so the pen goes to the landscape's place in the
    // triangle first.
    canvas.move_pen(in_triangle(land.air.solute_percent, land.percent_in_water()));
    canvas.draw("C1BL2R4BL2BU3D6");
    draw_pond_bar(canvas, model.mini.pond.water.solute_percent);
    console.wait_key();
}

}  // namespace vantorel::partitioning
