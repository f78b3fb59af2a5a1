// The table of the saturation indices of the mineral phases.
#include <algorithm>
#include <array>
#include <cmath>

#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

/// A Log AP or an uncertainty of this size counts as no value.
constexpr double no_value = 500;

// The `1` in the first column is the carriage-control mark for a new page, so each call begins
// one.
void print_heading(TextWriter& out, const SampleReport& report) {
    out << "1 " << report.sample_title[0]
        << "\n\n     Phase           Log AP/KT    Sigma(A)    Sigma(T) Log AP/MinKT Log AP/MaxKT"
           "   Log AP      Log KT     Log MinKT   Log MaxKT\n";
}

// Values this close to zero count as absent, which lets 0 mark a cell that is to stay blank.
bool is_given(double value) {
    return std::abs(value) > negligible;
}

/// In the order of the heading; 0 where there is nothing to say.
std::array<double, 9> cells_of(Reaction phase, double log_ap, const SampleReport& report) {
    const ThermodynamicData& data = report.data;
    // An absent limit stays 0 here; put through the temperature correction, it could come out as a
    // number and be printed.
    const auto at_sample_temperature = [&](double log_k_25) {
        const float temperature_k = report.result.sample.solvent.temperature_k;
        return is_given(log_k_25) ? van_t_hoff(log_k_25, data.delta_h[phase], temperature_k) : 0;
    };
    // A log AP of -8.2 against a log K of -8.5 gives 0.3. Without the test, an absent log K would
    // put the log AP itself in the index column.
    const auto index_against = [&](double log_k) { return is_given(log_k) ? log_ap - log_k : 0; };

    const double log_k = report.result.constants.log_k_t[phase];
    const double min_log_k = at_sample_temperature(data.min_log_k[phase]);
    const double max_log_k = at_sample_temperature(data.max_log_k[phase]);
    const double sigma = report.result.log_ap_sigma[phase];
    return {index_against(log_k),
            sigma < no_value ? sigma : 0,
            std::max(data.log_k_error[phase], 0.0),
            index_against(min_log_k),
            index_against(max_log_k),
            log_ap,
            log_k,
            min_log_k,
            max_log_k};
}

}  // namespace

void print_saturation_indices(TextWriter& out, const SampleReport& report) {
    print_heading(out, report);
    int rows = 0;
    for (const Reaction phase : report.data.phase_order_list) {
        const double log_ap = report.result.log_ap[phase].value_or(no_value);
        // A missing log AP was set to 500 just above, so this one test drops it together with
        // stored values of 500 or -500.
        if (std::abs(log_ap) >= no_value) continue;
        out << ' ' << whole(phase, 3) << ' ' << report.data.reaction_name[phase];
        for (const double cell : cells_of(phase, log_ap, report)) {
            // Blanks of the same width keep the later cells under their headings.
            out << ' ' << (is_given(cell) ? fixed(cell, 11, 3) : blanks(11));
        }
        out << '\n';
        // Only printed rows are counted, so skipped phases do not shorten a page.
        if (++rows % table_rows_per_page == 0) print_heading(out, report);
    }
}

}  // namespace vantorel::speciation
