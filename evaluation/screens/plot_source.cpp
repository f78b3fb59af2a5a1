/*
 * Collects the analyses for a diagram, reduces them to the fields a plot needs and hands them to
 * the plotting code. The setting for the source picks the path: the last entry is plotted alone,
 * while a file or the memory is gone through with the user's consent, given once for all or sample
 * by sample. The file reader lives in the store and not in a local, so a long file can be plotted
 * in portions over several calls.
 */
#include "evaluation/screens/plot_source.h"

#include <vector>

#include "evaluation/screens/sample_pass.h"

namespace vantorel::evaluation {
namespace {

using PlotBuffer = std::vector<plots::PlottedAnalysis>;
// Limits one plot from a file. The path through memory does not use it.
constexpr std::size_t plot_buffer_size = 50;

enum class Wish { take, pass_over, end };

/// Whether all analyses are to be taken without asking.
bool ask_for_all(Desk& desk, std::string_view further_keys) {
    desk << "If you wish to plot this analysis answer Y \n"
         << "                                  if not N \n"
         << "To end search for analyses        answer E \n\n"
         << "If all analyses are being plotted press ESC to exit\n"
         << further_keys << '\n';
    return desk.confirms("Do you wish to plot all analyses     --> ");
}

Wish ask_about(Desk& desk, std::string_view designation) {
    desk << designation << '\n';
    const std::string answer = desk.ask_one_of({"Y", "N", "E"}, "Y(es), N(o) OR E(nd) --> ");
    if (answer == "E") return Wish::end;
    return answer == "Y" ? Wish::take : Wish::pass_over;
}

/// A full buffer leaves the file where it is, so that the next plot takes the next analyses.
PlotBuffer collect_plots_from_file(Desk& desk) {
    GlobalStore& store = desk.store;
    desk.clear();
    // A reader left by an earlier full buffer is used again and goes on from where it stopped.
    if (!store.plot_file)
        store.plot_file = open_samples(desk, Setting::plot_from, store.plot_source);
    if (!store.plot_file) return {};
    const bool plot_all_flag = ask_for_all(desk,
                                           "Press any key for next sample\n"
                                           "Press [P] to plot remainder without pausing\n");
    PlotBuffer plot_buffer;
    // The pass refers to the reader in the store, so finish() must run before the reset below
    // destroys that reader.
    SamplePass pass{desk, *store.plot_file};
    while (plot_buffer.size() < plot_buffer_size) {
        const std::optional<SampleRecord> record = pass.next_record();
        if (!record) break;
        const Wish wish = plot_all_flag ? Wish::take : ask_about(desk, record->designation);
        if (wish == Wish::end) break;
        // Records are converted only when taken, so finish() does not report the density of a
        // sample that was passed over.
        if (wish == Wish::take) plot_buffer.push_back(plotted(pass.convert(*record)));
    }
    pass.finish();
    // Fewer than 50 means that no further record came or that the user ended the search, and the
    // next plot then opens the file anew. If 120 records are all taken, three plots get 50, 50 and
    // 20. After exactly 50 the reader stays, and the next plot finds no record, drops the reader
    // and draws nothing.
    if (plot_buffer.size() < plot_buffer_size) store.plot_file.reset();
    return plot_buffer;
}

PlotBuffer collect_plots_from_memory(Desk& desk) {
    desk.clear();
    if (desk.store.analyses_in_memory.empty()) {
        (desk << "\n\nThere are no analyses in memory\n").pause();
        return {};
    }
    const bool plot_all_flag = ask_for_all(desk, "");
    PlotBuffer plot_buffer;
    for (const Analysis& analysis : desk.store.analyses_in_memory) {
        const Wish wish = plot_all_flag ? Wish::take : ask_about(desk, analysis.sample_designation);
        if (wish == Wish::end) break;
        if (wish == Wish::take) plot_buffer.push_back(plotted(analysis));
    }
    return plot_buffer;
}

}  // namespace

void plot_diagram(Desk& desk) {
    const ConfigurationSettings& settings = desk.store.settings;
    if (settings.plot_from == PlotFrom::last_entry) {
        plots::draw_plots(
            desk.console, settings.for_plots(),
            plots::LastEntryPlot{settings.plot_type, plotted(desk.store.current_analysis)});
        return;
    }
    PlotBuffer plot_buffer = settings.plot_from == PlotFrom::file ? collect_plots_from_file(desk)
                                                                  : collect_plots_from_memory(desk);
    // Empty if the file could not be opened, if there were no analyses, or if the user took none.
    if (plot_buffer.empty()) return;
    plots::draw_plots(desk.console, settings.for_plots(),
                      plots::SequencePlot{settings.plot_type, std::move(plot_buffer)});
}

plots::PlottedAnalysis plotted(const Analysis& analysis) {
    const DerivedValues values = derive_values(analysis);
    // Conductivity is read from the analysis itself, while the other figures come from
    // derive_values. These initializers must keep the order in which the members are declared.
    return {.designation = analysis.sample_designation,
            .calculated_tds = values.calculated_tds,
            .conductivity = analysis.property(Property::conductivity),
            .percent_meq = values.percent_meq,
            .concentration_meq_l = values.concentration_meq_l};
}

}  // namespace vantorel::evaluation
