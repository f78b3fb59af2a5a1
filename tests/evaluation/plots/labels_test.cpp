// The texts of each diagram, held at their rows and columns. The large diagrams place their labels
// for a screen of 40 columns, and twice as far across on a screen of 80.
// What a diagram draws in strokes, texts of the vector font and drawing strings alike, is held by
// its pixels: drawn alone on a blank canvas of the same frame, it must appear in the diagram.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/text.h"
#include "evaluation/plots/plots.h"
#include "evaluation/plots/vector_font.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/support/dialogue.h"
#include "tests/support/screen_table.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;
using namespace test;

// One run of the plot dialogue and the texts its last screen must hold. `keys` answers the prompts
// up to that screen, so a second page is its own row with the key that turns to it. `shows` lists
// row, column and text, with a colour only where the colour is held too. Cells not listed are not
// looked at.
struct PlotCase {
    std::string_view name;
    PlotSelector selector;
    Graphics graphics;
    Inputs keys;
    std::vector<Shown> shows;
};

// Plays each case through the same `draw_plots` entry and compares the screen left at the end. The
// check does not stop the loop, so one wrong diagram still lets the later rows report.
void expect_labels(const std::vector<PlotCase>& cases) {
    for (const PlotCase& each : cases) {
        const Transcript run = run_dialogue(
            [&](Console& console) {
                draw_plots(console, {.graphics = each.graphics}, each.selector);
            },
            each.keys);
        // `differences` gives its findings as text, so comparing with an empty string prints what
        // differs, followed by the name of the row.
        EXPECT_EQ(differences(run.screen(), each.shows), "") << each.name;
    }
}

/// A SAR of 10 and a conductivity of 6000, off the salinity-hazard graph.
PlottedAnalysis brackish() {
    // By the usual formula SAR is Na / sqrt((Ca + Mg) / 2), here 10 / sqrt(2 / 2) = 10 with no Mg
    // given. The conductivity of 6000 lies past the last mark of 5000, which is why the summary
    // rows expect "Pan - off graph". Na and Cl are equal, as are Ca and SO4, so both ratios of the
    // BDP graph are 0.5. Changing an ion here moves the symbols that the stroke cases derive from
    // this water.
    return {.designation = "Pan",
            .conductivity = 6000,
            .concentration_meq_l = ions({{Na, 10}, {Cl, 10}, {Ca, 2}, {SO4, 2}})};
}

// A sequence without analyses draws the bare diagram, so no symbol can cover a label.
const SequencePlot no_analyses_sar{PlotType::sar};
const SequencePlot no_analyses_bdp{PlotType::bdp};

TEST(DiagramLabels, SalinityAndSodiumHazards) {
    // The rows with " " hold that the cells between S, A and R stay blank. Doubling applies to
    // places along the graph, such as "Conductivity" at 15 and then 30, while the letters S, A, R
    // keep column 1 on both screens. The insets of the summary have places of their own, since
    // they share the screen with its charts.
    const std::vector<PlotCase> cases = {
        {"sar on 40 columns",
         no_analyses_sar,
         Graphics::cga_medium,
         {},
         {{21, 5, "100"},
          {21, 13, "250"},
          {21, 22, "750"},
          {21, 30, "2250"},
          {21, 35, "5000"},
          {23, 15, "Conductivity"},
          {7, 1, "S"},
          {9, 1, " "},
          {11, 1, "A"},
          {13, 1, " "},
          {15, 1, "R"},
          {1, 4, "30"},
          {4, 4, "25"},
          {7, 4, "20"},
          {10, 4, "15"},
          {13, 4, "10"},
          {16, 4, " 5"},
          {19, 4, " 0"},
          {24, 1, "LAST ANAL"}}},
        {"sar on 80 columns",
         no_analyses_sar,
         Graphics::ega,
         {},
         {{21, 10, "100"},
          {21, 26, "250"},
          {21, 44, "750"},
          {21, 60, "2250"},
          {21, 70, "5000"},
          {23, 30, "Conductivity"},
          {7, 1, "S"},
          {7, 8, "20"},
          {11, 1, "A"},
          {15, 1, "R"},
          {1, 8, "30"},
          {19, 8, " 0"}}},
        {"bdp on 40 columns",
         no_analyses_bdp,
         Graphics::cga_medium,
         {},
         {{24, 1, "LAST ANAL"},
          {24, 22, "Na/Na+Cl"},
          {11, 1, "  Ca"},
          {12, 1, "------"},
          {13, 1, "Ca+SO4"},
          {1, 5, "1"},
          {22, 5, "0"},
          {23, 7, "0"},
          {23, 40, "1"},
          {16, 22, "S"},
          {3, 20, "B"},
          {11, 23, "E"},
          {20, 26, "L"}}},
        {"bdp on 80 columns",
         no_analyses_bdp,
         Graphics::ega,
         {},
         {{24, 44, "Na/Na+Cl"},
          {11, 2, "  Ca"},
          {11, 46, "E"},
          {12, 2, "------"},
          {13, 2, "Ca+SO4"},
          {1, 10, "1"},
          {23, 80, "1"},
          {16, 44, "S"},
          {20, 52, "L"}}},
        {"insets of the summary",
         SummaryGraphic{brackish()},
         Graphics::ega,
         {},
         {{2, 22, "Dissolved solids"},
          {22, 7, "100"},
          {22, 14, "250"},
          {22, 22, "750"},
          {22, 29, "2250"},
          {22, 35, "5000"},
          {23, 15, "Conductivity"},
          {15, 1, "S"},
          {17, 1, "A"},
          {19, 1, "R"},
          {14, 4, "30"},
          {16, 4, "20"},
          {19, 4, "10"},
          {21, 4, " 0"},
          {23, 62, "Na/Na+Cl"},
          {17, 43, "  Ca"},
          {18, 43, "------"},
          {19, 43, "Ca+SO4"},
          {14, 49, "1"},
          {22, 49, "0"},
          {23, 51, "0"},
          {23, 79, "1"},
          {20, 64, "S"},
          {15, 61, "B"},
          {18, 64, "E"},
          {22, 66, "L"},
          {24, 1, "Pan - off graph"}}},
    };
    expect_labels(cases);
}

