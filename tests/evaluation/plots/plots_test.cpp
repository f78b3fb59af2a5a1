// The diagrams as a user meets them: pixels, texts, pauses and keys.
#include "evaluation/plots/plots.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/text.h"
#include "console/view.h"
#include "evaluation/plots/vector_font.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/support/dialogue.h"
#include "tests/support/fuzzing.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;
using namespace test;
using testing::HasSubstr;
using testing::StartsWith;

// Runs one plot against a script of keys. When the script runs out before the plot does, the
// picture stays up at the pause or question reached, so the keys decide which moment a test looks
// at.
Transcript plot(const PlotSelector& selector, const Inputs& keys,
                Graphics graphics = Graphics::ega) {
    return run_dialogue(
        [&](Console& console) { draw_plots(console, {.graphics = graphics}, selector); }, keys);
}

// Needs a picture on the screen: the keys of the run must stop short of the one that ends the
// plot, or there is no canvas to read.
Ink ink_at(const Transcript& run, Pixel pixel) {
    return run.screen().canvas().value().ink_at(pixel);
}

// Ended means three things at once: no question left open, no canvas, and 80 columns. The column
// count alone would not do, since the Stiff page below has 80 columns even when CGA medium is
// asked for.
bool back_in_text_mode(const Transcript& run) {
    return !run.still_waiting() && !run.screen().canvas() && run.screen().columns() == 80;
}

/// 1 meq/L of each.
PlottedAnalysis salt(const std::string& name, Constituent cation, Constituent anion) {
    // A single cation and a single anion at 100 % put the water into a corner of the Piper
    // diagram. They also leave some ratios without a divisor: Na with Cl gives neither a SAR nor
    // Ca/(Ca+SO4).
    return {.designation = name,
            .calculated_tds = 1000,
            .percent_meq = ions({{cation, 100}, {anion, 100}}),
            .concentration_meq_l = ions({{cation, 1}, {anion, 1}})};
}

/// A SAR of 10, and the middle of the BDP graph.
PlottedAnalysis brackish(const std::string& name, float conductivity) {
    // SAR: 10 over the root of half the 2 meq/L of Ca, which is 1. BDP: 10 of 20 and 2 of 4, both
    // 0.5. The conductivity is left to the caller because it moves the point across the SAR
    // diagram and can push it off the graph.
    return {.designation = name,
            .conductivity = conductivity,
            .concentration_meq_l = ions({{Na, 10}, {Cl, 10}, {Ca, 2}, {SO4, 2}})};
}

// The script is empty, so a pause of any kind would leave the run waiting and fail the first
// expectation.
TEST(Plots, WithoutGraphicsTheScreenIsLeftAlone) {
    const auto run = run_dialogue(
        [](Console& console) {
            // Written beforehand, so that a plot which cleared the screen before giving up would
            // show as a missing word.
            console.screen() << "menu";
            draw_plots(console, {.monitor = Monitor::no_graphics}, MixturePlot{});
        },
        {});
    EXPECT_TRUE(back_in_text_mode(run));
    EXPECT_EQ(run.row(1), "menu");
}

// 278 units span 639 by 349 pixels, from -16.
constexpr Pixel halite_corner{400, 152};
// Column 170 is unit 58, since (58 + 16) * 639 / 278 = 170.1. Halite's column 400 is unit 158, so
// the two corners lie 100 units apart on one row.
constexpr Pixel calcite_corner{170, 152};
// Midway between the other two, at unit 108: 124 * 639 / 278 = 285.0. It lies in the topmost pixel
// row.
constexpr Pixel gypsum_corner{285, 0};

// A last entry gets its final ink, 14, without a key, and a single key then ends the plot. The
// heading keeps 16 characters of the name, which keeps the TDS column in its place.
TEST(PiperDiagram, ShowsTheLastEntryAtOnce) {
    const LastEntryPlot request{PlotType::piper,
                                salt("A name of more than sixteen letters", Na, Cl)};
    const auto run = plot(request, {});
    EXPECT_EQ(ink_at(run, halite_corner), 14);
    // 6 * 639 / 278 = 13.8, so the circle crosses this row 14 pixels to the right of its centre.
    EXPECT_EQ(ink_at(run, {halite_corner.x + 14, halite_corner.y}), 14) << "the circle of 6 units";
    EXPECT_EQ(plot(request, {}, Graphics::cga_medium).row(1),
              "A name of more t             TDS    PPM");
    EXPECT_TRUE(back_in_text_mode(plot(request, {' '})));
}

