// Every picture of BRANTIX held whole against its references in pictures/: the canvas, pixel for
// pixel and ink for ink (NAME.png); the drawing with its text as a saved picture shows it, at the
// size at which the text is laid over the drawing (NAME_screen.png); and what a terminal without
// images shows, braille and labels cell for cell with their colours (NAME.cells).
#include "console/graphics/frame.h"
#include "console/view.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/reference_image.h"
#include "tests/support/reference_view.h"

namespace vantorel::partitioning {
namespace {

using Pictures = Brantix;

/// Ten pounds a day from day 100 to day 1000, 1000 ft down gradient of an aquifer of 1 ft/day.
const Inputs passing_plume_graph = Inputs{"4", enter, "3"} + aquifer_entry +
                                   Inputs{"1", "1", "0", "10", "100", "1000", enter, "g", "0", "0"};

/// Benzene without its half-life, so that the plume does not decay on its way to the point.
const Chemical lasting_benzene{1.99F, 1.91F, 0.225F, 0, "Benzene"};

struct PictureCase {
    std::string_view name;  ///< of the references
    Inputs keys;            ///< from the title screen on
    Chemical chemical;
    /// Where each element of the references was checked against, once, before they were adopted.
    std::string_view checked;
};

const PictureCase pictures[] = {
    {"partition_diagram",
     {"", "1"},
     benzene,
     "Every circle and ellipse at its centre and radius in x, the height its ratio of that; the "
     "lake bed's arc from 2.9 to 5.35 rad at its ends; each line at its end points; each arrow "
     "head's outline and fill; the sixteen labels at their cells of 8 by 8 pixels"},
    {"landfill",
     {"", "4"},
     benzene,
     "The aquifer's box, the water table and the well at their corners; each stroke figure from "
     "its starting point, move by move; the six title lines at their cells"},
    {"model_ecosystem",
     {"", "5"},
     benzene,
     "In palette 0: both blocks of land move by move from (20, 150); the lake's three arcs at "
     "their centres, radii, ratios and end angles, each negative angle with its radius; the hills "
     "from (200, 75); the ten trees at their feet"},
    {"volumes",
     {"", "5", enter, "5"},
     benzene,
     "Slices of 97.823, 1.7117, .48913, .00039 and .00010 % of the ground's 3067515 m³, computed "
     "by hand from the default ecosystem: the first two drawn from .25 rad, each moved 10 pixels "
     "out along its middle from (145, 90), the thinner three not drawn; their names at 90 pixels "
     "out in the vector font, glyph by glyph"},
    {"solute",
     {"", "5", enter, "5", enter},
     benzene,
     "Slices from benzene's log Koc 1.99, log BCF 1.91 and KH .225 in the default ecosystem, "
     "computed by hand: water 41.1, soil 6.41, soil water .0224, sediment 52.0, fish .10, air "
     ".314 %; the name BENZENE from (10, 20) in colour 1"},
    {"terrestrial",
     {"", "5", enter, "5", enter, enter},
     benzene,
     "Slices of the terrestrial model by hand: soil water .0975, soil air .0219, solids 99.88 %"},
    {"pond",
     {"", "5", enter, "5", enter, enter, enter},
     benzene,
     "Slices of the pond model by hand: water 45.10, sediment 54.77, suspended sediment .0439, "
     "fish .0366 %"},
    {"solute_triangle",
     {"", "5", enter, "3", enter, "g"},
     benzene,
     "The triangle's corners and twelve ticks in the window from (-35, -30) to (160, 160); the "
     "marker at air .314 % and water and soil water 41.1 %; the pond bar split at 45.10 %; the "
     "eight labels and the name at their cells"},
    {"graph_cga", Inputs{""} + passing_plume_graph, lasting_benzene,
     "In two colours: the curve's 101 points against the puff integral of "
     "point_source_integral.h, each at x = 104 + 472 t / 3000 and y = 176 - 168 C / Cmax; the "
     "peak's line at day 1020 down to y = 176; the axes' texts at their cells"},
    {"graph_ega", Inputs{"e"} + passing_plume_graph, lasting_benzene,
     "As on two colours, the curve in yellow, the peak's line in light blue, the title in yellow"},
};

TEST_F(Pictures, EachIsHeldWholeInEachForm) {
    for (const PictureCase& each : pictures) {
        SCOPED_TRACE(each.name);
        store = {};
        chemical = each.chemical;
        const test::Transcript shown = start(each.keys);
        ASSERT_TRUE(shown.screen().canvas()) << "no picture";
        const std::string name = "partitioning/pictures/" + std::string{each.name};
        EXPECT_TRUE(test::matches_reference(*shown.screen().canvas(), name));
        EXPECT_TRUE(
            test::matches_reference(render_frame(shown.screen(), 640, 400), name + "_screen"));
        EXPECT_TRUE(test::matches_reference(view_of(shown.screen()), name));
    }
}

}  // namespace
}  // namespace vantorel::partitioning