TEST(DiagramLabels, ThePiperDiagram) {
    const LastEntryPlot request{PlotType::piper, brackish()};
    // "Pan" is expected with blanks up to 16 characters, so the row holds the whole title field
    // and not just the name. The TDS heading has one blank more on 80 columns than on 40.
    const std::vector<PlotCase> cases = {
        {"piper on 40 columns",
         request,
         Graphics::cga_medium,
         {},
         {{1, 1, "Pan             "},
          {25, 3, "Ca"},
          {25, 14, "Na+K"},
          {25, 20, "HCO3+CO3"},
          {25, 33, "Cl"},
          {12, 9, "Mg"},
          {12, 27, "SO4"},
          {1, 30, "TDS    PPM"},
          {3, 37, "100"},
          {5, 35, "1,000"},
          {8, 34, "10,000"}}},
        {"piper on 80 columns",
         request,
         Graphics::ega,
         {},
         {{25, 5, "Ca"},
          {25, 31, "Na+K"},
          {25, 39, "HCO3+CO3"},
          {25, 67, "Cl"},
          {12, 19, "Mg"},
          {12, 54, "SO4"},
          {1, 60, "TDS     PPM"},
          {3, 69, "100"},
          {5, 67, "1,000"},
          {8, 66, "10,000"}}},
    };
    expect_labels(cases);

    // A name longer than the 16 and 30 characters kept of it.
    PlottedAnalysis long_named = brackish();
    // The name has 37 characters, past both limits, so the expected texts end inside a word:
    // "Softened sandsto" is 16 characters and "Softened sandstone water of th" is 30.
    long_named.designation = "Softened sandstone water of the hills";
    const LastEntryPlot long_name_request{PlotType::piper, long_named};
    expect_labels({
        {"a long name on 40 columns",
         long_name_request,
         Graphics::cga_medium,
         {},
         {{1, 1, "Softened sandsto"}, {1, 30, "TDS    PPM"}}},
        {"a long name on 80 columns",
         long_name_request,
         Graphics::ega,
         {},
         {{1, 1, "Softened sandstone water of th"}, {1, 60, "TDS     PPM"}}},
    });
}

TEST(DiagramLabels, TheComparison) {
    // Both names are longer than the 17 and 9 characters that the pages keep of them.
    const ComparisonPlot request{{.name = "Limestone water of the hills",
                                  .calculated_tds = 200,
                                  .concentration_mg_l = ions({{Ca, 40}})},
                                 {.name = "Halite brine of the coast",
                                  .calculated_tds = 200,
                                  .concentration_mg_l = ions({{Na, 40}})}};
    // On 40 columns the comparison and the difference are two pages, and Enter leads to the
    // second. The first page shows both names whole; the second cuts them to 17, as in "Halite
    // brine of t". On 80 columns everything stands on one page, names are cut to 9 and followed by
    // a blank, and colours are held because axis labels and titles differ in them.
    const std::vector<PlotCase> cases = {
        {"comparison on 40 columns",
         request,
         Graphics::cga_medium,
         {},
         {{1, 1, "Na+  K +  Ca++ Mg++ Cl-  SO4--HCO3-CO3--"},
          {2, 1, "Halite brine of the coast in mg/L"},
          {24, 1, "Limestone water of the hills in mg/L"},
          {25, 1, "Press ENTER to continue ? "}}},
        {"difference on 40 columns",
         request,
         Graphics::cga_medium,
         {enter},
         {{2, 1, "Halite brine of t - Limestone water o "}, {25, 1, "Press ENTER to continue "}}},
        {"comparison on 80 columns",
         request,
         Graphics::ega,
         {},
         {{24, 8, "Na", Color::yellow},         {24, 12, "K ", Color::yellow},
          {24, 16, "Ca", Color::yellow},        {24, 20, "Mg", Color::yellow},
          {24, 24, "Cl", Color::yellow},        {24, 28, "SO4", Color::yellow},
          {24, 32, "HCO3", Color::yellow},      {24, 36, "  mg/L", Color::yellow},
          {4, 34, "Limestone ", Color::white},  {12, 34, "Halite br ", Color::white},
          {17, 34, "Halite br ", Color::white}, {19, 35, "minus", Color::white},
          {21, 34, "Limestone ", Color::white}, {14, 45, "Ca", Color::white},
          {14, 59, "Na", Color::white},         {14, 62, "HCO3", Color::white},
          {14, 77, "Cl", Color::white},         {7, 50, "Mg", Color::white},
          {7, 71, "SO4", Color::white},         {1, 71, "TDS    PPM", Color::white},
          {2, 78, "100", Color::white},         {3, 76, "1,000", Color::white},
          {5, 75, "10,000", Color::white}}},
    };
    expect_labels(cases);
}

