// The colours that the terminal is sent for the labels of BRANTIX's pictures. A text over a drawing
// starts in bright white, which the four-colour modes show in their highest colour: bright white in
// palette 1, brown in palette 0. On 40 columns a cell is two wide, so column c is 2c - 1.
#include "tests/support/terminal_colors.h"
#include "tests/partitioning/brantix.h"
#include "tests/support/screen_table.h"

namespace vantorel::partitioning {
namespace {

using enum Color;
using test::Shown;

TEST_F(Brantix, PictureLabelsReachTheTerminalInTheirColours) {
    const Inputs plume_graph = to_plume_time + Inputs{"g", "0", "0"};
    const struct {
        std::string_view name;
        Inputs keys;
        std::vector<Shown> labels;
    } cases[] = {
        {"partition diagram",
         {"", "1"},
         {{2, 39, "Ca", bright_white, black},
          {3, 5, "B.Pt", bright_white, black},
          {14, 19, "Koc", bright_white, black},
          {21, 49, "Kow", bright_white, black}}},
        {"model ecosystem, in palette 0",
         {"", "5"},
         {{1, 9, "Model ecosytem being considered", brown, black},
          {24, 1, "PRESS ENTER TO CONTINUE -->", brown, black}}},
        {"solute triangle",
         {"", "5", enter, "3", enter, "g"},
         {{2, 59, "Pond model", bright_white, black},
          {23, 15, "SOIL", bright_white, black},
          {25, 17, "Solute Distribution", bright_white, black}}},
        {"graph on CGA",
         Inputs{"", "4", enter} + plume_graph,
         {{1, 11, "Time vs Concentration   Point: (X =  1000  ft, Y =  0  ft )", bright_white,
           black},
          {3, 1, "C", bright_white, black}}},
        {"graph on EGA, its title in yellow and the rest in white",
         Inputs{"e", "4", enter} + plume_graph,
         {{1, 11, "Time vs Concentration   Point: (X =  1000  ft, Y =  0  ft )", yellow, black},
          {3, 1, "C", white, black}}},
    };
    for (const auto& each : cases) {
        store = {};
        chemical = benzene;
        EXPECT_EQ(test::label_differences(start(each.keys).screen(), each.labels), "") << each.name;
    }
}

}  // namespace
}  // namespace vantorel::partitioning
