// The one entry to QUORINE's diagrams, and what each of them needs to know.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/constituents.h"
#include "console/console.h"

namespace vantorel::evaluation::plots {

/// The MONITOR setting. Here and below, the values are the option numbers of the menu.
enum class Monitor { color = 1, monochrome, no_graphics };

/// The GRAPHICS setting: 320 by 200, 640 by 200 or 640 by 350 pixels.
enum class Graphics { cga_medium = 1, cga_high, ega };

/// The PLOT TYPE setting.
enum class PlotType { piper = 1, sar, stiff_6, stiff_9, bdp };

struct PlotSettings {
    Monitor monitor = Monitor::color;
    Graphics graphics = Graphics::cga_medium;
};

struct PlottedAnalysis {
    std::string designation;   ///< of any length: each diagram cuts it to fit
    float calculated_tds = 0;  ///< mg/L
    float conductivity = 0;    ///< as measured, in umho/cm; 0 if it was not
    Concentrations percent_meq;
    Concentrations concentration_meq_l;
};

/// PLOT FROM the last entry.
struct LastEntryPlot {
    PlotType plot_type = PlotType::piper;
    PlottedAnalysis current_analysis;
};

/// PLOT FROM a file or memory: one analysis after another, with a pause after each or, for Stiff
/// diagrams, after each page.
struct SequencePlot {
    PlotType plot_type = PlotType::piper;
    std::vector<PlottedAnalysis> plot_buffer;
};

/// The bars and the ratio chart that end the source-rock deduction. The graphic works out the
/// silica percentage of the anions itself.
struct SummaryGraphic {
    PlottedAnalysis current_analysis;
    float silica_mmol_l = 0;
    float sum_of_cations = 0;  ///< meq/L, as are the next two
    float sum_of_anions = 0;
    float total_meq = 0;
};

/// The one-variable mixture, which asks for its own values.
struct MixturePlot {};

struct ComparedAnalysis {
    std::string name;          ///< as the mixture menu shortens it
    float calculated_tds = 0;  ///< mg/L
    Concentrations concentration_mg_l;
    Concentrations percent_meq;
};

/// Two analyses side by side, and the second minus the first.
struct ComparisonPlot {
    ComparedAnalysis first;
    ComparedAnalysis second;
};

using PlotSelector =
    std::variant<LastEntryPlot, SequencePlot, SummaryGraphic, MixturePlot, ComparisonPlot>;

/// Draws one plot, with all its pauses and questions, and leaves an empty text screen in the
/// colours that the screen had. With `Monitor::no_graphics` it returns at once and touches nothing.
/// Any numbers will do: what cannot be plotted is left out.
void draw_plots(Console& console, PlotSettings settings, const PlotSelector& plot_selector);

}  // namespace vantorel::evaluation::plots