TEST(DiagramLabels, StiffPanelsAndTheMixture) {
    // The blanks fill exactly the gap between a cation's label and the anion's. In row 1 "Na+K"
    // takes columns 2 to 5, 30 blanks take 6 to 35 and "Cl" starts at 36. Holding them shows that
    // nothing else is printed between the two.
    const std::string wide = std::string(30, ' ');
    // The same gap in a panel of the three-panel page: columns 6 to 22, between "Na+K" and "Cl" at
    // 23.
    const std::string narrow = std::string(17, ' ');
    std::vector<Shown> six = {{1, 6, wide},    {1, 36, "Cl"},   {2, 4, wide},
                              {2, 34, "HCO3"}, {3, 5, wide},    {3, 35, "SO4"},
                              {1, 75, "Cl"},   {2, 73, "HCO3"}, {3, 74, "SO4"}};
    // The second panel repeats the first 39 columns further right, so "Cl" moves from 36 to 75.
    // The leading blanks of the CATIONS and MEQ/L lines are part of the expected text.
    for (const int column : {2, 41}) {
        six.push_back({1, column, "Na+K"});
        six.push_back({2, column, "Ca"});
        six.push_back({3, column, "Mg "});
        six.push_back({24, column, "       CATIONS       ANIONS"});
        six.push_back({25, column, "        MEQ/L        MEQ/L"});
    }
    // In the nine-panel page the panels stand 27 columns apart, at 2, 29 and 56. The mixture found
    // answers 10 for D, 100 for C and 40 for the mix: (40 - 10) / (100 - 10) = 33.3 % of the
    // concentrated water, and the remaining 66.7 % of the dilute one. With 5, 7 and 5 it is the
    // first and third answers that agree, so the message must come for a mix equal to an end value
    // and not just for two equal ends.
    const std::vector<PlotCase> cases = {
        {"six panels", SequencePlot{PlotType::stiff_6, {brackish()}}, Graphics::ega, {}, six},
        {"nine panels",
         SequencePlot{PlotType::stiff_9, {brackish()}},
         Graphics::ega,
         {},
         {{1, 2, "Na+K"},
          {1, 6, narrow},
          {1, 23, "Cl"},
          {1, 29, "Na+K"},
          {1, 50, "Cl"},
          {1, 56, "Na+K"},
          {1, 77, "Cl"},
          {2, 29, "Ca"},
          {2, 48, "HCO3"},
          {2, 56, "Ca"},
          {2, 75, "HCO3"},
          {3, 56, "Mg "},
          {3, 76, "SO4"},
          {24, 29, "CATIONS       ANIONS"},
          {24, 56, "CATIONS       ANIONS"},
          {25, 56, " MEQ/L        MEQ/L"}}},
        {"mixture",
         MixturePlot{},
         Graphics::cga_medium,
         {},
         {{6, 13, "Dilute"}, {10, 3, "Conc"}, {15, 9, "Mix"}, {2, 19, "100"}, {11, 19, " 50"}}},
        {"mixture found",
         MixturePlot{},
         Graphics::cga_medium,
         {"10", "100", "40"},
         {{21, 9, "D"},
          {21, 10, "  ? 10"},
          {21, 24, "Conc."},
          {21, 32, "Dilute"},
          {22, 9, "C"},
          {22, 10, "  ? 100"},
          {23, 22, "  33.3 %"},
          {23, 30, "  66.7 %"},
          {25, 1, "Enter Y to continue, N to stop ? "}}},
        {"mixture of two equal values",
         MixturePlot{},
         Graphics::cga_medium,
         {"5", "7", "5"},
         {{21, 10, "Two values the same"}, {22, 10, "Press ENTER to continue? "}}},
    };
    expect_labels(cases);
}