// A sequence halts at the newest water, drawn in an ink of its own; earlier ones turn to 14. The
// three waters fall on three different corners, so each can be looked for without the others in
// the way.
TEST(PiperDiagram, PausesUntilPOrEscape) {
    const SequencePlot request{
        PlotType::piper, {salt("Halite", Na, Cl), salt("Lime", Ca, HCO3), salt("Gypsum", Ca, SO4)}};
    const auto second = plot(request, {' '});
    // The two blanks matter: "Lime" is two letters shorter than "Halite", whose end would stay on
    // the screen if the name were not padded.
    EXPECT_THAT(second.row(1), StartsWith("Lime  "));
    EXPECT_EQ(ink_at(second, halite_corner), 14);
    EXPECT_EQ(ink_at(second, {calcite_corner.x, calcite_corner.y + 3}), 3);

    // P draws the remaining waters without a halt, all in the final ink, and still holds the
    // finished picture under its closing heading.
    const auto through = plot(request, {'p'});
    EXPECT_THAT(through.row(1), StartsWith("LAST ANAL "));
    EXPECT_EQ(ink_at(through, calcite_corner), 14);
    EXPECT_EQ(ink_at(through, gypsum_corner), 14);

    // Escape gives up the waters still to come but leaves the picture as it stands, with the
    // current water's name and ink. It takes one more key to return to the text screen.
    EXPECT_TRUE(plot(request, {' ', escape}).screen().looks_like(second.screen()));
    EXPECT_TRUE(back_in_text_mode(plot(request, {' ', escape, ' '})));
}

// Halite has no Ca or Mg to divide by and gets no pause, so the first picture is already that of
// Well. Pan has a ratio but too high a conductivity: it gets a pause and a note instead of a
// point.
TEST(SarDiagram, PassesOverWhatHasNoRatioAndSaysWhatIsOffTheGraph) {
    const SequencePlot request{
        PlotType::sar, {salt("Halite", Na, Cl), brackish("Well", 500), brackish("Pan", 6000)}};
    // 639 / 2.146 = 297.8 gives the column, and half of 349, 174.5, the row.
    const Pixel well{298, 175};  // 1 of 2.146 decades across, 21 of 42 units down
    const auto first = plot(request, {});
    EXPECT_EQ(first.row(24), "Well");
    EXPECT_EQ(ink_at(first, well), 11);

    const auto second = plot(request, {' '});
    EXPECT_EQ(second.row(24), "Pan - off graph");
    // The point goes from 11 to 14 once the next water is shown, even though that one has no point
    // itself.
    EXPECT_EQ(ink_at(second, well), 14);
    // CGA high sets the note in a fixed column behind 26 characters of name, where EGA puts it
    // right after the name.
    EXPECT_EQ(plot(request, {' '}, Graphics::cga_high).row(24), padded("Pan", 26) + " - off graph");

    EXPECT_EQ(plot(request, {'P'}).row(24), "LAST ANAL");
    // A name is kept to its first 30 characters.
    const SequencePlot long_name{PlotType::sar,
                                 {brackish("Softened sandstone water of the hills", 500)}};
    EXPECT_EQ(plot(long_name, {}).row(24), "Softened sandstone water of th");
    // As in the Piper diagram, Escape freezes the picture and a second key leaves it.
    EXPECT_TRUE(plot(request, {escape}).screen().looks_like(first.screen()));
    EXPECT_TRUE(back_in_text_mode(plot(request, {escape, ' '})));
}

// Here Escape does not freeze the picture: it leads on to the closing one. Even a single last
// entry has two pauses, one for the water and one for the finished graph, so two keys are needed
// to get out.
TEST(BdpGraph, GoesOnAfterEscapeAndKeepsTheTitleOfItsAxis) {
    const LastEntryPlot request{PlotType::bdp, brackish("Well", 0)};
    const auto run = plot(request, {escape});
    // 0.7 * 639 / 1.22 = 366.6 for the column. Rows count downwards, so the height is taken from
    // the bottom: 349 - 0.7 * 349 / 1.22 = 148.8.
    EXPECT_EQ(ink_at(run, {367, 149}), 14);  // 0.7 of 1.22 across and up
    // Name and axis title share the row. The name may be rewritten within the first 43 columns,
    // and the axis title behind them has to survive that.
    EXPECT_EQ(run.row(24), padded("LAST ANAL", 43) + "Na/Na+Cl");
    EXPECT_TRUE(back_in_text_mode(plot(request, {' ', ' '})));
}

