// The page that shows how the ligand balances closed, pass by pass.
#include <cstddef>
#include <string>

#include "speciation/reports/fields.h"
#include "speciation/reports/pages.h"

namespace vantorel::speciation {
namespace {

// The two notes are independent, so a sample can get both. The asterisks they announce are set
// beside the species in the table of the result page.
void note_missing_weights(TextWriter& out, const Sample& sample) {
    if (sample.fulvic_gfw_missing) {
        out << "\n NO GFW INPUT WITH CONC VALUE FOR FULVIC ACID.\n"
               " RESULTS WILL BE FLAGGED WITH ASTERISKS"
               " TO SIGNIFY THAT THEY ARE PURELY QUALITATIVE.\n";
    }
    if (sample.humic_gfw_missing) {
        out << "\n NO GFW INPUT WITH CONC VALUE FOR HUMIC ACID."
               " RESULTS WILL BE FLAGGED WITH ASTERISKS TO SIGNIFY THAT"
               " THEY ARE PURELY QUALITATIVE.\n";
    }
}

// The sums are scaled by 1000 for print: 0.0125 shows as 12.5000. The 30 percent is fixed wording;
// the caller's `is_poor()` makes the decision, so a change of the limit has to be made in both
// places.
void warn_of_imbalance(TextWriter& out, const ChargeBalance& balance) {
    out << "\n ERROR IN INPUT CHARGE BALANCE GREATER THAN 30 PERCENT.  CHECK INPUT DATA.\n"
        << " ANAL EPMCAT = " << fixed(1000 * balance.cation_sum, 12, 4)
        << "   ANAL EPMAN =" << fixed(1000 * balance.anion_sum, 10, 4) << '\n';
}

// The text for the page is framed by rules of 109 asterisks, and the screen gets a shorter one.
// The count of 200 is fixed wording and does not follow the limit of the iteration.
void warn_of_no_convergence(TextWriter& out, TextWriter& screen) {
    const std::string rule = '\n' + std::string(109, '*') + '\n';
    out << rule
        << "\n CONVERGENCE NOT REACHED IN 200 ITERATIONS.  CALCULATIONTERMINATED\n"
           " PRINT OF CALCULATIONS FOLLOWS FOR CHECKING ONLY.\n"
        << rule;
    screen << "\n CONVERGENCE NOT REACHED IN 200 ITERATIONS.  CALCULATION TERMINATED.\n"
              " RESULTS PRINTED OUT FOR CHECKING ONLY.\n";
}

}  // namespace

void print_iterations(TextWriter& out, TextWriter& screen, const SampleReport& report) {
    const Sample& sample = report.result.sample;
    // Written before the "1" that begins the new page, so these notes land at the end of the page
    // before.
    note_missing_weights(out, sample);
    out << '1' << report.sample_title[0] << "\n " << report.sample_title[1] << "\n\n\n\n"
        << " ITER  S1-AnalCO3     S2-AnalSO4      S3-AnalF      S4-AnalPO4     S5-AnalCL "
           "     S6-AnalH2S    S7-AnalFULV     S8-AnalHUM\n";
    // On the page this warning stands between the column heading and the first row.
    if (sample.input_balance.is_poor()) {
        warn_of_imbalance(out, sample.input_balance);
        warn_of_imbalance(screen, sample.input_balance);
    }
    int iteration_count = 0;
    // One row for each pass, numbered from 1. The values carry no labels, so their order has to
    // match S1 to S8 in the heading. The first is a column narrower than the others, which puts
    // the row at 4 + 14 + 7 * 15 = 123 columns.
    for (const Residuals& residuals : report.result.iteration.residuals) {
        out << whole(++iteration_count, 4);
        for (std::size_t i = 0; i < residuals.size(); ++i) {
            out << scientific(residuals[i], i == 0 ? 14 : 15, 6);
        }
        out << '\n';
    }
    // Comes after the rows, so the passes that failed to converge can still be studied.
    if (!report.result.iteration.converged()) warn_of_no_convergence(out, screen);
}

}  // namespace vantorel::speciation