/// The part of the screen a diagram draws in, and the world it maps there.
struct Frame {
    // Mode, viewport and window must repeat those the diagram itself sets. With any other value
    // the stroke drawn alone lands on other pixels, and the comparison reports them as missing.
    GraphicsMode mode;
    // Empty when the diagram uses the whole screen; `drawn_alone` then leaves the canvas's own
    // viewport in place.
    std::optional<PixelBox> viewport;
    // Corners in world units, with y growing upwards, so labels below a base line have negative y.
    Point bottom_left, top_right;
};

/// What a diagram draws in strokes from a point of its world: a text in the vector font, or a
/// drawing string.
struct Stroked {
    Point start;
    std::string text;
    // Compared exactly: a stroke in the right place but in another ink counts as missing.
    Ink ink;
    bool is_drawing_string = false;
    // Used for vector texts alone. Drawing strings still have to name it when they go on to set
    // `along_a_line`, because the initialisers are positional.
    TextSize size = TextSize::normal;
    bool along_a_line = false;  ///< drawn over a frame line, where running on shows nothing
};

// One run of a diagram and the strokes expected on its final page. The two lists differ in how
// strictly the surroundings are held: `texts` must have their box to themselves, while for
// `touching` other pixels in the box are allowed.
struct StrokeCase {
    std::string_view name;
    PlotSelector selector;
    Graphics graphics;
    Inputs keys;
    Frame frame;
    std::vector<Stroked> texts;     ///< nothing else is drawn in their boxes
    std::vector<Stroked> touching;  ///< they meet the lines they mark
};

// Builds the reference picture for one stroke with the same canvas code that the diagrams draw
// with. The test therefore holds place, text, size and ink of a stroke, and not the shapes of the
// letters or the rounding to pixels.
Canvas drawn_alone(const Frame& frame, const Stroked& stroked) {
    Canvas canvas{frame.mode};
    if (frame.viewport) canvas.set_viewport(frame.viewport->top_left, frame.viewport->bottom_right);
    canvas.set_window(frame.bottom_left, frame.top_right);
    if (stroked.is_drawing_string) {
        canvas.move_pen(stroked.start);
        // The ink goes in front as a colour command: ink 2 and "U3G4R4" give "C2U3G4R4". A drawing
        // string must therefore begin with a letter, as a leading digit would join the ink number.
        canvas.draw("C" + std::to_string(stroked.ink) + stroked.text);
    } else {
        draw_vector_text(canvas, stroked.start, stroked.ink, stroked.text, stroked.size);
    }
    return canvas;
}

/// The drawing string with its last move, if it draws, one unit longer: a stroke that runs too
/// far sets the pixels that this adds.
std::optional<std::string> lengthened(std::string_view strokes) {
    // Blanks are dropped first so that a length always directly follows its letter. "BU3 D6 BU3
    // BL3 R6" becomes "BU3D6BU3BL3R6".
    std::string moves;
    for (const char each : strokes) {
        if (each != ' ') moves += each;
    }
    // Walks back over the last number and ends as the index of its first digit, so the command
    // letter stands just before it. If the string ends in a letter, `digits` stays at the full
    // length.
    std::size_t digits = moves.size();
    while (digits > 0 && is_digit(moves[digits - 1])) --digits;
    // Gives up on an empty string or one that does not end in one of the eight direction commands,
    // since there is no last move to lengthen.
    if (digits == 0 || std::string_view{"UDLREFGH"}.find(moves[digits - 1]) == std::string::npos) {
        return std::nullopt;
    }
    // A B before the letter moves the pen without drawing, so a longer move would add no pixels.
    // `small_one` ends in "BU3" and so gets no check beyond its end.
    if (digits >= 2 && moves[digits - 2] == 'B') return std::nullopt;
    // A direction without a number counts as one unit, so a final "U" becomes "U2" and a final
    // "R6" becomes "R7".
    const int length = digits == moves.size() ? 1 : std::stoi(moves.substr(digits));
    return moves.substr(0, digits) + std::to_string(length + 1);
}

/// Counts the pixels of `area` for which `counts` holds.
template <typename Test>
int count_pixels(PixelBox area, Test counts) {
    // Both corners belong to the area. The predicate is called exactly once for each pixel, row by
    // row, which lets `box_of` use this as a plain walk over the canvas and ignore the count.
    int found = 0;
    for (int y = area.top_left.y; y <= area.bottom_right.y; ++y) {
        for (int x = area.top_left.x; x <= area.bottom_right.x; ++x) {
            if (counts(Pixel{x, y})) ++found;
        }
    }
    return found;
}

/// The smallest box round the pixels that `canvas` sets.
std::optional<PixelBox> box_of(const Canvas& canvas) {
    // Stays empty if no pixel is set, which the caller has to tell apart from a box of a single
    // pixel.
    std::optional<PixelBox> box;
    count_pixels(canvas.bounds(), [&](Pixel pixel) {
        if (canvas.ink_at(pixel) == 0) return false;
        // The first set pixel becomes the box, so the minimum and maximum below start from a real
        // pixel and not from the canvas corner.
        if (!box) box = PixelBox{pixel, pixel};
        box->top_left = {std::min(box->top_left.x, pixel.x), std::min(box->top_left.y, pixel.y)};
        box->bottom_right = {std::max(box->bottom_right.x, pixel.x),
                             std::max(box->bottom_right.y, pixel.y)};
        return true;
    });
    return box;
}