// Unusable waters stand on both sides of the usable one, to show that they are skipped at the
// start as well as at the end. Three entries therefore take two keys: one for Well and one for the
// closing picture.
TEST(BdpGraph, PassesOverWhatHasNoRatio) {
    const SequencePlot request{
        PlotType::bdp, {salt("Halite", Na, Cl), brackish("Well", 0), salt("Gypsum", Ca, SO4)}};
    const Pixel well{367, 149};  // (0.5, 0.5): 0.7 of 1.22 across and up
    const auto first = plot(request, {});
    EXPECT_EQ(first.row(24), padded("Well", 43) + "Na/Na+Cl") << "no Ca or SO4 in Halite";
    EXPECT_EQ(ink_at(first, well), 11);

    const auto last = plot(request, {' '});
    EXPECT_EQ(last.row(24), padded("LAST ANAL", 43) + "Na/Na+Cl") << "no Na or Cl in Gypsum";
    EXPECT_EQ(ink_at(last, well), 14);
    EXPECT_TRUE(back_in_text_mode(plot(request, {' ', ' '})));
}

// Seven waters are one more than a page of six holds, so G has to open a second page.
TEST(StiffDiagrams, FillPanelAfterPanelAndPageAfterPage) {
    SequencePlot request{PlotType::stiff_6};
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
        request.plot_buffer.push_back(salt(name, Na, Cl));
    }
    const auto first = plot(request, {});
    // A and D share a row because the panels fill downwards first: three in the left column, then
    // three in the right.
    EXPECT_EQ(first.row(9), padded("    A", 43) + "D");
    EXPECT_EQ(ink_at(first, {177, 49}), 14) << "Cl at (180, 430)";

    const auto second = plot(request, {' '}, Graphics::cga_medium);
    EXPECT_EQ(second.screen().columns(), 80);
    // D has gone from this row, so the page was cleared before G was drawn.
    EXPECT_EQ(second.row(9), "    G");
    EXPECT_EQ(second.row(15), "");
    // Escape on the first page ends the plot at once, with G undrawn and no further pause, unlike
    // the Piper and SAR diagrams.
    EXPECT_TRUE(back_in_text_mode(plot(request, {escape})));

    // With nine panels to a page the same seven waters fit in three columns, headed by A, D and G,
    // and one key ends the plot.
    request.plot_type = PlotType::stiff_9;
    EXPECT_EQ(plot(request, {}).row(9), padded("    A", 31) + padded("D", 27) + "G");
    EXPECT_TRUE(back_in_text_mode(plot(request, {' '})));
}

// The 4 lowers the line by 2 units and nothing raises it again, while the 0 lowers nothing: the
// second L stands 2 units down, not 4. Its foot ends at column 22, made up of 6 each for L, 4 and
// 0, plus 4 for the foot; z takes no room. Doubled text doubles the drop too.
TEST(VectorFont, DigitsLowerTheLineForGood) {
    for (const int unit : {1, 2}) {
        Canvas canvas{GraphicsMode::ega_high};
        draw_vector_text(canvas, {0, 50}, 9, "L4z0L",
                         unit == 2 ? TextSize::doubled : TextSize::normal);
        EXPECT_EQ(canvas.ink_at({4 * unit, 50}), 9);
        EXPECT_EQ(canvas.ink_at({22 * unit, 50 + 2 * unit}), 9) << "the foot of the second L";
        EXPECT_EQ(canvas.ink_at({22 * unit, 50}), 0);
    }
}

