// The time that a Piper diagram of 50 analyses takes from the request to the encoded picture.
#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "benchmarks/report.h"
#include "console/environment.h"
#include "console/graphics/frame.h"
#include "evaluation/plots/plots.h"
#include "tests/evaluation/plots/waters.h"
#include "tests/support/dialogue.h"

namespace {

using namespace vantorel;
using namespace vantorel::evaluation::plots;

SequencePlot fifty_waters() {
    // A fixed seed gives the three encoders and later runs the same waters to draw.
    Random random{1};
    SequencePlot plot{.plot_type = PlotType::piper};
    while (plot.plot_buffer.size() < 50) {
        Concentrations mg_l;
        // Numbers 1 to 7 are Na to HCO3; the other constituents keep the 0 they start with.
        for (const Constituent ion : numbered_from_one<Constituent, 7>()) {
            // The 1 added keeps a concentration from being 0.
            mg_l[ion] = static_cast<float>(1 + random.below(1000));
        }
        plot.plot_buffer.push_back(test::summary_of("Well", mg_l).current_analysis);
    }
    return plot;
}

/// The best of ten runs.
double milliseconds(const PlotSelector& plot, const std::function<std::string(Frame)>& encode) {
    const auto program = [&](Console& console) {
        draw_plots(console, {.graphics = Graphics::ega}, plot);
    };
    // One second in clock ticks. If no run is quicker, the result is 1000 ms, which still exceeds
    // the limits in main().
    std::clock_t best = CLOCKS_PER_SEC;
    for (int run = 0; run < 10; ++run) {
        const std::clock_t start = std::clock();
        // The picture itself is thrown away. The time covers the dialogue, the drawing, the search
        // for the screen and the encoding.
        encode(render_frame(test::run_dialogue(program, {'P', ' '}).screen_with("LAST ANAL")));
        best = std::min(best, std::clock() - start);
    }
    return 1000.0 * static_cast<double>(best) / CLOCKS_PER_SEC;
}

}  // namespace

int main() {
    const PlotSelector plot = fifty_waters();
    // Binds the two sizes, so that this encoder takes a frame alone, as milliseconds() expects.
    const auto as_kitty = [](const Frame& frame) { return encode_kitty(frame, 80, 25); };
    test::report("Piper diagram of 50 analyses, as PNG", milliseconds(plot, encode_png), 50, "ms");
    test::report("Piper diagram of 50 analyses, as sixel", milliseconds(plot, encode_sixel), 50,
                 "ms");
    test::report("Piper diagram of 50 analyses, for kitty", milliseconds(plot, as_kitty), 50, "ms");
}