/// Which pixels of the stroke the diagram lacks or sets beyond its end and, when `alone`, which
/// others it sets in the stroke's box.
std::string stroke_differences(const Canvas& shown, const Frame& frame, const Stroked& stroked,
                               bool alone) {
    const Canvas expected = drawn_alone(frame, stroked);
    const auto box = box_of(expected);
    // Reported as a difference, so an expectation that lies outside the frame or has a blank text
    // fails. Otherwise there would be no pixels to compare and it would pass unnoticed.
    if (!box) return "nothing to draw";
    // Looks only at pixels the stroke itself sets, each of which must have the stroke's ink in the
    // diagram.
    const int missing = count_pixels(*box, [&](Pixel pixel) {
        const Ink ink = expected.ink_at(pixel);
        return ink != 0 && shown.ink_at(pixel) != ink;
    });
    // Any ink counts as stray, whatever its colour. Strokes that meet a line skip this, because
    // the line crosses their box.
    const int stray = !alone ? 0 : count_pixels(*box, [&](Pixel pixel) {
        return expected.ink_at(pixel) == 0 && shown.ink_at(pixel) != 0;
    });
    int beyond = 0;
    // Vector texts have no last move to lengthen. A stroke along a frame line is left out too,
    // since the line itself already colours the pixels past its end.
    const auto longer = stroked.is_drawing_string && !stroked.along_a_line
                            ? lengthened(stroked.text)
                            : std::nullopt;
    if (longer) {
        Stroked further = stroked;
        further.text = *longer;
        const Canvas overlong = drawn_alone(frame, further);
        // Counts over the whole canvas because the added unit can leave the box of the expected
        // stroke. Only pixels in the stroke's own ink count, so a neighbour in another colour is
        // not taken for an overrun.
        beyond = count_pixels(overlong.bounds(), [&](Pixel pixel) {
            return overlong.ink_at(pixel) != 0 && expected.ink_at(pixel) == 0 &&
                   shown.ink_at(pixel) == stroked.ink;
        });
    }
    if (missing == 0 && stray == 0 && beyond == 0) return "";
    return std::to_string(missing) + " pixels missing, " + std::to_string(stray) + " stray, " +
           std::to_string(beyond) + " beyond its end";
}

void expect_strokes(const std::vector<StrokeCase>& cases) {
    for (const StrokeCase& each : cases) {
        const Transcript run = run_dialogue(
            [&](Console& console) {
                draw_plots(console, {.graphics = each.graphics}, each.selector);
            },
            each.keys);
        const Canvas& shown = run.screen().canvas().value();
        // The first pass checks `texts` with their boxes held clear, the second checks `touching`
        // without that demand.
        for (const bool alone : {true, false}) {
            for (const Stroked& stroked : alone ? each.texts : each.touching) {
                EXPECT_EQ(stroke_differences(shown, each.frame, stroked, alone), "")
                    << each.name << ": " << stroked.text << " at (" << stroked.start.x << ", "
                    << stroked.start.y << ")";
            }
        }
    }
}

/// The vector texts of the summary and its ratio chart, in the inks of their prefixes 1, 2 and 3.
struct PrefixInks {
    // The same texts are drawn in other inks in each mode: 15, 9 and 14 on EGA, and 3, 2 and 1 on
    // CGA medium.
    Ink first, second, third;
};

std::vector<Stroked> summary_texts(PrefixInks ink) {
    // The left scale is logarithmic with 33.3 units for each factor of ten, so 10 stands at 33.3
    // and 100 at 66.6. The right one has 25 units and starts at 100, so 10K stands at 25 * (4 - 2)
    // = 50. The top labels sit at 99, just under the full height. Labels of the left scale start 4
    // units further left for each added digit, which keeps their right ends in line.
    std::vector<Stroked> texts = {
        {{125, 2}, "1", ink.first},
        {{121, 33.3f}, "10", ink.first},
        {{117, 66.6f}, "100", ink.first},
        {{113, 99}, "1000", ink.first},
        {{168, 50}, "10K", ink.first},
        {{164, 75}, "100K", ink.first},
        {{160, 99}, "1000K", ink.first},
        {{53, 10}, "Cl", ink.third},
        {{53, 50}, "HCO3", ink.second},
        {{53, 90}, "SO4", ink.first},
        {{80, 10}, "Na", ink.third},
        {{80, 50}, "Mg", ink.second},
        {{80, 90}, "Ca", ink.first},
        {{21, 105}, "SiO2", ink.second},
        {{1, 103}, "100%", ink.first},
        {{1, 110}, "PERCENT IONS", ink.first, false, TextSize::doubled},
    };
    const std::string_view salinity = "BRINESALT BRACKFRESH";
    // The words run downwards, one letter every 5 units: with `i` from 1 the first B is at 96 and
    // the last H at 1. The blank keeps its step, leaving a gap at 51, but is not expected as a
    // text because it sets no pixels and would be reported as nothing to draw.
    for (std::size_t i = 1; i <= salinity.size(); ++i) {
        const char letter = salinity[i - 1];
        if (letter != ' ') texts.push_back({{195, 101 - 5.0f * i}, {letter}, ink.first});
    }
    return texts;
}