/// Each character of the font, drawn twice so that its advance shows, against its drawing string.
TEST(VectorFont, DrawsEachCharacterByItsStrokes) {
    const struct {
        char character;
        // U, D, L and R go up, down, left and right; E, F, G and H go diagonally, clockwise from
        // up right. A number repeats the step, and B moves without drawing. L is "U4D4R4BR2": a
        // stem up and back, a foot of 4, and 2 blank columns, an advance of 6.
        std::string_view strokes;
    } glyphs[] = {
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
    // Collects inked pixels row by row, so two equal pictures give equal lists. The ink itself is
    // not compared, just whether there is any.
    const auto pixels_of = [](const Canvas& canvas) {
        std::vector<Pixel> set;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.ink_at({x, y}) != 0) set.push_back({x, y});
            }
        }
        return set;
    };
    for (const auto& [character, strokes] : glyphs) {
        Canvas drawn{GraphicsMode::ega_high};
        draw_vector_text(drawn, {20, 50}, 9, std::string(2, character));
        Canvas expected{GraphicsMode::ega_high};
        expected.move_pen({20, 50});
        // The table holds the bare shape of a digit. The drop that the font puts before the digits
        // 1 to 9 is added here, and 0 is exempt.
        std::string twice = is_digit(character) && character != '0' ? "BD2" : "";
        twice += strokes;
        // Doubling the whole string repeats the BD2 as well, so the second of two equal digits
        // stands 4 pixels below the starting line.
        twice += twice;
        expected.draw("C9" + twice);
        EXPECT_TRUE(pixels_of(drawn) == pixels_of(expected)) << character;
    }
}

/// 200 by 130 units span the pixels (1, 180) to (310, 1).
Ink summary_ink(const Concentrations& mg_l, float x, float y) {
    // Heights count upwards and rows downwards, hence the subtraction. The point (135, 23.3)
    // becomes column 1 + 208.6 = 210 and row 180 - 32.1 = 148.
    return ink_at(plot(summary_of("Well", mg_l), {}),
                  {static_cast<int>(std::lround(1 + x * 309 / 200)),
                   static_cast<int>(std::lround(180 - y * 179 / 130))});
}

TEST(Summary, DrawsItsBarsToScale) {
    const auto brine = ions({{Na, 19670}, {Cl, 30330}});
    const auto rain = ions({{Na, 2}, {Cl, 3}});
    // About 2 meq/L of Na against 0.5 of Cl and 1.5 of HCO3, with 1 mmol/L of silica: Cl is 25 %
    // of the anions, and silica is 50 % of their sum. The silica bar stands on top of Cl, from 25
    // to 75.
    const auto spring = ions({{Na, 46}, {Cl, 17.7f}, {HCO3, 91.5f}, {SiO2, 60}});
    // 72 / 60.08 is 1.2 mmol/L of silica to 1 meq/L of anions. A bar above 100 % is solid up to
    // 98, and from there its two sides alone go on to 100.
    const auto geyser = ions({{Na, 23}, {Cl, 35.5f}, {SiO2, 72}});
    // Without anions the silica has nothing to be a percentage of, and summary_of leaves the
    // cation percentages at zero too.
    const auto no_anions = ions({{Na, 23}, {SiO2, 30}});
    const struct {
        const char* bar;
        Concentrations mg_l;
        float x, top;
        Ink below, above;
    } edges[] = {
        {"5 mg/L", rain, 135, 23.3f, 11, 0},
        {"50,000 mg/L", brine, 187, 67.5f, 11, 0},
        {"50,000 mg/L on the left scale, full at 1000", brine, 135, 99.9f, 11, 0},
        {"25 % Cl", spring, 45, 25, 14, 1},
        {"50 % silica, from the top of Cl", spring, 25, 25, 0, 1},
        {"50 % silica", spring, 25, 75, 1, 0},
        {"120 % silica", geyser, 25, 98, 1, 0},
        {"120 % silica, its left side open up to 100", geyser, 20, 100.5f, 1, 0},
        {"120 % silica, its right side open up to 100", geyser, 30, 100.5f, 1, 0},
        {"no silica percentage", no_anions, 25, 10, 0, 0},
        {"no silica percentage, not even at the foot", no_anions, 25, 2.3f, 0, 0},
        {"no cation percentages", no_anions, 95, 50, 0, 0},
        {"no dissolved solids", {}, 135, 10, 0, 0},
    };
    for (const auto& edge : edges) {
        // 1.5 units are about two pixel rows (1.5 * 179 / 130 = 2.1), enough to keep rounding from
        // deciding which side of the edge is read.
        EXPECT_EQ(summary_ink(edge.mg_l, edge.x, edge.top - 1.5f), edge.below) << edge.bar;
        EXPECT_EQ(summary_ink(edge.mg_l, edge.x, edge.top + 1.5f), edge.above) << edge.bar;
    }
    // 0.99 mmol/L of silica to 1 meq/L of bicarbonate: a bar from 0 to 99 units, whose top lies
    // at pixel row 43.68 and so ends at row 44. One percent more would reach row 42.3.
    const auto nearly_all_silica = ions({{Na, 23}, {HCO3, 61.017f}, {SiO2, 0.99f * 60.08f}});
    // The two heights fall on neighbouring rows, 44 and 43, so the end of the bar is pinned to a
    // single pixel.
    EXPECT_EQ(summary_ink(nearly_all_silica, 25, 98.5f), 1);
    EXPECT_EQ(summary_ink(nearly_all_silica, 25, 99.5f), 0);
}

