/*
 * Turns the chosen plot into a call of one drawing function. `draw_plots` stops at once for a
 * monitor without graphics, and otherwise visits the selector with a `Plotter`, whose overload for
 * the held alternative passes on the console and the graphics setting. Last-entry and sequence
 * plots meet in `draw_sequence`, except that the last entry has a Piper diagram of its own.
 */
#include "evaluation/plots/plots.h"

#include <span>

#include "evaluation/plots/comparison_plot.h"
#include "evaluation/plots/mixture_plot.h"
#include "evaluation/plots/piper_diagram.h"
#include "evaluation/plots/point_diagrams.h"
#include "evaluation/plots/stiff_diagrams.h"
#include "evaluation/plots/summary_graphic.h"

namespace vantorel::evaluation::plots {
namespace {

struct Plotter {
    Console& console;
    Graphics graphics;

    void operator()(const LastEntryPlot& plot) const {
        if (plot.plot_type == PlotType::piper) {
            draw_piper_diagram(console, graphics, plot.current_analysis);
        } else {
            // The braces make a span of length one over the analysis inside the selector. Nothing
            // is copied, and the selector outlives the call.
            draw_sequence(plot.plot_type, {&plot.current_analysis, 1});
        }
    }
    void operator()(const SequencePlot& plot) const {
        draw_sequence(plot.plot_type, plot.plot_buffer);
    }
    void operator()(const SummaryGraphic& plot) const {
        draw_summary_graphic(console, graphics, plot);
    }
    void operator()(const MixturePlot&) const { draw_mixture_plot(console); }
    void operator()(const ComparisonPlot& plot) const {
        draw_comparison_plot(console, graphics, plot);
    }

    void draw_sequence(PlotType plot_type, std::span<const PlottedAnalysis> analyses) const {
        switch (plot_type) {
            case PlotType::piper: return draw_piper_sequence(console, graphics, analyses);
            case PlotType::sar: return draw_sar_diagram(console, graphics, analyses);
            case PlotType::stiff_6: return draw_stiff_pages(console, graphics, stiff_6, analyses);
            case PlotType::stiff_9: return draw_stiff_pages(console, graphics, stiff_9, analyses);
            case PlotType::bdp: return draw_bdp_graph(console, graphics, analyses);
        }
    }
};

}  // namespace

void draw_plots(Console& console, PlotSettings settings, const PlotSelector& plot_selector) {
    if (settings.monitor == Monitor::no_graphics) return;
    // Each alternative of `PlotSelector` needs an overload in `Plotter`, or this does not compile.
    std::visit(Plotter{console, settings.graphics}, plot_selector);
}

}  // namespace vantorel::evaluation::plots