std::vector<Stroked> ratio_chart_texts(PrefixInks ink) {
    // The names under the bars alternate between y = -6 and y = -16, so neighbours only 30 units
    // apart do not run into each other.
    return {
        {{2, 44}, "SEA", ink.third},           {{2, 51}, "50%", ink.first},
        {{10, -6}, "Na/(Na+Cl)", ink.first},   {{40, -16}, "Na/(Na+K)", ink.first},
        {{70, -6}, "Ca/(Ca+Mg)", ink.first},   {{100, -16}, "Ca/(Ca+SO4)", ink.first},
        {{130, -6}, "Bi/(Bi+Si)", ink.first},  {{185, 5}, "CAL", ink.first},
        {{185, 35}, "GYP", ink.third},         {{185, 65}, "HAL", ink.second},
        {{157, -16}, "%TOTAL MEQ", ink.first}, {{184, -6}, "SEA", ink.third},
    };
}

/// Ticks of the salinity-hazard frame, between conductivities of 100 and 5000 and SARs of 0 and
/// 30.
std::vector<Stroked> sar_ticks() {
    // The axis is in log10 of the conductivity, so the left edge at 100 is 2 and the right edge at
    // 5000 is about 3.699.
    const float left = 2;
    const float right = std::log10(5000.0f);
    std::vector<Stroked> ticks;
    for (int sar = 0; sar <= 30; sar += 5) {
        // At SAR 0 and 30 the ticks lie on the bottom and top lines of the frame, where their
        // length cannot be seen.
        const bool on_edge = sar == 0 || sar == 30;
        const Point at_left{left, static_cast<float>(sar)};
        const Point at_right{right, static_cast<float>(sar)};
        ticks.push_back({at_left, "R5", 2, true, TextSize::normal, on_edge});
        ticks.push_back({at_right, "L5", 2, true, TextSize::normal, on_edge});
    }
    // The tick at 1000, where log10 is 3, is 5 long; the other conductivity ticks are 3 long.
    ticks.push_back({{3, 0}, "U5", 2, true});
    ticks.push_back({{3, 30}, "D5", 2, true});
    for (const float conductivity : {200, 300, 400, 500, 2000, 3000, 4000, 5000}) {
        // 5000 is the right edge of the frame, so its ticks run up and down that line.
        const bool on_edge = conductivity == 5000;
        const float x = std::log10(conductivity);
        ticks.push_back({{x, 0}, "U3", 2, true, TextSize::normal, on_edge});
        ticks.push_back({{x, 30}, "D3", 2, true, TextSize::normal, on_edge});
    }
    return ticks;
}

/// The scale of a panel of Stiff diagrams of 300 units, in small digits, and its ticks.
constexpr std::string_view small_zero = "E1R1F1D2G1L1H1U2";
// Ends with a pen-up move back to the height at which it began. The zero closes on its own
// starting point, so "BR5" after any digit sets the next one on the same level.
constexpr std::string_view small_one = "E1D4R1BL2L1BU3";

std::vector<Stroked> stiff_scale(float centre) {
    const std::string one{small_one};
    // Each label is the one before it with a zero appended 5 units to the right, giving 1, 10, 100
    // and 1000.
    const std::string ten = one + "BR5" + std::string{small_zero};
    const std::string hundred = ten + "BR5" + std::string{small_zero};
    const std::string thousand = hundred + "BR5" + std::string{small_zero};
    // Each decade takes 30 units from the centre line, and 1 meq/L stands at 30, so 10 is at 60
    // and 1000 at 120, mirrored on both sides. The small subtractions move longer labels further
    // left to sit round their tick; for 100 and 1000 they differ by one unit between the sides.
    return {
        {{centre + 30 - 2, 75}, one, 15, true},        {{centre - 30 - 2, 75}, one, 15, true},
        {{centre + 60 - 5, 75}, ten, 15, true},        {{centre - 60 - 5, 75}, ten, 15, true},
        {{centre + 90 - 8, 75}, hundred, 15, true},    {{centre - 90 - 7, 75}, hundred, 15, true},
        {{centre + 120 - 10, 75}, thousand, 15, true}, {{centre - 120 - 9, 75}, thousand, 15, true},
        {{centre, 38}, "BR5BU1" + one, 15, true}};
}