// On CGA the ratios come after a key, on a screen of their own. On EGA the note about the SAR
// graph is there at once, and the first key already ends the plot.
TEST(Summary, TakesTwoScreensOnCgaAndOneOnEga) {
    const SummaryGraphic request{brackish("Pan", 6000)};
    const auto ratios = plot(request, {' '}, Graphics::cga_high);
    EXPECT_EQ(ratios.row(2), "");
    EXPECT_EQ(ratios.row(24), "Sample: Pan");
    EXPECT_EQ(ink_at(ratios, {40, 82}), 2) << "Na/(Na+Cl) of 50 % ends at pixel 80";
    EXPECT_EQ(ink_at(ratios, {40, 78}), 0);

    EXPECT_EQ(plot(request, {}).row(24), "Pan - off graph");
    EXPECT_TRUE(back_in_text_mode(plot(request, {' '})));
}

// The third value is the mixture: (40 - 10) / (100 - 10) = 33.3 % of the concentrated water, and
// the rest of the dilute. D and C mark which of the first two is which.
TEST(Mixture, MarksTheEndMembersAndShowsTheirShares) {
    const auto run = plot(MixturePlot{}, {"10", "100", "40"});
    EXPECT_EQ(run.row(21), " Conc 1 D  ? 10        Conc.   Dilute");
    EXPECT_EQ(run.row(22), " Conc 2 C  ? 100");
    EXPECT_EQ(run.row(23), " Conc 3    ? 40        33.3 %  66.7 %");
    EXPECT_EQ(ink_at(run, {202, 106}), 2) << "33 of 110 units end at pixel 105";
    EXPECT_EQ(ink_at(run, {202, 104}), 0);
}

// Row 21 of 25 is row 20 of the braille rows, counted from 0. In 40 columns a cell is two braille
// columns: "?" at column 12 goes to 22, and the cursor after its blank to 24.
TEST(Mixture, AsksBehindItsPromptOnThePicture) {
    const auto run = plot(MixturePlot{}, {});
    // An assertion that stops the test, since a cursor position means nothing while no cursor is
    // shown.
    ASSERT_TRUE(run.screen().cursor_shown());
    const View view = view_of(run.screen());
    EXPECT_EQ(view.cursor_row, 20);
    EXPECT_EQ(view.cursor_column, 24);
}

// A third value equal to the first brings a message, and Enter then starts afresh; so does "y"
// after a finished mixture. Both must look exactly like a first start. A zero for the second
// value, or "N" at the end, leaves the plot.
TEST(Mixture, StartsAgainOrEnds) {
    EXPECT_THAT(plot(MixturePlot{}, {"5", "7", "5"}).row(21), HasSubstr("Two values the same"));
    for (const Inputs& keys : {Inputs{"5", "7", "5", enter}, Inputs{"5", "7", "6", "y"}}) {
        EXPECT_TRUE(
            plot(MixturePlot{}, keys).screen().looks_like(plot(MixturePlot{}, {}).screen()));
    }
    EXPECT_TRUE(back_in_text_mode(plot(MixturePlot{}, {"5", "0"})));
    EXPECT_TRUE(back_in_text_mode(plot(MixturePlot{}, {"5", "7", "6", "N"})));
}

