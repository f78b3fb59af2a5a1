// Every picture of BRANTIX held whole against its references in pictures/: the canvas, pixel for
// pixel and ink for ink (NAME.png); the drawing with its text as the saved PNG shows it
// (NAME.saved.png); and what a terminal without images shows, braille and labels cell for cell
// with their colours (NAME.cells.txt).
#include "console/graphics/frame.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/reference_image.h"

namespace vantorel::partitioning {
namespace {

using Pictures = Brantix;

/// Ten pounds a day from day 100 to day 1000, 1000 ft down gradient of an aquifer of 1 ft/day.
const Inputs passing_plume_graph = Inputs{"4", enter, "3"} + aquifer_entry +
                                   Inputs{"1", "1", "0", "10", "100", "1000", enter, "g", "0", "0"};

/// Ten pounds a day from day 0 on, seen 5 ft down gradient over the first three days.
const Inputs arriving_plume_graph =
    Inputs{"4", enter, "3"} + aquifer_entry + source_entry + Inputs{"5", enter, "g", "0", "3"};

/// Benzene without its half-life, so that the plume does not decay on its way to the point.
const Chemical lasting_benzene{1.99F, 1.91F, 0.225F, 0, "Benzene"};

/// Mostly in the air, but with enough on the solids and in the water for four slices.
const Chemical sorbed_chemical{3, 2.5F, 0.001F, 0, "Test chemical"};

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
     "Each circle and ellipse at its four extremes from its centre, radius and ratio; the lake "
     "bed's arc at 2.9, pi, 4, 3 pi / 2, 5 and 5.35 rad and absent beyond them; every end point "
     "and the middle of each line; each fill inside its outline, the thick arrows' heads open; "
     "the sixteen labels in their cells, in the saved picture and in braille at column 2c - 1"},
    {"landfill",
     {"", "4"},
     benzene,
     "Its elements, and nothing more, by FiguresOfThePictures, which draws each from its "
     "coordinates; the six title lines and the prompt in their cells"},
    {"model_ecosystem",
     {"", "5"},
     benzene,
     "In palette 0, as the landfill: blocks, arcs, hills and trees by FiguresOfThePictures; the "
     "title and the prompt in brown"},
    {"volumes",
     {"", "5", enter, "5"},
     benzene,
     "The default ground of 3067515 m3 by hand: water 97.799 % and soil 1.7115 % drawn, each "
     "wedge's rim at its start, middle and end and both radii, its centre 10 out along the "
     "middle from (145, 90); sediment .489 %, suspended sediment .00039 % and fish .000098 % too "
     "thin to draw; each name at 90 out, 30 to the left on the left; the white point at (10, 20)"},
    {"solute",
     {"", "5", enter, "5", enter},
     benzene,
     "Benzene in the default ecosystem by hand: air 99.854 %, a wedge of 6.27 rad in colour 3 "
     "from .272 rad, the five other shares (water .133 %) too thin to draw but turning its "
     "start; the name BENZENE from (10, 20) in colour 1"},
    {"solute_of_a_sorbed_chemical",
     {"", "5", enter, "5", enter},
     sorbed_chemical,
     "Log Koc 3, log BCF 2.5 and KH .001 by hand: water 18.954 %, soil 8.292 %, sediment "
     "9.485 % and air 63.180 % drawn in colours 1, 2, 1 and 3; soil water .083 % and fish "
     ".006 % too thin; the name TEST CHEMICAL"},
    {"terrestrial",
     {"", "5", enter, "5", enter, enter},
     benzene,
     "By hand: soil water 9.093 %, soil air 2.046 %, solids 88.861 %, in colours 1, 2 and 3"},
    {"pond",
     {"", "5", enter, "5", enter, enter, enter},
     benzene,
     "By hand: water 95.330 % and sediment 4.658 % drawn, suspended sediment .0037 % and fish "
     ".0077 % too thin"},
    {"solute_triangle",
     {"", "5", enter, "3", enter, "g"},
     benzene,
     "In the window from (-35, -30) to (160, 160): the sides through their corners and middles, "
     "the twelve ticks pixel by pixel; the marker at air 99.854 % and water 0.134 % (pixel 139, "
     "41); the pond bar cyan to 95.33 and magenta beyond; the labels in their cells"},
    {"graph_cga", Inputs{""} + passing_plume_graph, lasting_benzene,
     "In two colours: each of the curve's first 100 points at x = 104 + 472 t / 3000 and y = "
     "176 - 168 C / Cmax within a pixel, C from the puff integral of point_source_integral.h, "
     "whose peak of 66.134 mg/L at day 1020 gives the peak's line and the axis labels; nothing "
     "drawn outside the plot; the texts in their cells"},
    {"graph_ega", Inputs{"e"} + passing_plume_graph, lasting_benzene,
     "As in two colours, with the curve in yellow, the peak's line in light blue and the title "
     "in yellow"},
    {"graph_of_three_days", Inputs{""} + arriving_plume_graph, lasting_benzene,
     "In two colours: every point the legend leaves visible, 89 of the first 100, at x = 104 + 472 "
     "t / 3 and y = 176 - 168 C / Cmax within a pixel, C from the puff integral, 0 for the first "
     "days and at its most, 990.33 mg/L, at day 3, where the peak's line stands at x = 576; the "
     "labels cmax - j cmax / 20 and 0, .3, ... 3 days to whole days; nothing drawn outside the "
     "plot; the texts in their cells"},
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
        EXPECT_TRUE(test::matches_reference(render_frame(shown.screen()), name + ".saved"));
        EXPECT_TRUE(
            test::matches_reference_text(test::terminal_cells(shown.screen()), name + ".cells"));
    }
}

}  // namespace
}  // namespace vantorel::partitioning