std::vector<Stroked> stiff_ticks(float centre) {
    std::vector<Stroked> ticks;
    for (const float side : {-1.0f, 1.0f}) {
        for (int decade = 1; decade <= 5; ++decade) {
            // The fifth decade is 150 units out, on the side line of the panel, so its tick is
            // exempt from the check beyond its end.
            ticks.push_back(
                {{centre + side * 30 * decade, 50}, "U4", 15, true, TextSize::normal, decade == 5});
        }
        for (int decade = 1; decade <= 3; ++decade) {
            for (const float y : {490, 470, 450}) {
                ticks.push_back({{centre + side * 30 * decade, y}, "U2", 15, true});
            }
        }
        for (int multiple = 2; multiple <= 9; ++multiple) {
            for (int decade = 0; decade < 5; ++decade) {
                // The logarithm is cut to whole units before the decade is added: 2 gives 9.03 and
                // so 9, and 5 gives 20.97 and so 20, not 21. Rounding instead would shift some
                // ticks by a unit. The tick at 5 is two units tall, the others one.
                const float distance =
                    30.0f * decade + std::trunc(30 * std::log10(static_cast<float>(multiple)));
                if (distance > 148) continue;
                ticks.push_back(
                    {{centre + side * distance, 50}, multiple == 5 ? "U1U1" : "U1", 15, true});
            }
        }
    }
    return ticks;
}

/// Ticks every 20 percent on the sides of both triangles of the large Piper diagram.
std::vector<Stroked> piper_ticks(Ink ink) {
    // Both triangles have sides of 100 units, the second starting at x = 116, with heights
    // stretched by 1.4. Ticks begin one unit outside the side they mark and point away from it.
    // For j = 1 in the first triangle they start at (20, -1) on the base, at (9, 25.25) on the
    // left and at (91, 25.25) on the right.
    const float stretch = 1.4f;
    const float cos60 = 0.5f;
    const float sin60 = std::sqrt(3.0f) / 2;
    std::vector<Stroked> ticks;
    for (const float left : {0, 116}) {
        for (int j = 1; j <= 4; ++j) {
            const float along = 20.0f * j;
            const float y = stretch * along * sin60;
            ticks.push_back({{along + left, -1}, "D2", ink, true});
            ticks.push_back({{along * cos60 + left - 1, y + 1}, "H2", ink, true});
            ticks.push_back({{100 - along * cos60 + left + 1, y + 1}, "E2", ink, true});
        }
    }
    return ticks;
}

/// Ticks every 20 percent on the upper sides of the small Piper diagram beside the comparison.
std::vector<Stroked> small_piper_ticks() {
    // The sides are 40 units long here, so 20 percent is 8 units, and the base lies at y = 300
    // from x = 105 and x = 149. For j = 1 the first triangle has ticks at (108, 335.6) and (142,
    // 335.6).
    const float stretch = 5;
    const float cos60 = 0.5f;
    const float sin60 = std::sqrt(3.0f) / 2;
    std::vector<Stroked> ticks;
    for (const float offset : {0, 44}) {
        for (int j = 1; j <= 4; ++j) {
            const float along = 8.0f * j;
            const float y = 300 + stretch * along * sin60 + 1;
            ticks.push_back({{along * cos60 + 105 + offset - 1, y}, "H1", 7, true});
            ticks.push_back({{40 - along * cos60 + 105 + offset + 1, y}, "E1", 7, true});
        }
    }
    return ticks;
}