TEST(Comparison, ShowsTheSecondMinusTheFirst) {
    const ComparisonPlot request{compared("Lime", ions({{Ca, 100}, {K, 10}, {HCO3, 100}})),
                                 compared("Halite", ions({{Na, 100}, {K, 10}, {Cl, 100}}))};
    // On CGA the bars are reached after one Enter. Each heading is five characters wide, 40
    // pixels, which is why Na, K and Ca are probed at columns 9, 49 and 89.
    const auto cga = plot(request, {enter}, Graphics::cga_medium);
    EXPECT_EQ(cga.row(1), "Na+  K +  Ca++ Mg++ Cl-  SO4--HCO3-CO3--");
    EXPECT_EQ(cga.row(2), "Halite - Lime");
    EXPECT_EQ(ink_at(cga, {9, 60}), 2) << "more Na";
    EXPECT_EQ(ink_at(cga, {89, 140}), 1) << "less Ca";
    EXPECT_EQ(ink_at(cga, {49, 102}), 3) << "as much K: the bare centre line";
    // The pixel that showed the bare line above must change its ink, so even a very short bar
    // covers the centre line.
    const ComparisonPlot a_little_more_k{
        request.first, compared("Halite", ions({{Na, 100}, {K, 10.5f}, {Cl, 100}}))};
    EXPECT_EQ(ink_at(plot(a_little_more_k, {enter}, Graphics::cga_medium), {49, 102}), 2)
        << "half a percent more K, in the second water's ink";
    // On EGA the bar starts at 111, one unit above the line: pixel row 266 of the K column.
    EXPECT_EQ(ink_at(plot(a_little_more_k, {}), {100, 266}), 2);

    // EGA shows bars and small diamonds on one picture, without a key.
    const auto ega = plot(request, {});
    EXPECT_EQ(ink_at(ega, {69, 240}), 2) << "more Na";
    EXPECT_EQ(ink_at(ega, {131, 290}), 4) << "less Ca";
    EXPECT_EQ(ink_at(ega, {454, 130}), 0) << "the inside of the small diamond";
    // In the small diagram, 0.4 units a percent, Na-Cl lies in the right corner of the diamond at
    // (167, 490.5); Lime, with 4.9 % K among its cations, 42.05 units up the sides and 1.95 along
    // at (128.0, 482.1). The window runs from (-10, -60) to (197, 660).
    EXPECT_EQ(ink_at(ega, {546, 82}), 2) << "Na-Cl in the right corner";
    EXPECT_EQ(ink_at(ega, {426, 86}), 4) << "Lime near the left corner";
    EXPECT_TRUE(back_in_text_mode(plot(request, {enter})));
}

Concentrations random_water(Random& random) {
    const Concentrations odd_waters[] = {{},
                                         ions({{Na, 23}, {Ca, 40}}),
                                         ions({{Na, -23}, {Ca, -40}, {Cl, 35}, {SiO2, -9}}),
                                         ions({{Na, 150000}, {Ca, 5000}, {Cl, 245000}})};
    // About half the waters come from the list above: nothing at all, no anions, negative values,
    // and a strong brine. Random numbers would seldom hit these.
    if (random.below(2) == 0) return odd_waters[random.below(4)];
    Concentrations mg_l;
    for (float& value : mg_l) value = leading_number(random_number(random));
    return mg_l;
}

// Makes a summary, a mixture, a comparison and a sequence for each of the five plot types. Names
// run up to 19 repeats, far beyond what the headings hold.
std::vector<PlotSelector> random_plots(Random& random) {
    const auto analysis = [&] {
        auto water = summary_of(repeated("Well ", random.below(20)), random_water(random));
        water.current_analysis.conductivity = leading_number(random_number(random));
        return water;
    };
    std::vector<PlotSelector> plots{
        analysis(), MixturePlot{},
        ComparisonPlot{compared("A", random_water(random)), compared("B", random_water(random))}};
    for (const PlotType type : numbered_from_one<PlotType, 5>()) {
        SequencePlot sequence{type};
        // From none to seven waters: an empty sequence is drawn too, and seven overflow a page of
        // six panels.
        for (int n = random.below(8); n > 0; --n) {
            sequence.plot_buffer.push_back(analysis().current_analysis);
        }
        plots.emplace_back(sequence);
    }
    return plots;
}

TEST(Plots, AnyWaterAndAnyKeysLeadBackToTheTextScreen) {
    for_each_seed(30, [](Random& random) {
        const Inputs phrases[] = {{'p'}, {escape}, {"1", "3", random_number(random), "Y"}};
        const auto graphics = static_cast<Graphics>(1 + random.below(3));
        for (const PlotSelector& selector : random_plots(random)) {
            // The ten closing Enters get a plot out of whatever state the random keys left it in.
            // A sequence of seven has at most eight pauses, one for each water and one for the
            // finished picture.
            const auto run =
                plot(selector, random_inputs(random, 6, phrases) + Inputs(10, enter), graphics);
            EXPECT_TRUE(back_in_text_mode(run));
            expect_only_finite_numbers(run);
        }
    });
}

}  // namespace
}  // namespace vantorel::evaluation::plots
