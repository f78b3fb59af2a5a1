// The texts of each diagram, held at their rows and columns. The large diagrams place their labels
// for a screen of 40 columns, and twice as far across on a screen of 80.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "evaluation/plots/plots.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/support/dialogue.h"
#include "tests/support/screen_table.h"

namespace vantorel::evaluation::plots {
namespace {

using enum Constituent;
using namespace test;

struct PlotCase {
    std::string_view name;
    PlotSelector selector;
    Graphics graphics;
    Inputs keys;
    std::vector<Shown> shows;
};

void expect_labels(const std::vector<PlotCase>& cases) {
    for (const PlotCase& each : cases) {
        const Transcript run = run_dialogue(
            [&](Console& console) {
                draw_plots(console, {.graphics = each.graphics}, each.selector);
            },
            each.keys);
        EXPECT_EQ(differences(run.screen(), each.shows), "") << each.name;
    }
}

/// A SAR of 10 and a conductivity of 6000, off the salinity-hazard graph.
PlottedAnalysis brackish() {
    return {.designation = "Pan",
            .conductivity = 6000,
            .concentration_meq_l = ions({{Na, 10}, {Cl, 10}, {Ca, 2}, {SO4, 2}})};
}

const SequencePlot no_analyses_sar{PlotType::sar};
const SequencePlot no_analyses_bdp{PlotType::bdp};

TEST(DiagramLabels, SalinityAndSodiumHazards) {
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
}

TEST(DiagramLabels, TheComparison) {
    const ComparisonPlot request{
        {.name = "Limestone water", .calculated_tds = 200, .concentration_mg_l = ions({{Ca, 40}})},
        {.name = "Halite", .calculated_tds = 200, .concentration_mg_l = ions({{Na, 40}})}};
    const std::vector<PlotCase> cases = {
        {"comparison on 40 columns",
         request,
         Graphics::cga_medium,
         {},
         {{1, 1, "Na+  K +  Ca++ Mg++ Cl-  SO4--HCO3-CO3--"},
          {2, 1, "Halite in mg/L"},
          {24, 1, "Limestone water in mg/L"},
          {25, 1, "Press ENTER to continue ? "}}},
        {"difference on 40 columns",
         request,
         Graphics::cga_medium,
         {enter},
         {{2, 1, "Halite - Limestone water"}, {25, 1, "Press ENTER to continue "}}},
        {"comparison on 80 columns",
         request,
         Graphics::ega,
         {},
         {{24, 8, "Na", Color::yellow},
          {24, 12, "K ", Color::yellow},
          {24, 16, "Ca", Color::yellow},
          {24, 20, "Mg", Color::yellow},
          {24, 24, "Cl", Color::yellow},
          {24, 28, "SO4", Color::yellow},
          {24, 32, "HCO3", Color::yellow},
          {24, 36, "  mg/L", Color::yellow},
          {4, 34, "Limestone "},
          {12, 34, "Halite"},
          {17, 34, "Halite"},
          {19, 35, "minus"},
          {21, 34, "Limestone"},
          {14, 45, "Ca"},
          {14, 59, "Na"},
          {14, 62, "HCO3"},
          {14, 77, "Cl"},
          {7, 50, "Mg"},
          {7, 71, "SO4"},
          {1, 71, "TDS    PPM"},
          {2, 78, "100"},
          {3, 76, "1,000"},
          {5, 75, "10,000"}}},
    };
    expect_labels(cases);
}

TEST(DiagramLabels, StiffPanelsAndTheMixture) {
    const std::string wide = std::string(30, ' ');
    const std::string narrow = std::string(17, ' ');
    std::vector<Shown> six = {{1, 6, wide},    {1, 36, "Cl"},   {2, 4, wide},
                              {2, 34, "HCO3"}, {3, 5, wide},    {3, 35, "SO4"},
                              {1, 75, "Cl"},   {2, 73, "HCO3"}, {3, 74, "SO4"}};
    for (const int column : {2, 41}) {
        six.push_back({1, column, "Na+K"});
        six.push_back({2, column, "Ca"});
        six.push_back({3, column, "Mg "});
        six.push_back({24, column, "       CATIONS       ANIONS"});
        six.push_back({25, column, "        MEQ/L        MEQ/L"});
    }
    const std::vector<PlotCase> cases = {
        {"six panels", SequencePlot{PlotType::stiff_6, {brackish()}}, Graphics::ega, {}, six},
        {"nine panels",
         SequencePlot{PlotType::stiff_9, {brackish()}},
         Graphics::ega,
         {},
         {{1, 2, "Na+K"},
          {1, 6, narrow},
          {1, 23, "Cl"},
          {2, 29, "Ca"},
          {2, 48, "HCO3"},
          {3, 56, "Mg "},
          {3, 76, "SO4"},
          {24, 29, "CATIONS       ANIONS"},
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
          {21, 24, "Conc."},
          {21, 32, "Dilute"},
          {22, 9, "C"},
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

}  // namespace
}  // namespace vantorel::evaluation::plots