TEST(DiagramLabels, StrokesAtTheirPlaces) {
    // On EGA the summary and the ratio chart share one screen, in the left and right halves. On
    // CGA both use the same viewport on successive pages, so the two CGA frames differ only in
    // their windows.
    const Frame summary{GraphicsMode::ega_high, PixelBox{{1, 1}, {310, 180}}, {0, 0}, {200, 130}};
    const Frame ratio_chart{
        GraphicsMode::ega_high, PixelBox{{320, 1}, {630, 180}}, {0, -20}, {200, 105}};
    const Frame cga_summary{
        GraphicsMode::cga_medium, PixelBox{{1, 1}, {310, 180}}, {0, 0}, {200, 130}};
    const Frame cga_ratio_chart{
        GraphicsMode::cga_medium, PixelBox{{1, 1}, {310, 180}}, {0, -20}, {200, 105}};
    const Frame mixture{GraphicsMode::cga_medium, PixelBox{{1, 1}, {310, 150}}, {0, 0}, {200, 110}};
    const Frame sar{
        GraphicsMode::ega_high, {}, {std::log10(50.0f), -11}, {std::log10(7000.0f), 31}};
    const Frame stiff{GraphicsMode::ega_high, {}, {0, 0}, {650, 500}};
    const Frame comparison{GraphicsMode::ega_high, {}, {-10, -60}, {197, 660}};
    const Frame bdp{GraphicsMode::ega_high, {}, {-0.2f, -0.2f}, {1.02f, 1.02f}};
    const Frame piper{GraphicsMode::ega_high, {}, {-16, -16}, {262, 262}};

    // A SAR of 10 at a conductivity of 500; Na/(Na+Cl) and Ca/(Ca+SO4) of a half.
    PlottedAnalysis well = brackish();
    // Brought inside the graph, since at 6000 the symbol would not be drawn at its place. The SAR
    // stays 10.
    well.conductivity = 500;
    // Half Na and half Ca, half Cl and half SO4: the cation point on the base at (50, 0), the
    // anion point at (191, 60.6) and the diamond point at (133, 201.3).
    PlottedAnalysis mixed = brackish();
    // The diamond point is where a line rising from the cation point meets one rising leftwards
    // from the anion point. Before the stretch the anion point is 50 high, and at height 166 both
    // lines reach x = 133: 50 + 166 / 2 and 191 - (166 - 50) / 2.
    mixed.percent_meq = ions({{Na, 50}, {Ca, 50}, {Cl, 50}, {SO4, 50}});
    // Starts and crosses at the plotted point, with arms of 3 units each way. It ends in a drawn
    // move, so its right arm is also checked for running too far. The Piper symbol has side arms
    // of 2 and ends with its downward stroke.
    const std::string plus = "BU3 D6 BU3 BL3 R6";
    const std::string piper_plus = "BL2R4BL2BU3D6";
    const float sin60 = std::sqrt(3.0f) / 2;
    std::vector<Stroked> piper_strokes = piper_ticks(3);
    for (const Point point :
         {Point{50, 0}, Point{191, 50 * 1.4f * sin60}, Point{133, 166 * 1.4f * sin60}}) {
        piper_strokes.push_back({point, piper_plus, 14, true});
    }

    std::vector<Stroked> stiff_strokes;
    std::vector<Stroked> stiff_tick_strokes;
    // The centre lines of the two panels across the page. Scale labels stand clear and go among
    // the strict texts, while ticks meet the lines they mark and go in the other list.
    for (const float centre : {150, 470}) {
        for (Stroked& each : stiff_scale(centre)) stiff_strokes.push_back(each);
        for (Stroked& each : stiff_ticks(centre)) stiff_tick_strokes.push_back(each);
    }

    // The empty SAR sequence checks ticks with no symbol near them. A point still being shown is
    // expected in ink 11 and a final one in 14. The final BDP symbol lies at (0.5, 0.5), on the
    // cross of that graph, so it is listed as touching. The blank key in the CGA ratio chart turns
    // from the summary to the second page.
    const std::vector<StrokeCase> cases = {
        {"summary",
         SummaryGraphic{brackish()},
         Graphics::ega,
         {},
         summary,
         summary_texts({15, 9, 14}),
         {}},
        {"ratio chart",
         SummaryGraphic{brackish()},
         Graphics::ega,
         {},
         ratio_chart,
         ratio_chart_texts({15, 9, 14}),
         {}},
        {"summary on CGA",
         SummaryGraphic{brackish()},
         Graphics::cga_medium,
         {},
         cga_summary,
         summary_texts({3, 2, 1}),
         {}},
        {"ratio chart on CGA",
         SummaryGraphic{brackish()},
         Graphics::cga_medium,
         {' '},
         cga_ratio_chart,
         ratio_chart_texts({3, 2, 1}),
         {}},
        {"mixture arrow heads",
         MixturePlot{},
         Graphics::cga_medium,
         {},
         mixture,
         {},
         {{{40, 38}, "U3G4R4", 2, true}, {{55, 38}, "U3F3L3", 1, true}}},
        {"sar ticks", SequencePlot{PlotType::sar}, Graphics::ega, {}, sar, {}, sar_ticks()},
        {"shown symbol",
         SequencePlot{PlotType::sar, {well}},
         Graphics::ega,
         {},
         sar,
         {{{std::log10(500.0f), 10}, plus, 11, true}},
         {}},
        {"final symbol",
         LastEntryPlot{PlotType::bdp, well},
         Graphics::ega,
         {escape},
         bdp,
         {},
         {{{0.5f, 0.5f}, plus, 14, true}}},
        {"piper frame and symbols",
         LastEntryPlot{PlotType::piper, mixed},
         Graphics::ega,
         {},
         piper,
         {},
         piper_strokes},
        {"ticks beside the comparison",
         ComparisonPlot{{.name = "Lime", .concentration_mg_l = ions({{Ca, 40}})},
                        {.name = "Salt", .concentration_mg_l = ions({{Na, 40}})}},
         Graphics::ega,
         {},
         comparison,
         {},
         small_piper_ticks()},
        {"stiff scales",
         SequencePlot{PlotType::stiff_6, {brackish()}},
         Graphics::ega,
         {},
         stiff,
         stiff_strokes,
         stiff_tick_strokes},
    };
    expect_strokes(cases);
}

}  // namespace
}  // namespace vantorel::evaluation::plots
